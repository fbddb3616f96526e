// The map's smaller parts on their own: the star road's claim, its group cells and the need-star cells, the
// chests' boosters, the developer panel's writes and the map path tool.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/LevelStar.h"
#include "game-data/progress/GameData.h"
#include "meta/map/ChestReward.h"
#include "meta/map/GM.h"
#include "meta/map/NeedStarItem.h"
#include "meta/map/RoadPointManager.h"
#include "meta/map/StarsItem.h"
#include "meta/map/StarsPopup.h"
#include "tests/meta/MetaFixture.h"
#include "ui/widgets/SimpleViewHolder.h"

namespace metatest {
namespace {

using engine::GameObject;
using Tessel::Security::PlayerPrefsAES;

// Drives the map's small components one at a time on game objects built by hand, without a map
// scene. Boot loads the progress, so a test calls it before it reads GameData::Ins(). Child and
// Object hang the texts, bars and markers a component refers to under the test's own root object.
// The tests then call the component's public methods directly and read back active flags, texts,
// saved values or positions. The chest test needs none of this, since it calls static functions.
struct MapPopups : MetaTest {
    void Boot(int maxLevel = 100) {
        // The limit must be in place before the progress loads, because the star groups are sized
        // from it: the lock tests see 50 groups for 500 levels.
        GameObject::Create("Configure")->AddComponent<Configure>()->maxLevel = maxLevel;
        BootGameData();
    }
    template <class T>
    static engine::Ref<T> Child(GameObject* parent, const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return engine::Ref<T>(o->AddComponent<T>());
    }
    static engine::Ref<GameObject> Object(GameObject* parent, const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return engine::Ref<GameObject>(o);
    }
};

// ---- star road
// ---------------------------------------------------------------------------------------------

TEST_F(MapPopups, AClaimExchangesFifteenStarsForTenCoinsAndHidesBelowFifteen) {
    Boot();
    GameData* data = GameData::Ins();
    // 29 stars pay for exactly one claim: 29 - 15 leaves 14, one short of a second.
    data->TotalStar = 29;
    GameObject* root = GameObject::Create("StarsPopup");
    auto* road = root->AddComponent<StarsPopup>();
    road->receiveBtn = Object(root, "Receive");
    road->needBtn = Object(root, "Need");
    road->progressText = Child<engine::Text>(root, "Count");
    road->needText = Child<engine::Text>(root, "NeedText");
    // All four references are set before this frame, because the buttons and the count are checked
    // right after it with no further call on the popup.
    h.Step();
    EXPECT_TRUE(road->receiveBtn->activeSelf());
    EXPECT_FALSE(road->needBtn->activeSelf());
    EXPECT_EQ(road->progressText->text, "29");
    // The balance is taken as a baseline, so the checks do not depend on how many coins a new game
    // starts with.
    const int coins = data->GetPlayerCoin();
    road->ReceiveStar();
    h.Step(2);
    EXPECT_EQ(data->GetPlayerCoin(), coins + 10) << "credited without a reward popup on the scene";
    // Here ReceiveStar reads the stars already exchanged, while the popup's method of the same
    // name makes the claim. The popup shows the difference: 29 - 15 = 14.
    EXPECT_EQ(data->ReceiveStar(), 15);
    EXPECT_EQ(road->progressText->text, "14");
    EXPECT_FALSE(road->receiveBtn->activeSelf());
    EXPECT_TRUE(road->needBtn->activeSelf());
    // The button is hidden by now, but the call goes straight to the method, so the method itself
    // has to refuse. Both the coins and the exchanged stars must stay as they were.
    road->ReceiveStar();
    EXPECT_EQ(data->GetPlayerCoin(), coins + 10) << "14 stars claim nothing";
    EXPECT_EQ(data->ReceiveStar(), 15);
}

// `group` holds the first level, the last level and the stars. `count` is the text expected after
// the row, which for a closed group is the one left by the row before.
struct GroupCase {
    LevelStar group;
    bool locked, unlock, unlock28;
    const char* count;
};

TEST_F(MapPopups, AGroupCellShowsItsStarsOrClosedAndWhichMarkItEarned) {
    Boot();
    GameObject* cell = GameObject::Create("Cell");
    auto* item = cell->AddComponent<StarsItem>();
    item->levelText = Child<engine::Text>(cell, "Level");
    item->locked = Object(cell, "Locked");
    item->slider = Child<engine::Slider>(cell, "Bar");
    item->progressText = Child<engine::Text>(cell, "Count");
    item->unlock = Object(cell, "Unlock");
    item->unlock28 = Object(cell, "Unlock28");
    TesselUI::SimpleViewHolder holder;
    // The rows reuse one cell, so each also checks that the state of the row before is undone. 28
    // stars are enough for the earned mark and 27 are not. Having no stars does not close a group
    // by itself: levels 1 to 10 are open with 0, levels 21 to 30 are closed with 0.
    for (GroupCase c :
         {GroupCase{{11, 20, 28}, false, true, false, "28"},
          GroupCase{{11, 20, 27}, false, false, true, "27"}, GroupCase{{1, 10, 0}, false, false, true, "0"},
          GroupCase{{21, 30, 0}, true, false, false, "0"}}) {
        SCOPED_TRACE(c.group.Start);
        // std::any keeps the exact type, so the cell has to be handed a LevelStar and not
        // something convertible to one.
        item->UpdateCell(holder, std::any(c.group));
        EXPECT_EQ(item->levelText->text,
                  "level " + std::to_string(c.group.Start) + " ~ " + std::to_string(c.group.End));
        EXPECT_EQ(item->locked->activeSelf(), c.locked);
        EXPECT_EQ(item->slider->gameObject()->activeSelf(), !c.locked);
        EXPECT_EQ(item->unlock->activeSelf(), c.unlock);
        EXPECT_EQ(item->unlock28->activeSelf(), c.unlock28);
        EXPECT_EQ(item->progressText->text, c.count) << "a closed cell keeps what it showed";
    }
}

TEST_F(MapPopups, ANeedStarCellReusedForFewerStarsShowsThemGold) {
    Boot();
    GameObject* cell = GameObject::Create("Cell");
    auto* item = cell->AddComponent<NeedStarItem>();
    item->levelText = Child<engine::Text>(cell, "Level");
    // The two lists run in parallel: index k in each is the same star position, grey in one and
    // gold in the other.
    for (int k = 0; k < 3; ++k) {
        item->starHui.push_back(Object(cell, "Grey" + std::to_string(k)));
        item->star.push_back(Object(cell, "Gold" + std::to_string(k)));
    }
    TesselUI::SimpleViewHolder holder;
    // Each row is a level and its stars. The counts fall from 3 to 1 to 0 on the same cell, so
    // gold stars from an earlier row must turn grey again: {9, 1} leaves only star 0 gold.
    for (std::array<int, 2> row :
         {std::array<int, 2>{5, 3}, std::array<int, 2>{9, 1}, std::array<int, 2>{2, 0}}) {
        SCOPED_TRACE(row[0]);
        item->UpdateCell(holder, std::any(row));
        EXPECT_EQ(item->_level, row[0]);
        EXPECT_EQ(item->levelText->text, std::to_string(row[0]));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(item->star[k]->activeSelf(), k < row[1]) << k;
            EXPECT_EQ(item->starHui[k]->activeSelf(), k >= row[1]) << k;
        }
    }
}

// ---- chests' boosters
// --------------------------------------------------------------------------------------

TEST(ChestRewards, TheBoosterFollowsTheTensDigit) {
    struct Case {
        int level;
        RewardType booster, next;
    };
    // The rows fit a cycle of five over the tens digit: 47 has 4, the last kind, so its next one
    // wraps round to the first; 60 has 6, and 6 mod 5 = 1 gives the same kind as level 10.
    for (Case c : {Case{10, RewardType::RowBreaker, RewardType::ColumnBreaker},
                   Case{47, RewardType::OvenBreaker, RewardType::SingleBreaker},
                   Case{60, RewardType::RowBreaker, RewardType::ColumnBreaker},
                   Case{5, RewardType::SingleBreaker, RewardType::RowBreaker},
                   Case{95, RewardType::OvenBreaker, RewardType::SingleBreaker},
                   Case{130, RewardType::RainbowBreaker, RewardType::OvenBreaker}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ChestReward::BoosterOf(c.level), c.booster);
        EXPECT_EQ(ChestReward::NextBoosterOf(c.level), c.next);
    }
}

// ---- developer panel
// ---------------------------------------------------------------------------------------

TEST_F(MapPopups, TheDeveloperPanelOpensLevelsButNeverPastTheLastOne) {
    Boot(100);
    GameData* data = GameData::Ins();
    struct Case {
        int opened;
        // A pointer to a member function lets one loop run every button in the table.
        void (GM::*button)();
        int stored;
    };
    GM* gm = GameObject::Create("GM")->AddComponent<GM>();
    // 95 + 10 would be 105 and is cut to the last level, 100. The fixed buttons set the level and
    // do not just raise it: from 50, one stores 9.
    for (Case c : {Case{5, &GM::UnLockAdd10Level, 15}, Case{95, &GM::UnLockAdd10Level, 100},
                   Case{50, &GM::UnLock9Level, 9}, Case{50, &GM::UnLock29Level, 29},
                   Case{1, &GM::UnLock100Level, 100}, Case{1, &GM::UnLockAllLevel, 100}}) {
        SCOPED_TRACE(c.opened);
        // Each row stores its own starting level, since the row before left its result behind.
        data->SaveOpendedLevel(c.opened);
        (gm->*c.button)();
        EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::opened_level, 0), c.stored);
    }
}

TEST_F(MapPopups, TheDeveloperPanelsWipeLeavesOnlyLevelOneOpened) {
    Boot();
    GameData* data = GameData::Ins();
    GM* gm = GameObject::Create("GM")->AddComponent<GM>();
    gm->ChangeItem();
    EXPECT_EQ(data->GetItemAmount(RewardType::Coupon), 1000);
    EXPECT_GE(data->GetPlayerCoin(), 100000);
    // One value is written through PlayerPrefsAES and one straight to PlayerPrefs, so the wipe has
    // to reach both.
    PlayerPrefsAES::SetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 30);
    engine::PlayerPrefs::SetInt("sound_on", 1);
    gm->ClearAllPlayerPrefs();
    // With a default of 0, reading 1 proves that level one was written back and the key is not
    // merely gone.
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::opened_level, 0), 1);
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("sound_on"));
}

// ---- map path tool
// -----------------------------------------------------------------------------------------

TEST_F(MapPopups, ThePathToolSpreadsItsCopiesEvenlyFromTheFirstPoint) {
    GameObject* tool = GameObject::Create("Road");
    auto* road = tool->AddComponent<RoadPointManager>();
    // The position is set after the parent, and as a world position. C therefore stands at (10, 5,
    // 0) although its parent B is itself at x = 10.
    auto add = [&](GameObject* parent, const std::string& name, engine::Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->SetPosition(at);
        return o;
    };
    add(tool, "A", {0, 0, 0});
    GameObject* b = add(tool, "B", {10, 0, 0});
    add(b, "C", {10, 5, 0});  // depth first: C follows B
    road->template_ = engine::Ref<GameObject>(GameObject::Create("Marker"));
    road->parent = engine::Ref<GameObject>(GameObject::Create("Holder"));
    add(road->parent.Get(), "Old", {1, 1, 1});
    road->c = 30;
    road->Set();
    ASSERT_EQ(road->pos.size(), 30u);
    // Counted without a frame in between, so the old copy has to be gone as soon as Set returns.
    ASSERT_EQ(road->parent->transform()->childCount(), 30) << "the old copy went";
    for (size_t i = 0; i < road->pos.size(); ++i) {
        SCOPED_TRACE(i);
        // The path is 10 long from A to B and 5 from B to C, 15 in all, so copy i lies i / 2 along
        // it. Copy 20 sits on B, and copy 29 at 14.5, which is (10, 4.5, 0): the end point itself
        // gets no copy.
        const float d = 15.0f * static_cast<float>(i) / 30.0f;
        const engine::Vector3 expected = d <= 10 ? engine::Vector3(d, 0, 0) : engine::Vector3(10, d - 10, 0);
        EXPECT_NEAR(road->pos[i].x, expected.x, 1e-4f);
        EXPECT_NEAR(road->pos[i].y, expected.y, 1e-4f);
        EXPECT_NEAR(road->parent->transform()->GetChild(static_cast<int>(i))->position().x, expected.x,
                    1e-4f);
    }
    road->re();
    EXPECT_EQ(road->parent->transform()->childCount(), 60);
}

}  // namespace
}  // namespace metatest
