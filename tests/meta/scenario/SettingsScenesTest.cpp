// The settings screens in the shipped scenes: from the map's settings button the settings popup, the
// language popup and (with a game centre that takes codes) the redeem-code popup, each drawn and kept as a
// screenshot; the map's own level buttons replaced by their raw picture; and a level paused from its
// settings button, handed back, left for the map, and replayed (the map opens its popup again).

#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "framework/json/JObject.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILevelPopup.h"
#include "meta/settings/UISettingsPopup.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/OffscreenShot.h"

namespace maptest {
namespace {

struct SettingsScenes : MapFixture {
    ~SettingsScenes() override { GameClient::ZentraCenter::BASE_URL.clear(); }
    /// Presses the button at `path` and lets its popup open.
    void Open(const std::string& path, const std::string& popup) {
        Press(path);
        h.RunFor(0.6);
        ASSERT_TRUE(Shown("Canvas/" + popup)) << h.log().Dump();
    }
    void Close(const std::string& popup) {
        Press("Canvas/" + popup + "/Close");
        h.RunFor(0.6);
        ASSERT_FALSE(Shown("Canvas/" + popup));
    }
    UILevelPopup* LevelPopup() const {
        engine::GameObject* canvas = Find("Canvas");
        return canvas ? canvas->GetComponentInChildren<UILevelPopup>() : nullptr;
    }
    /// From the map's level popup into level 1, until the board waits for a move.
    Board* Play() {
        UILevelPopup* popup = LevelPopup();
        if (!popup) {
            EXPECT_TRUE(UILevel::ShowLevelPopup(1, MapScene::Ins()->levelPopup.Get()));
            h.RunFor(0.6);
            popup = LevelPopup();
        }
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->PlayButtonClick();
        EXPECT_TRUE(h.RunUntil([&] { return SceneName() == "Play" && !SceneTransition::isLoading; }, 5));
        EXPECT_TRUE(h.RunUntil(
            [] { return Board::Ins() && Board::Ins()->state == GAME_STATE::WAITING_USER_SWAP; }, 10));
        return Board::Ins();
    }
    bool BackOnTheMap() {
        return h.RunUntil([&] { return SceneName() == "Map" && !SceneTransition::isLoading; }, 5);
    }
};

TEST_F(SettingsScenes, TheMapsSettingsButtonReachesEachSettingsScreen) {
    Boot();
    OpenMap();
    h.Step(3);
    Open("Canvas/LeftBar/SettingButton", "SettingPopup");
    testsupport::ShootAndCheck("popup_SettingPopup");
    EXPECT_FALSE(Shown("Canvas/SettingPopup/codeObj")) << "no game centre, no redeem entry";
    Open("Canvas/SettingPopup/LanguageBtn", "LanguagePopup");
    EXPECT_TRUE(Shown("Canvas/LanguagePopup/english/Tick"));
    testsupport::ShootAndCheck("popup_LanguagePopup");
    Close("LanguagePopup");

    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();

    // A game centre that takes codes (never reached here: nothing is redeemed).
    GameClient::ZentraCenter::BASE_URL = "http://127.0.0.1:9";
    GameClient::Client::Ins()->Config().UpdateServerConfig(
        Tessel::Data::Json::JObject{{"SupportCDKey", true}});
    Open("Canvas/SettingPopup/codeObj", "CDKPopup");
    testsupport::ShootAndCheck("popup_CDKPopup");
    Close("CDKPopup");
    Close("SettingPopup");
}

TEST_F(SettingsScenes, TheMapsLevelButtonsTakeTheirReplacementPicture) {
    Boot();
    OpenMap();
    h.Step(3);
    auto texture = engine::Resources::Load<engine::Texture2D>("Sprites/UI/level_open");
    auto raw = engine::Resources::Load<engine::TextAsset>("MapTextures/level_open");
    ASSERT_TRUE(texture && raw);
    auto expected = engine::Texture2D::Decode(raw->bytes, "png", nullptr);
    ASSERT_TRUE(expected);
    EXPECT_EQ(texture->Pixels(), expected->Pixels()) << "the map's ResourceManager replaced the SVG's pixels";
    testsupport::ShootAndCheck("map_replaced_level_buttons");
}

TEST_F(SettingsScenes, ALevelIsPausedReplayedAndLeft) {
    Boot();
    OpenMap();
    h.Step(3);
    Board* board = Play();
    ASSERT_NE(board, nullptr);

    // Paused: the popup holds the board, its close hands it back.
    Open("Canvas/UITop/SettingsButton", "LevelSettingsPopup");
    EXPECT_EQ(Board::Ins()->state, GAME_STATE::OPENING_POPUP);
    testsupport::ShootAndCheck("popup_LevelSettingsPopup");
    Press("Canvas/UITop/SettingsButton");
    h.RunFor(0.6);
    EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<UISettingsPopup>().size(), 1u)
        << "a second press while the board is held opens nothing";
    Close("LevelSettingsPopup");
    EXPECT_EQ(Board::Ins()->state, GAME_STATE::WAITING_USER_SWAP);

    // Left: back on the map, no level popup.
    Open("Canvas/UITop/SettingsButton", "LevelSettingsPopup");
    Press("Canvas/LevelSettingsPopup/GoToMap");
    ASSERT_TRUE(BackOnTheMap());
    h.RunFor(1.5);
    EXPECT_EQ(LevelPopup(), nullptr);

    // Replayed: back on the map with the level's popup open again.
    ASSERT_NE(Play(), nullptr);
    Open("Canvas/UITop/SettingsButton", "LevelSettingsPopup");
    Press("Canvas/LevelSettingsPopup/Replay");
    ASSERT_TRUE(BackOnTheMap());
    h.RunFor(1.5);
    ASSERT_NE(LevelPopup(), nullptr) << "the map opens the replayed level's popup";

    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

}  // namespace
}  // namespace maptest
