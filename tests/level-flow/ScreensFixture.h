#pragma once
// A headless Play-like scene for the level screens: one overlay canvas named "Canvas" (1080 x 1920), every
// component type registered, and resources either the shipped ones or a small temporary set that a test
// writes (templates that show where a fault would be, pictures copied from the shipped sprites).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/world/EffectPool.h"
#include "engine/world/WorldTypes.h"
#include "level-flow/RegisterLevelFlowTypes.h"
#include "ui/focus/RegisterFocusTypes.h"

namespace screens {

inline std::filesystem::path SourceDir() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return source ? source : TESSEL_SOURCE_DIR_BUILT;
}
inline std::filesystem::path ShippedResources() {
    return SourceDir() / "assets" / "Resources";
}

struct ScreensFixture : ::testing::Test {
    engine::testing::Harness h;
    engine::Canvas* canvas = nullptr;
    std::string savedResources;
    std::filesystem::path tempResources;

    ScreensFixture() {
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        engine::RegisterTweenTypes();
        engine::RegisterWorldTypes();
        RegisterLevelFlowTypes();
        Tessel::Focus::RegisterFocusTypes();  // the shipped popups carry focus components
        engine::Screen::SetSize(1080, 1920);
        savedResources = engine::Application::resourcesPath();
        UseShippedResources();
        canvas = MakeCanvas();
        engine::EffectPool::Shared().Clear();
    }
    ~ScreensFixture() override {
        engine::EffectPool::Shared().Clear();
        engine::Application::SetResourcesPath(savedResources);
        if (!tempResources.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(tempResources, ec);
        }
    }

    static engine::Canvas* MakeCanvas() {
        engine::GameObject* c = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        return c->AddComponent<engine::Canvas>();
    }

    void UseShippedResources() { engine::Application::SetResourcesPath(ShippedResources().string()); }

    /// Points the resources at a fresh temporary folder; Write and CopySprite fill it.
    void UseTempResources() {
        tempResources = h.dataDir() / "Resources";
        std::filesystem::create_directories(tempResources);
        engine::Application::SetResourcesPath(tempResources.string());
    }
    void Write(const std::string& file, const std::string& text) {
        auto path = tempResources / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    /// A shipped picture under another resource path ("Sprites/UI/star_gold" to "Test/star").
    void CopySprite(const std::string& shippedPath, const std::string& as) {
        auto to = tempResources / (as + ".svg");
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(ShippedResources() / (shippedPath + ".svg"), to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    /// A template whose root shows `sprite` through a sprite renderer.
    void WriteSpriteTemplate(const std::string& path, const std::string& sprite) {
        Write(path + ".prefab.json", R"({"format": 1, "objects": [{"name": "T", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": ")" +
                                         sprite + R"("}}]}]})");
    }

    engine::GameObject* Find(const std::string& path) const { return engine::GameObject::Find(path); }
    /// Children of the canvas by name, in sibling order.
    std::vector<std::string> CanvasChildren() const {
        std::vector<std::string> names;
        for (engine::Transform* t : canvas->transform()->children()) names.push_back(t->gameObject()->name);
        return names;
    }
};

}  // namespace screens
