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
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/world/EffectPool.h"
#include "level-flow/SceneTransition.h"

namespace sceneflow {

inline std::filesystem::path SourceDir() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return source ? source : TESSEL_SOURCE_DIR_BUILT;
}

struct SceneFlow : ::testing::Test {
    engine::testing::Harness h;
    std::shared_ptr<GameClient::DesktopHost> host = std::make_shared<GameClient::DesktopHost>();
    std::string savedResources, savedScenes;

    SceneFlow() {
        tessel::RegisterAllTypes();
        engine::Screen::SetSize(1080, 1920);
        engine::InputDevice::Reset();
        engine::EffectPool::Shared().Clear();
        GameClient::NativeModule::SetHost(host);
        savedResources = engine::Application::resourcesPath();
        savedScenes = engine::Application::scenesPath();
        engine::Application::SetResourcesPath((SourceDir() / "assets" / "Resources").string());
        engine::Application::SetScenesPath((SourceDir() / "assets" / "Scenes").string());
        engine::RegisterSceneFiles(h.world());
        SceneTransition::isLoading = false;
    }
    ~SceneFlow() override {
        h.world().Quit();
        SceneTransition::isLoading = false;
        engine::EffectPool::Shared().Clear();
        engine::InputDevice::Reset();
        GameClient::NativeModule::SetHost(nullptr);
        engine::Application::SetResourcesPath(savedResources);
        engine::Application::SetScenesPath(savedScenes);
    }

    engine::GameObject* Find(const std::string& path) const { return engine::GameObject::Find(path); }
    std::string SceneName() { return h.world().activeScene().name; }
};

}  // namespace sceneflow
