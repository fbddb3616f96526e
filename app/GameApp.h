#pragma once
// The running game: sets up the engine for the chosen kind of run and drives its frames.

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/TapScript.h"

namespace engine {
class DataDirectoryLock;
class World;
}

namespace tessel {

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    /// Runs to the end; returns the process exit status.
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    bool Prepare();
    /// Holds the data directory for this game; false (said on stderr) when another game has it.
    bool LockDataDir(const std::string& dataDir);
    /// Starts the run where the options ask: a level (--level, --level-file), a scene (--scene), else the
    /// splash. 0, or the exit status.
    int StartGame();
    /// Loads the splash; for another scene, lets the splash's boot run one frame and then loads that scene
    /// (the boot's objects survive the change). 0, or the exit status (2: no scene of that name).
    int StartScene();
    /// Opens the sound device for a windowed run; without one, sounds are recorded as in headless runs.
    void StartSound();
    /// With --screenshot: draws the current frame offscreen and saves it; returns the exit status.
    int SaveScreenshot();

    AppOptions options_;
    std::optional<TapScript> taps_;  // TESSEL_TAPS: a check's taps
    std::unique_ptr<engine::DataDirectoryLock> dataLock_;  // outlives the world and the store
    std::unique_ptr<engine::World> world_;
};

}  // namespace tessel
