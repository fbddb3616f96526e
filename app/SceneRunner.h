#pragma once
// A scene played headless from the command line: --script FILE without a level. The run starts in the
// splash (or --scene), waits for the client host to finish its start, then runs the script's lines (see
// SceneScript), each until no scene change is under way, and with --dump-state prints one JSON line after
// each: {"step", "line", "scene", "popups", "focus", "host", "saved"}.
//
// Exit status: 0 (also when a line quits the game: its JSON line is printed and later lines do not run);
// 2 for a bad line (its number) or a click on an object that is missing, hidden or covered (its path);
// 1 when the client host is not ready within 10 game seconds or a line has not settled within 10 game
// seconds (its number).

#include <string>

#include "app/AppOptions.h"

namespace engine {
class World;
}

namespace tessel {

struct SceneLine;

class SceneRunner {
public:
    /// Game seconds a boot or a line may take.
    static constexpr double kLimit = 10;

    explicit SceneRunner(const AppOptions& options) : options_(options) {}

    /// Whether these options ask for a scene script run.
    static bool Wanted(const AppOptions& options);

    /// Runs the script on a world whose first scene was loaded; returns the exit status.
    int Run(engine::World& world);

    /// The screen and the saved progress as one JSON line after step `step` (`line` as written).
    std::string DumpState(int step, const std::string& line);

private:
    /// Runs one line; 0, or the exit status.
    int RunLine(engine::World& world, const SceneLine& line);
    int Click(engine::World& world, const SceneLine& line);
    /// Frames until no scene change is under way; false after kLimit game seconds.
    bool Settle(engine::World& world);

    AppOptions options_;
    size_t hostCallsShown_ = 0;
};

}  // namespace tessel
