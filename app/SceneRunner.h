#pragma once
// A scene played headless from the command line: --script FILE without a level. The run starts in the
// splash (or --scene), waits for the client host to finish its start, then runs the script's lines (see
// SceneScript), each until no scene change is under way, and with --dump-state prints one JSON line after
// each: {"step", "line", "scene", "popups", "focus", "host", "saved"}.
//
// Exit status: 0 (also when a line quits the game: its JSON line is printed and later lines do not run);
// 2 for a bad line (its number), a click on an object that is missing, hidden or covered, or a `type` on one
// that is no input field or is not editable (its path);
// 1 when the client host is not ready within 10 game seconds or a line has not settled within 10 game
// seconds (its number).

#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Math.h"
#include "framework/json/JToken.h"

namespace engine {
class World;
class WindowHost;
}  // namespace engine

namespace tessel {

struct SceneLine;

class SceneRunner {
public:
    /// Game seconds a boot or a line may take.
    static constexpr double kLimit = 10;

    /// How the lines reach the game: a frame, a press or release at a screen point, a key going down or up.
    struct Driver {
        std::function<void()> frame;
        std::function<void(engine::Vector2 screen, bool down)> pointer;
        std::function<void(int keyCode, bool down)> key;
        /// The held pointer moves to a screen point.
        std::function<void(engine::Vector2 screen)> move;
        /// Text typed (UTF-8), read in the next frame.
        std::function<void(const std::string& utf8)> text;
        /// A `gui` line presses its button with the pointer (in a window, so it passes the event pump);
        /// otherwise through the GUI's own press.
        bool guiByPointer = false;
    };
    /// Headless: frames on the world's clock, input through the input device.
    static Driver Headless(engine::World& world);
    /// In a window: each frame pumps the window's events and keeps its pace; presses and keys are SDL
    /// events that the pump delivers.
    static Driver Windowed(engine::World& world, engine::WindowHost& host);

    SceneRunner(const AppOptions& options, Driver driver) : options_(options), driver_(std::move(driver)) {}

    /// Whether these options ask for a scene script run (headless or in a window).
    static bool Wanted(const AppOptions& options);

    /// Runs the script on a world whose first scene was loaded; returns the exit status.
    int Run(engine::World& world);

    /// The screen and the saved progress as one JSON line after step `step` (`line` as written).
    std::string DumpState(int step, const std::string& line);
    /// What a JSON line shows of the screen and the saved progress: {"popups", "host", "saved"}; "host"
    /// holds the host's calls since the last time.
    Tessel::Data::Json::JObject ScreenAndSaved();
    /// The host's calls so far are not shown.
    void SkipHostCalls();

    /// Runs one line; 0, or the exit status.
    int RunLine(engine::World& world, const SceneLine& line);
    /// Frames until no scene change is under way; false after kLimit game seconds.
    bool Settle(engine::World& world);

private:
    int Drag(engine::World& world, const SceneLine& line);
    int Click(engine::World& world, const SceneLine& line);
    int Type(engine::World& world, const SceneLine& line);
    /// open NAME: the entry of that name, as its screen would open it.
    int Open(const SceneLine& line);
    int PressGui(const SceneLine& line);

    void Frames(int count);

    AppOptions options_;
    Driver driver_;
    size_t hostCallsShown_ = 0;
};

}  // namespace tessel
