#pragma once
// The shipped Map scene, headless, after the splash has booted the game data and the managers: helpers to set
// the saved progress before the map opens, press its buttons and read what it shows.

#include <gtest/gtest.h>

#include <string>

#include "client/bridge/DesktopHost.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "level-flow/CommonTip.h"
#include "meta/map/MapScene.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"

namespace maptest {

struct MapFixture : sceneflow::SceneFlow {
    static constexpr const char* kContent = "Canvas/Scroll View/Viewport/Content";

    MapFixture() { MapScene::devTools = false; }
    ~MapFixture() override { MapScene::devTools = false; }

    /// The splash's first frames: the game data, the client host and the managers exist afterwards.
    void Boot() {
        ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
        h.Step(2);
        ASSERT_NE(GameData::Ins(), nullptr);
    }
    /// Loads the Map scene and runs its first frame.
    MapScene* OpenMap() {
        EXPECT_TRUE(h.LoadScene("Map")) << h.log().Dump();
        h.Step();
        return MapScene::Ins();
    }
    /// Videos: "watch" (ready, watched to the end), "skip" (ready, left early) or "none".
    void Videos(const std::string& video) {
        GameClient::DesktopHost::Settings settings = host->settings();
        settings.video = video;
        host->SetSettings(settings);
    }
    /// Stars of the ten levels of group `group` (0: levels 1 to 10), as the saved results would give them.
    static void SetGroupStars(int group, int stars) {
        GameData::Ins()->StarList.at(static_cast<size_t>(group)).StarNum = stars;
    }
    /// The highest opened level, with no level chosen since (the map centres on it).
    static void SetOpened(int level) {
        GameData::Ins()->SaveOpendedLevel(level);
        LevelLoader::instance()->level = 0;
    }

    /// Presses the button at `path` (its click bindings) and runs a frame.
    void Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
        h.Step();
    }
    bool Shown(const std::string& path) const { return Find(path) != nullptr; }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* object = Find(path);
        auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : "<none>";
    }
    /// The toast's text while one shows, else empty.
    static std::string Toast() {
        CommonTip* tip = CommonTip::Ins();
        if (!tip || !tip->gameObject()->activeInHierarchy() || !tip->Content) return "";
        return tip->Content->text;
    }
    float ScrollY() const { return MapScene::Ins()->ScrollY(); }
};

}  // namespace maptest
