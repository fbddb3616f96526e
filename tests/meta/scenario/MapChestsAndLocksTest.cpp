// The map's star locks with their cloud and scroll clamp, the level chest beside every tenth level, and the
// airdrop chest's 420 s, through the shipped Map scene on the virtual clock.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/events/EventManager.h"
#include "level-flow/Popup.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/LevelCheastPopup.h"
#include "tests/meta/scenario/MapFixture.h"

namespace maptest {
namespace {

using Tessel::Security::PlayerPrefsAES;

/// Game seconds of the desktop host's advert, and a little more for its answer and the reward popup.
constexpr double kAdvert = GameClient::DesktopHost::kVideoSeconds + 0.5;

// The tests here boot the splash, write whatever progress they need into the game data or the
// preferences, and then open the map, which works out its locks and chests from what it finds at
// that moment. A star count changed later stays unseen until the lock check runs again.
struct MapChests : MapFixture {
    // Expects an object at the path in the loaded scene, since the result of Find is used
    // directly.
    engine::Vector2 AnchoredOf(const std::string& path) const {
        return engine::RectTransform::Of(Find(path)->transform())->anchoredPosition();
    }
    std::string Level(int n) const { return std::string(kContent) + "/Levels/Level " + std::to_string(n); }
    // The chest and the cloud hang under the same Levels object as the level buttons, so their
    // positions can be compared with a button's without converting between spaces.
    static constexpr const char* kChest = "Canvas/Scroll View/Viewport/Content/Levels/LevelCheast";
    static constexpr const char* kCloud = "Canvas/Scroll View/Viewport/Content/Levels/maskCloud";
};

// ---- locks
// -------------------------------------------------------------------------------------------------

struct LockCase {
    // One group is ten levels with at most 30 stars, so a lock's block of 30 levels covers three
    // groups and 90 stars.
    int groupStars[6];    // stars of groups 0..5 (levels 1..60); the levels from 61 on are full
    const char* cloudAt;  // "" for no cloud, else the level whose button places it
    const char* levels;
    const char* stars;
    // Measured against the block's full 90 stars, not the 85 that open it: 84 stars give about
    // 0.93, and the bar is still short of its end when the lock opens.
    float bar;
};

// Each case sets the stars, reruns the lock check and compares the cloud, its texts, the bar and
// the scroll limit with values worked out from the locking level's own button.
TEST_F(MapChests, TheFirstLockedBlockGetsTheCloudItsTextsAndTheScrollStop) {
    // Block sums decide the cases. 30+30+24 = 84 misses 85 by one, so the first block locks. With
    // 85 it opens and the second block's 30+20+10 = 60 locks instead. With 85 in both no lock is
    // left, as the later levels are full.
    for (LockCase c : {LockCase{{30, 30, 24, 0, 0, 0}, "30", "LV1-LV30", "84/85", 84.0f / 90},
                       LockCase{{30, 30, 25, 30, 20, 10}, "60", "LV31-LV60", "60/85", 60.0f / 90},
                       LockCase{{30, 30, 25, 30, 30, 25}, "", "", "", 0}}) {
        SCOPED_TRACE(c.levels);
        Boot();
        SetOpened(60);
        MapScene* map = OpenMap();
        const int groups = static_cast<int>(GameData::Ins()->StarList.size());
        // Groups from 6 on get full stars so that no lock beyond level 60 can bring up the cloud
        // in the third case.
        for (int g = 0; g < groups; ++g) SetGroupStars(g, g < 6 ? c.groupStars[g] : 30);
        // The map has already checked its locks while opening, before these stars were set, so the
        // check has to be run again by hand.
        map->Every30LevelLock();
        h.Step();
        if (*c.cloudAt == 0) {
            EXPECT_FALSE(Shown(kCloud));
            // The same far scroll is used with and without a lock, which shows that a stop in the
            // other cases comes from the lock and not from the end of the map.
            map->SetScrollY(-12000);
            h.Step();
            EXPECT_FLOAT_EQ(ScrollY(), -12000) << "no lock, no stop";
            continue;
        }
        ASSERT_TRUE(Shown(kCloud));
        const int lockLevel = std::stoi(c.cloudAt);
        const float b = AnchoredOf(Level(lockLevel)).y;
        const float cloudHeight = engine::RectTransform::Of(Find(kCloud)->transform())->rect().height;
        // The cloud sits 1.4 of its own heights below the button's y, so the expected value
        // follows the cloud's size in the scene.
        EXPECT_FLOAT_EQ(Find(kCloud)->transform()->localPosition().y, b - 1.4f * cloudHeight);
        EXPECT_EQ(TextAt(std::string(kCloud) + "/LockLevel"), c.levels);
        EXPECT_EQ(TextAt(std::string(kCloud) + "/LockStarText"), c.stars);
        EXPECT_FLOAT_EQ(map->lockSlider->value, c.bar);
        // The stop leaves a 28th of the content's height beyond the locking level: scrolling to -b
        // would bring its button to zero, and h28 is added to that.
        const float h28 = engine::RectTransform::Of(Find(kContent)->transform())->rect().height / 28;
        map->SetScrollY(-12000);
        h.Step();
        EXPECT_FLOAT_EQ(ScrollY(), h28 - b) << "the scroll stops at the locked block";
        // Locks are counted from 0 by blocks of 30 levels: level 30 gives 30 / 30 - 1 = 0, level
        // 60 gives 1.
        EXPECT_TRUE(map->IsLOCK30Level(lockLevel / 30 - 1));
    }
}

// Raises the first block from 84 to 85 stars while the map is open, and checks the lock before and
// after the event that makes the map look again.
TEST_F(MapChests, EightyFiveStarsOpenTheLockAtTheNextLevelEvent) {
    Boot();
    SetOpened(31);
    // 30 + 30 + 24 = 84, one star short of opening.
    for (int g = 0; g < 3; ++g) SetGroupStars(g, g == 2 ? 24 : 30);
    MapScene* map = OpenMap();
    EXPECT_TRUE(map->IsLOCK30Level(0));
    SetGroupStars(2, 25);
    EXPECT_TRUE(map->IsLOCK30Level(0)) << "read again only at a level event";
    // Without this event the map keeps the answer from its last check, even though the stars
    // already suffice.
    EventManager::EventLevelChange().Trigger();
    EXPECT_FALSE(map->IsLOCK30Level(0));
    EXPECT_EQ(TextAt(std::string(kCloud) + "/LockLevel"), "LV31-LV60") << "the cloud moves to the next lock";
}

// ---- level chest
// -------------------------------------------------------------------------------------------

TEST_F(MapChests, TheFirstStartPutsTheLevelChestBesideLevelTen) {
    // No progress is set, so the chest's level and its switch must have been stored by the start
    // itself.
    Boot();
    OpenMap();
    // The fallbacks 0 and false differ from the expected values, so a key that was never written
    // fails the checks.
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0), 10);
    EXPECT_TRUE(PlayerPrefsAES::GetBool(Configure::IS_LEVELCHEAST_ON, false));
    ASSERT_TRUE(Shown(kChest));
    EXPECT_EQ(AnchoredOf(kChest), AnchoredOf(Level(10)) + engine::Vector2(70, 150));
}

// Expected look of the two claim buttons at a star count: a button shows its progress while it is
// locked, and its own word once it can be pressed.
struct ChestTexts {
    int stars;
    const char* ad;
    bool adOn;
    const char* normal;
    bool normalOn;
};

TEST_F(MapChests, TheChestPopupsButtonsFollowTheStarsOfItsTenLevels) {
    // The counts lie on both sides of the two thresholds: 14 and 15 for the video claim, 29 and 30
    // for the plain one. At 15 to 29 stars only the video button works.
    for (ChestTexts c :
         {ChestTexts{0, "0/15", false, "0/30", false}, ChestTexts{14, "14/15", false, "14/30", false},
          ChestTexts{15, "Go", true, "15/30", false}, ChestTexts{20, "Go", true, "20/30", false},
          ChestTexts{29, "Go", true, "29/30", false}, ChestTexts{30, "Go", true, "Get", true}}) {
        SCOPED_TRACE(c.stars);
        Boot();
        // Group 0 is levels 1 to 10, the ten levels that the first chest counts.
        SetGroupStars(0, c.stars);
        OpenMap();
        Press(kChest);
        ASSERT_TRUE(Shown("Canvas/LevelCheastPopup"));
        auto* popup = Find("Canvas/LevelCheastPopup")->GetComponent<LevelCheastPopup>();
        EXPECT_EQ(popup->currentLevel, 10);
        EXPECT_EQ(popup->ADText->text, c.ad);
        EXPECT_EQ(popup->NormalText->text, c.normal);
        EXPECT_EQ(popup->WatchAD->interactable, c.adOn);
        EXPECT_EQ(popup->Normal->interactable, c.normalOn);
    }
}

// The plain claim at full stars, with the opened level already past the chest's. The next chest is
// then on at once, unlike after the early claim tested below.
TEST_F(MapChests, AClaimPaysCoinsPointsAndTheBoosterAndMovesTheChestOn) {
    Boot();
    SetOpened(11);
    SetGroupStars(0, 30);
    OpenMap();
    GameData* data = GameData::Ins();
    // Amounts are read before the claim and compared as differences, so the test does not depend
    // on what a new player starts with.
    const int coins = data->GetPlayerCoin(), points = ActionPointManager::Ins()->CurrentAP();
    const int rows = data->GetRowBreaker();
    Press(kChest);
    Press("Canvas/LevelCheastPopup/Normal");
    h.Step(2);
    EXPECT_EQ(data->GetPlayerCoin(), coins + 30);
    EXPECT_EQ(ActionPointManager::Ins()->CurrentAP(), points + 5);
    EXPECT_EQ(data->GetRowBreaker(), rows + 1) << "the booster of level 10 is the row breaker";
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0), 20);
    EXPECT_TRUE(PlayerPrefsAES::GetBool(Configure::IS_LEVELCHEAST_ON, false));
    EXPECT_EQ(AnchoredOf(kChest), AnchoredOf(Level(20)) + engine::Vector2(70, 150));
}

// Claims the chest of level 10 by video with only level 8 opened. The stored level moves on to 20
// but the chest is switched off, and it must stay off until level 20 is reached, or the same ten
// levels could pay again.
TEST_F(MapChests, AnEarlyClaimTurnsTheChestOffAndNoTenLevelsPayTwice) {
    Boot();
    SetOpened(8);
    // 15 stars are just enough for the video claim.
    SetGroupStars(0, 15);
    Videos("watch");
    OpenMap();
    const int coins = GameData::Ins()->GetPlayerCoin();
    Press(kChest);
    Press("Canvas/LevelCheastPopup/WatchAD");
    h.RunFor(kAdvert);  // the desktop host plays its advert, then the reward popup credits when it starts
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), coins + 30);
    EXPECT_FALSE(Shown(kChest));
    // The fallback is true here, so only a stored false passes.
    EXPECT_FALSE(PlayerPrefsAES::GetBool(Configure::IS_LEVELCHEAST_ON, true));
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0), 20) << "moved on all the same";
    // Next time on the map: reaching level 10 does not bring the paid chest back; reaching 20 shows the next.
    OpenMap();
    EXPECT_FALSE(Shown(kChest));
    // Level 10 is where the paid chest stood. The event makes the map decide again, and the stored
    // level of 20 keeps the chest hidden.
    SetOpened(10);
    EventManager::EventLevelChange().Trigger();
    EXPECT_FALSE(Shown(kChest));
    SetOpened(20);
    EventManager::EventLevelChange().Trigger();
    EXPECT_TRUE(Shown(kChest));
    EXPECT_EQ(AnchoredOf(kChest), AnchoredOf(Level(20)) + engine::Vector2(70, 150));
}

// Claims the chest of the last level, after which there are no ten levels left to move to, so the
// chest goes off although all levels are opened.
TEST_F(MapChests, TheLastChestGoesOffPastTheLastLevel) {
    Boot();
    const int last = Configure::instance()->maxLevel;
    SetOpened(last);
    // Stored before the map opens, so that the map starts with the last chest instead of going
    // through all the earlier ones.
    PlayerPrefsAES::SetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, last);
    PlayerPrefsAES::SetBool(Configure::IS_LEVELCHEAST_ON, true);
    // Subtracting 1 keeps a level that ends a group inside it: level 100 gives 99 / 10 = 9, levels
    // 91 to 100, where 100 / 10 would name the next group.
    SetGroupStars((last - 1) / 10, 30);
    OpenMap();
    Press(kChest);
    Press("Canvas/LevelCheastPopup/Normal");
    h.Step(2);
    EXPECT_FALSE(Shown(kChest));
    EXPECT_FALSE(PlayerPrefsAES::GetBool(Configure::IS_LEVELCHEAST_ON, true));
}

// One outcome of the video: the host's setting, the string key of the toast it leads to, and
// whether the coins are paid.
struct VideoCase {
    const char* video;
    const char* toast;
    bool paid;
};

TEST_F(MapChests, TheChestVideoPaysOnlyWhenWatchedToItsEnd) {
    for (VideoCase c :
         {VideoCase{"none", "WatchAd_NoVideo", false}, VideoCase{"skip", "Watch_Ad_Not_Complete", false},
          VideoCase{"watch", "Watch_Ad_Complete", true}}) {
        SCOPED_TRACE(c.video);
        Boot();
        SetOpened(11);
        // 20 stars allow the video claim but not the plain one, so coins can come only from the
        // advert.
        SetGroupStars(0, 20);
        Videos(c.video);
        OpenMap();
        const int coins = GameData::Ins()->GetPlayerCoin();
        Press(kChest);
        Press("Canvas/LevelCheastPopup/WatchAD");
        // The toast comes at the press without a video, else when the advert ends.
        const std::string toast = Tessel::Localization::LocalizedUtil::t(c.toast);
        EXPECT_TRUE(h.RunUntil([&] { return Toast() == toast; }, kAdvert)) << toast;
        // Gives a wrong payment time to arrive as well; checking right at the toast could miss it.
        h.RunFor(0.5);
        EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), coins + (c.paid ? 30 : 0));
        h.RunFor(0.6);
        EXPECT_EQ(Shown("Canvas/LevelCheastPopup"), !c.paid) << "an unpaid popup stays open";
    }
}

// ---- airdrop chest ---------------------------------------------------------------------------------------

TEST_F(MapChests, TheAirdropChestComesBack420SecondsAfterItsClickAlsoAcrossAMapRestart) {
    Boot();
    OpenMap();
    ASSERT_TRUE(Shown("Canvas/RightBar/Cheast"));
    // Taken before the press, as the press runs a frame, and the stored click time is compared
    // with it to the second.
    const int64_t clicked = engine::Time::UnixSeconds();
    Press("Canvas/RightBar/Cheast");
    EXPECT_FALSE(Shown("Canvas/RightBar/Cheast"));
    EXPECT_EQ(PlayerPrefsAES::GetLong(Configure::CHEAST_CLICK, 0), clicked);
    h.RunFor(0.6);  // the popup is closed without a video: the wait runs all the same
    Find("Canvas/CheastPopup")->GetComponent<Popup>()->Close();
    h.RunFor(100);
    // The new map has only the stored click time to go by. About 100 of the 420 seconds are over,
    // so the chest must still be hidden.
    OpenMap();
    EXPECT_FALSE(Shown("Canvas/RightBar/Cheast"));
    // About 319 seconds are left to this point, well within the limit of 400. One second before
    // the end the chest is still away.
    h.RunUntil([&] { return engine::Time::UnixSeconds() >= clicked + 419; }, 400);
    EXPECT_FALSE(Shown("Canvas/RightBar/Cheast"));
    h.RunFor(2);  // whole seconds: the map counted from its own start
    EXPECT_TRUE(Shown("Canvas/RightBar/Cheast"));
}

// The boosters depend on the opened level; at 47 they are one oven breaker and one single breaker.
TEST_F(MapChests, TheAirdropVideoPaysAnInfinitePeriodAndTheTwoBoostersOfTheOpenedLevel) {
    Boot();
    SetOpened(47);
    Videos("watch");
    OpenMap();
    GameData* data = GameData::Ins();
    const int oven = data->GetOvenBreaker(), single = data->GetItemAmount(RewardType::SingleBreaker);
    Press("Canvas/RightBar/Cheast");
    Press("Canvas/CheastPopup/WatchAD");
    h.RunFor(kAdvert);
    EXPECT_EQ(data->GetOvenBreaker(), oven + 1);
    EXPECT_EQ(data->GetItemAmount(RewardType::SingleBreaker), single + 1);
    EXPECT_TRUE(ActionPointManager::Ins()->IsInfiniteAP());
    // In seconds, so half an hour. The run ends half a second past the advert's length, before the
    // countdown has taken anything off.
    EXPECT_EQ(ActionPointManager::Ins()->RemainInfiniteTime, 1800);
}

}  // namespace
}  // namespace maptest
