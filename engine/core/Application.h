#pragma once
// Where the game keeps its files and what kind of run this is. Set once by the host (app/ or a test
// harness) before the game starts.

#include <functional>
#include <string>

namespace engine {

class Application {
public:
    /// The data directory ($XDG_DATA_HOME/tessel-match, or --data-dir); created by the host.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    /// Built-in resources ("assets/Resources") and streaming assets ("assets/StreamingAssets").
    static const std::string& resourcesPath();
    static void SetResourcesPath(const std::string& path);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(const std::string& path);
    static const std::string& scenesPath();
    static void SetScenesPath(const std::string& path);

    /// True in a headless run (tests, replays, bots); nothing is drawn on screen.
    static bool isHeadless();
    static void SetHeadless(bool headless);
    static const std::string& version();
    /// Asks the host to end the run after this frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    /// Frames a second a window run aims at; 0 or less: the display's own rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Whether the screen is kept from dimming and sleeping while the game runs (window runs honour it).
    static bool screenKeptAwake();
    static void SetScreenKeptAwake(bool awake);

    /// Adds a call run once per World, right after its first scene has loaded (engine set-up steps that
    /// need a scene, such as shared materials). Calls registered twice run twice.
    static void AddAfterFirstSceneLoad(std::function<void()> fn);
    /// Runs the calls added above (the World does this after its first scene load).
    static void RunAfterFirstSceneLoad();
};

}  // namespace engine
