#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/AutoPlayer.h"
#include "app/LevelRunner.h"
#include "app/RegisterAllTypes.h"
#include "app/SceneRunner.h"
#include "app/Screenshot.h"
#include "app/TapScript.h"
#include "client/ClientConfig.h"
#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/ZoneRules.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/WindowHost.h"
#include "game-data/level/LevelLoader.h"
#include "meta/map/MapScene.h"
#include "ui/focus/FocusManager.h"

#ifndef TESSEL_ASSETS_DIR
#define TESSEL_ASSETS_DIR "assets"
#endif

namespace tessel {

namespace {
constexpr const char* kSplashScene = "Splash";
constexpr const char* kPlayScene = "Play";

std::string AssetsDir() {
    if (const char* env = std::getenv("TESSEL_ASSETS"); env && *env) return env;
    return TESSEL_ASSETS_DIR;
}
}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The store lets go of its files before the directory is free for the next game.
    world_.reset();
    engine::PlayerPrefs::Close();
    dataLock_.reset();
}

bool GameApp::LockDataDir(const std::string& dataDir) {
    // The bot without --data-dir plays in a temporary directory of its own and never opens this one.
    if (AutoPlayer::Wanted(options_) && options_.dataDir.empty()) return true;
    engine::DataDirectoryLock::Status status;
    std::string error;
    dataLock_ = engine::DataDirectoryLock::Acquire(dataDir, &status, &error);
    if (status == engine::DataDirectoryLock::Status::InUse) {
        std::fprintf(stderr,
                     "tessel-match: the data directory %s is in use by another game; close that one first\n",
                     dataDir.c_str());
        return false;
    }
    if (status != engine::DataDirectoryLock::Status::Held) {
        std::fprintf(stderr, "tessel-match: cannot lock the data directory: %s\n", error.c_str());
        return false;
    }
    return true;
}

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
    // Nothing in the directory is read or written before the lock is held.
    if (!LockDataDir(dataDir)) return false;
    engine::Application::SetPersistentDataPath(dataDir);
    std::string assets = AssetsDir();
    engine::Application::SetResourcesPath(assets + "/Resources");
    engine::Application::SetStreamingAssetsPath(assets + "/StreamingAssets");
    engine::Application::SetScenesPath(assets + "/Scenes");
    engine::Application::SetHeadless(options_.headless);
    MapScene::devTools = options_.dev;
    engine::RegisterAudioTypes();
    engine::UseFontMeasurer();  // every kind of run lays text out with the fonts it draws with

    uint64_t seed = options_.seed ? *options_.seed
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Logic().Seed(seed);
    engine::Random::Hint().Seed(seed + 1);
    engine::Random::Look().Seed(seed + 2);
    if (options_.headless) {
        // Ids drawn at random (the device id) come from a stream of their own, seeded by --seed (default 1),
        // so a headless run is a function of its inputs.
        static engine::Random ids;
        ids.Seed(options_.seed.value_or(1));
        engine::Device::SetIdSource([] { return ids.NextUInt(); });
    }

    engine::Clocks::Settings clocks;
    // Headless runs and scripted runs step a fixed virtual clock, so replays are exact and a script's waits
    // and drags mean the same game time in a window as headless, however long the machine takes for a frame.
    clocks.virtualTime = options_.headless || !options_.script.empty();
    if (options_.headless) {
        // The local clock is TZ's zone at the virtual time; without TZ it is UTC, never the machine's zone.
        setenv("TZ", "UTC0", 0);
        tzset();
        engine::UseZoneRules(true);
    }
    if (options_.now) clocks.unixStartMs = *options_.now * 1000;
    world_ = std::make_unique<engine::World>(clocks);
    RegisterAllTypes();
    // TV mode always comes with the focus navigation, switched on once before the first screen shows.
    GameClient::ClientConfig::CommandLineTVMode = options_.tv;
    if (options_.tv || GameClient::ClientConfig::Load()->TVMode)
        Tessel::Focus::FocusManager::Ins()->SetEnable(true);
    return true;
}

int GameApp::Run() {
    // A check's taps (TESSEL_TAPS) are read before anything starts: a script that does not read stops the run.
    std::string tapError;
    taps_ = TapScript::FromEnvironment(&tapError);
    if (!tapError.empty()) {
        std::fprintf(stderr, "tessel-match: %s: %s\n", TapScript::kVariable, tapError.c_str());
        return 2;
    }
    if (!Prepare()) return 1;
    if (taps_) taps_->Attach(*world_);
    return options_.headless ? RunHeadless() : RunWindowed();
}

int GameApp::StartScene() {
    engine::RegisterSceneFiles(*world_);
    const std::string scene = options_.scene.empty() ? kSplashScene : options_.scene;
    if (!world_->CanLoadScene(scene)) {
        std::fprintf(stderr, "tessel-match: --scene %s: no scene of that name\n", scene.c_str());
        return 2;
    }
    if (!world_->LoadSceneNow(kSplashScene)) {
        std::fprintf(stderr, "tessel-match: the %s scene cannot be loaded\n", kSplashScene);
        return 1;
    }
    if (scene == kSplashScene) return 0;
    world_->Step();  // the boot menu, the game data and the managers start on the splash's first frame
    if (scene == kPlayScene) {
        // The board plays the loaded level: the one the progress has opened, as the map's button would.
        LevelLoader* loader = LevelLoader::instance();
        if (!loader || !loader->LoadLevel(false)) {
            std::fprintf(stderr, "tessel-match: level %d cannot be loaded\n", loader ? loader->level : 0);
            return 1;
        }
    }
    if (!world_->LoadSceneNow(scene)) {
        std::fprintf(stderr, "tessel-match: the %s scene cannot be loaded\n", scene.c_str());
        return 1;
    }
    return 0;
}

int GameApp::StartGame() {
    return LevelRunner::Wanted(options_) ? LevelRunner(options_).Start(*world_) : StartScene();
}

int GameApp::RunHeadless() {
    if (AutoPlayer::Wanted(options_)) {
        int status = AutoPlayer(options_).Run(*world_);
        if (status == 0) status = SaveScreenshot();  // the last run as it ended
        world_->Quit();
        return status;
    }
    if (LevelRunner::Wanted(options_)) {
        int status = LevelRunner(options_).Run(*world_);
        if (status == 0) status = SaveScreenshot();
        world_->Quit();
        return status;
    }
    if (int status = StartScene()) {
        world_->Quit();
        return status;
    }
    if (SceneRunner::Wanted(options_)) {
        int status = SceneRunner(options_, SceneRunner::Headless(*world_)).Run(*world_);
        world_->Quit();
        return status;
    }
    int frames = options_.frames >= 0 ? options_.frames : 0;
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
        if (taps_) taps_->BeforeFrame();
        world_->Step();
    }
    int status = SaveScreenshot();
    world_->Quit();
    return status;
}

// ---- the window and screenshots -----------------------------------------------------------------------

int GameApp::RunWindowed() {
    std::string error;
    auto host = engine::WindowHost::Open({}, &error);
    if (!host) {
        std::fprintf(stderr,
                     "tessel-match: cannot open a window: %s.\n"
                     "Run with --headless to play without one (for example --headless --frames 120).\n",
                     error.c_str());
        return 1;
    }
    StartSound();
    engine::Renderer::SetBackend(host->backend());
    engine::Renderer::Attach();
    int status = StartGame();
    // A scene script's lines reach the game as SDL events through the window's pump, on the real clock.
    const bool scripted = status == 0 && SceneRunner::Wanted(options_);
    if (scripted) status = SceneRunner(options_, SceneRunner::Windowed(*world_, *host)).Run(*world_);

    // Frames on the real clock, paced by vsync where the display has it and by the host otherwise.
    for (int i = 0; !scripted && status == 0 && (options_.frames < 0 || i < options_.frames); ++i) {
        host->PumpEvents();
        if (engine::Application::quitRequested()) break;
        if (taps_) taps_->BeforeFrame();
        world_->Step();
        if (engine::Application::quitRequested()) break;
        int fps = engine::Application::targetFrameRate();
        host->WaitForNextFrame(fps > 0 ? fps : 60);
    }
    if (status == 0) status = SaveScreenshot();
    world_->Quit();
    // The back ends go before the window and the sound device they draw and play on.
    engine::Renderer::SetBackend(nullptr);
    engine::AudioSystem::SetBackend(nullptr);
    host.reset();
    return status;
}

void GameApp::StartSound() {
    std::string why;
    if (auto mixer = engine::MixerAudioBackend::Open(&why))
        engine::AudioSystem::SetBackend(std::move(mixer));
    else
        engine::Log::Write(engine::LogLevel::Info,
                           "[Audio] no sound device (" + why + "); sounds are not heard");
}

int GameApp::SaveScreenshot() {
    if (options_.screenshot.empty()) return 0;
    std::string error;
    if (SaveScreenshotPng(options_.screenshot, &error)) return 0;
    std::fprintf(stderr, "tessel-match: the screenshot was not saved: %s\n", error.c_str());
    return 1;
}

}  // namespace tessel
