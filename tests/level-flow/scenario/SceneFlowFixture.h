#pragma once
// The shipped scenes, headless: every library's types, the shipped resources and scenes, a 1080 x 1920
// screen, and a desktop host that records banners. Nothing is booted: a test loads the scene it starts in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/RegisterAllTypes.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/world/EffectPool.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/SceneTransition.h"
#include "tests/support/ShippedGame.h"

namespace sceneflow {

using testsupport::SourceDir;

struct SceneFlow : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<GameClient::DesktopHost> host = std::make_shared<GameClient::DesktopHost>();
    testsupport::ShippedGame game{h.world()};

    SceneFlow() {
        GameClient::NativeModule::SetHost(host);
        SceneTransition::isLoading = false;
    }
    ~SceneFlow() override {
        h.world().Quit();
        SceneTransition::isLoading = false;
        GameClient::NativeModule::SetHost(nullptr);
    }

    engine::GameObject* Find(const std::string& path) const { return engine::GameObject::Find(path); }
    /// Marks today's seven-day sign-in taken, so the map does not offer it over its buttons: for flows that
    /// are not about the sign-in. Call it once the splash has booted the game data.
    static void SignInTakenToday() {
        Tessel::Security::PlayerPrefsAES::SetLong("LastRewardTime", engine::Time::UnixSeconds());
    }
    std::string SceneName() { return h.world().activeScene().name; }
};

}  // namespace sceneflow
