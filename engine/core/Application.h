#pragma once
// Where the game keeps its files and what kind of run this is. Set once by the host (app/ or a test
// harness) before the game starts.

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
};

}  // namespace engine
