#pragma once
// The shipped game for a test's world, headless: every library's types, the shipped resources and scenes, a
// 1080 x 1920 screen, a clean input device and effect pool. Declare it after the harness; it puts back the
// paths it changed. Nothing is booted: a test loads the scene or level it starts in.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/RegisterAllTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/world/EffectPool.h"

namespace testsupport {

/// The source tree (the tests run from it; TESSEL_SOURCE_DIR can move it).
inline std::filesystem::path SourceDir() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return source ? source : TESSEL_SOURCE_DIR_BUILT;
}

class ShippedGame {
public:
    explicit ShippedGame(engine::World& world)
        : savedResources_(engine::Application::resourcesPath()), savedScenes_(engine::Application::scenesPath()) {
        tessel::RegisterAllTypes();
        engine::Screen::SetSize(1080, 1920);
        engine::InputDevice::Reset();
        engine::EffectPool::Shared().Clear();
        engine::Application::SetResourcesPath((SourceDir() / "assets" / "Resources").string());
        engine::Application::SetScenesPath((SourceDir() / "assets" / "Scenes").string());
        engine::RegisterSceneFiles(world);
    }
    ~ShippedGame() {
        engine::EffectPool::Shared().Clear();
        engine::InputDevice::Reset();
        engine::Application::SetResourcesPath(savedResources_);
        engine::Application::SetScenesPath(savedScenes_);
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

private:
    std::string savedResources_, savedScenes_;
};

}  // namespace testsupport
