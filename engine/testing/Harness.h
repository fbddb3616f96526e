#pragma once
// A headless game for tests: its own World on virtual clocks with a fixed frame step, a temporary data
// directory, log capture and frame stepping. One Harness at a time.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {

class Harness {
public:
    struct Options {
        double frameStep = 1.0 / 60.0;
        int64_t unixStartMs = 1767225600000;  // 2026-01-01 00:00 UTC
        int64_t timeZoneOffset = 0;
        uint64_t seed = 1;                    // seeds the logic, hint and look streams
        bool keepDataDir = false;             // leave the temporary data directory for inspection
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// Runs `frames` frames.
    void Step(int frames = 1);
    /// Runs frames until `seconds` of unscaled time have passed (rounded up to whole frames).
    void RunFor(double seconds);
    /// Runs frames until `predicate` holds (checked before each frame); false when `limitSeconds` ran out.
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds = 30);
    /// Jumps real and wall time without running frames.
    void SkipTime(double seconds) { world_->clocks().Skip(seconds); }
    void SetUnixSeconds(int64_t s) { world_->clocks().SetUnixMilliseconds(s * 1000); }
    void SetTimeZoneOffset(int64_t seconds) { world_->clocks().SetTimeZoneOffset(seconds); }
    /// Loads a registered scene at once.
    bool LoadScene(const std::string& name) { return world_->LoadSceneNow(name); }
    /// An object by name or path (active ones only, as GameObject::Find).
    GameObject* Find(const std::string& nameOrPath) const { return GameObject::Find(nameOrPath); }
    /// Presses the immediate-mode GUI button showing `text` in the next frame, which it runs; false when
    /// no button showed that text.
    bool PressGuiButton(const std::string& text);

private:
    Options options_;
    LogCapture log_;
    std::filesystem::path dataDir_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
