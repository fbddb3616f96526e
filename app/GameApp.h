#pragma once
// The running game: sets up the engine for the chosen kind of run and drives its frames.

#include <memory>

#include "app/AppOptions.h"

namespace engine {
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
    /// Opens the sound device for a windowed run; without one, sounds are recorded as in headless runs.
    void StartSound();
    /// With --screenshot: draws the current frame offscreen and saves it; returns the exit status.
    int SaveScreenshot();

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace tessel
