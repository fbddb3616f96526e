// Pictures of the map and its popups, drawn offscreen from the shipped scene and kept in the build tree
// (artefacts/screenshots): the map at my level, the cloud over a locked block, and each popup of the map.

#include <gtest/gtest.h>

#include <string>

#include "framework/resources/UResources.h"
#include "level-flow/UILevel.h"
#include "meta/map/MapTipPopup.h"
#include "meta/map/StarsPopup.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/OffscreenShot.h"

namespace maptest {
namespace {

struct MapPictures : MapFixture {};

TEST_F(MapPictures, TheMapAndTheLockCloudAreDrawn) {
    Boot();
    SetOpened(25);
    for (int g = 0; g < 2; ++g) SetGroupStars(g, 30);
    MapScene* map = OpenMap();
    h.Step(2);
    testsupport::ShootAndCheck("map");
    map->SetScrollY(-12000);  // up to the lock's stop
    h.Step(2);
    ASSERT_TRUE(Shown(std::string(kContent) + "/Levels/maskCloud"));
    testsupport::ShootAndCheck("map_lock_cloud");
}

// The map of all the game's levels, at a level far up it: the map centres on it, and it is the current one.
TEST_F(MapPictures, TheLongMapIsDrawnAtLaterLevels) {
    Boot();
    const int maxLevel = Configure::instance()->maxLevel;
    float previous = 1;
    for (int level : {150, 380}) {
        SCOPED_TRACE(level);
        ASSERT_LE(level, maxLevel);
        SetOpened(level);
        for (size_t g = 0; g < GameData::Ins()->StarList.size(); ++g) SetGroupStars(static_cast<int>(g), 30);
        OpenMap();
        h.Step(2);
        engine::GameObject* button = Find(std::string(kContent) + "/Levels/Level " + std::to_string(level));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponent<UILevel>()->status, MAP_LEVEL_STATUS::CURRENT);
        EXPECT_LT(ScrollY(), previous) << "scrolled up to it";
        previous = ScrollY();
        testsupport::ShootAndCheck("map_level_" + std::to_string(level));
    }
}

struct PopupShot {
    const char* button;
    const char* popup;
};

struct MapPopupPictures : MapFixture, ::testing::WithParamInterface<PopupShot> {};

TEST_P(MapPopupPictures, EachPopupIsDrawnOverTheMap) {
    const PopupShot p = GetParam();
    MapScene::devTools = true;
    Boot();
    SetOpened(21);
    SetGroupStars(0, 22);
    SetGroupStars(1, 30);
    GameData::Ins()->TotalStar = 52;
    GameData::Ins()->NeedStarList[3] = {3, 1};
    GameData::Ins()->NeedStarList[8] = {8, 2};
    OpenMap();
    h.Step();
    if (*p.button) Press(p.button);
    if (std::string(p.popup) == "MapTipPopup")
        MapTipPopup::Show(41, UResources::Load<engine::Sprite>("Sprites/UI/map_tip"));
    if (std::string(p.popup) == "NeedStarPopup") StarsPopup::Ins()->NeedStarClick();
    if (std::string(p.popup) == "FiveStarPopup") MapScene::Ins()->fiveStarPopup->OpenPopup(true, true);
    h.RunFor(0.6);  // the opening animation ends
    ASSERT_TRUE(Shown(std::string("Canvas/") + p.popup)) << h.log().Dump();
    testsupport::ShootAndCheck(std::string("popup_") + p.popup);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Each, MapPopupPictures,
    ::testing::Values(PopupShot{"Canvas/Scroll View/Viewport/Content/Levels/LevelCheast", "LevelCheastPopup"},
                      PopupShot{"Canvas/RightBar/Cheast", "CheastPopup"},
                      PopupShot{"Canvas/TopBar/StarsButton", "StarsPopup"},
                      PopupShot{"Canvas/TopBar/StarsButton", "NeedStarPopup"},
                      PopupShot{"Canvas/TopBar/StarsButton", "FiveStarPopup"}, PopupShot{"", "MapTipPopup"},
                      PopupShot{"Canvas/GMButton", "GMTool"}),
    [](const ::testing::TestParamInfo<PopupShot>& info) { return std::string(info.param.popup); });

}  // namespace
}  // namespace maptest
