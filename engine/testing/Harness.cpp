/*
 * Runs a World on virtual time for tests, in fixed frames. The constructor resets process-wide
 * state (screen, device, preferences, random streams) before it builds the world, so harnesses
 * must live one after another, not side by side.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/GUI.h"

namespace engine::testing {

namespace {
std::filesystem::path MakeTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto dir = base / ("tessel-test-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        // False when the name already exists too, so the next try draws a new one.
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    return base;
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(options) {
    Log::SetConsole(std::getenv("TESSEL_LOG") != nullptr);
    dataDir_ = MakeTempDir();
    Application::SetPersistentDataPath(dataDir_.string());
    Application::SetHeadless(true);
    Application::ClearQuitRequest();
    Screen::Reset();
    Device::Reset();
    Device::SetRecordOpenedUrls(true);  // tests never start a browser
    PlayerPrefs::Close();
    PlayerPrefs::ResetBusyPolicy();
    // Seed 7 gives the streams 7, 8 and 9: repeatable, but not the same sequence three times.
    Random::Logic().Seed(options.seed);
    Random::Hint().Seed(options.seed + 1);
    Random::Look().Seed(options.seed + 2);
    Clocks::Settings clocks;
    clocks.virtualTime = true;
    clocks.frameStep = options.frameStep;
    clocks.unixStartMs = options.unixStartMs;
    clocks.timeZoneOffset = options.timeZoneOffset;
    world_ = std::make_unique<World>(clocks);
}

Harness::~Harness() {
    world_.reset();
    PlayerPrefs::Close();  // let go of this harness' data directory before it is removed
    Device::Reset();
    if (!options_.keepDataDir) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
}

void Harness::RunFor(double seconds) {
    double step = world_->clocks().settings().frameStep;
    // Part frames round up: 0.25 s at a step of 0.1 runs 3 frames. The 1e-9 keeps a quotient a
    // hair above 3 from becoming 4.
    int frames = static_cast<int>(std::ceil(seconds / step - 1e-9));
    Step(frames);
}

bool Harness::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    double step = world_->clocks().settings().frameStep;
    int frames = static_cast<int>(std::ceil(limitSeconds / step));
    for (int i = 0; i < frames; ++i) {
        // Tested before each frame, so a condition that already holds runs none.
        if (predicate()) return true;
        world_->Step();
    }
    return predicate();
}

bool Harness::PressGuiButton(const std::string& text) {
    // Shared with the callback, which may then still write to it after this method has returned.
    auto shown = std::make_shared<bool>(false);
    GUI::PressButton(text, [shown](bool s) { *shown = s; });
    Step();
    return *shown;
}

}  // namespace engine::testing
