#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#ifndef TESSEL_ASSETS_DIR
#define TESSEL_ASSETS_DIR "assets"
#endif

namespace tessel {

namespace {
std::string AssetsDir() {
    if (const char* env = std::getenv("TESSEL_ASSETS"); env && *env) return env;
    return TESSEL_ASSETS_DIR;
}
}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() = default;

bool GameApp::Prepare() {
    namespace fs = std::filesystem;
    std::string dataDir = ResolveDataDir(options_);
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "tessel-match: cannot create the data directory %s: %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return false;
    }
    engine::Application::SetPersistentDataPath(dataDir);
    std::string assets = AssetsDir();
    engine::Application::SetResourcesPath(assets + "/Resources");
    engine::Application::SetStreamingAssetsPath(assets + "/StreamingAssets");
    engine::Application::SetScenesPath(assets + "/Scenes");
    engine::Application::SetHeadless(options_.headless);

    uint64_t seed = options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Logic().Seed(seed);
    engine::Random::Hint().Seed(seed + 1);
    engine::Random::Look().Seed(seed + 2);

    engine::Clocks::Settings clocks;
    clocks.virtualTime = options_.headless;  // headless runs step a fixed virtual clock: replays are exact
    world_ = std::make_unique<engine::World>(clocks);
    return true;
}

int GameApp::Run() {
    if (!Prepare()) return 1;
    return options_.headless ? RunHeadless() : RunWindowed();
}

int GameApp::RunHeadless() {
    int frames = options_.frames >= 0 ? options_.frames : 0;
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) world_->Step();
    world_->Quit();
    return 0;
}

int GameApp::RunWindowed() {
    std::fprintf(stderr,
                 "tessel-match: this build has no window yet; run with --headless (for example "
                 "--headless --frames 120).\n");
    return 1;
}

}  // namespace tessel
