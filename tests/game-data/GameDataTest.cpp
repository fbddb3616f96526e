// The saved progress: a fresh install, the stored keys, recording level results with their events and
// action points, the star groups, items and coins, and what a reload rebuilds from the stored results.

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemInfo.h"
#include "game-data/events/EventManager.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "tests/game-data/GameDataFixture.h"

namespace {

using namespace gamedatatest;
using Tessel::Data::Json::JArray;
using Tessel::Security::PlayerPrefsAES;

struct RecordingActionPoints : IActionPointManager {
    struct Call {
        bool isLimit;
        int point;
        bool iscutfrom30;
    };
    std::vector<Call> calls;
    void AddAP(bool isLimit, int point, bool iscutfrom30) override {
        calls.push_back({isLimit, point, iscutfrom30});
    }
};

struct CountingIAP : IIAPModule {
    int updates = 0;
    // An expectation that fails in here is charged to whichever test is running, so a caller
    // passing a callback is caught without the test asking for it.
    void UpdateProducts(std::function<void()> cb) override {
        ++updates;
        EXPECT_FALSE(cb) << "the saved progress relies on nothing of the answer";
    }
};
// Hands out a reference to its own member, so the count belongs to the fixture and keeps growing
// when GameData is destroyed and rebuilt.
struct FakeClient : IClientHost {
    CountingIAP iap;
    IIAPModule& IAP() override { return iap; }
};

class Progress : public GameDataTest {
protected:
    // The base class has already registered the types and created the resource folder. Files and
    // services must be in place before Boot, because loading reads the configuration and asks for
    // the purchase module.
    Progress() {
        CopyShipped("Configure.json");
        CopyShipped("Tuning.json");
        GameServices::Register<IActionPointManager>(&ap);
        GameServices::Register<IClientHost>(&client);
    }
    // Runs before ap and client are destroyed, so the registry holds no pointer to them while the
    // base class tears down the harness.
    ~Progress() override {
        GameServices::Unregister<IActionPointManager>(&ap);
        GameServices::Unregister<IClientHost>(&client);
    }
    GameData* Boot() {
        GameDataBoot::EnsurePersistentObjects();
        return GameData::Ins();
    }
    /// Destroys the game data and makes a new one over the same stored preferences.
    GameData* Reload() {
        // The old instance has to be gone at once: a GameData created while another exists
        // destroys itself and loads nothing.
        engine::DestroyImmediate(GameData::Ins()->gameObject());
        engine::GameObject::Create("GameData")->AddComponent<GameData>();
        return GameData::Ins();
    }

    RecordingActionPoints ap;
    FakeClient client;
};

TEST_F(Progress, AFreshInstallStartsAtLevelOneWithNothing) {
    GameData* data = Boot();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(client.iap.updates, 1) << "loading asks the purchase module to refresh, once";
    EXPECT_EQ(data->GetOpendedLevel(), 1);
    EXPECT_EQ(data->openLv, 1);
    EXPECT_EQ(data->TotalStar, 0);
    EXPECT_TRUE(data->NeedStarList.empty());
    // Forty groups of ten cover levels 1 to 400. Index 9, for example, spans 91 to 100.
    ASSERT_EQ(data->StarList.size(), 40u);
    for (size_t i = 0; i < data->StarList.size(); ++i) {
        EXPECT_EQ(data->StarList[i].Start, static_cast<int>(i) * 10 + 1);
        EXPECT_EQ(data->StarList[i].End, static_cast<int>(i) * 10 + 10);
        EXPECT_EQ(data->StarList[i].StarNum, 0);
    }
    for (int t = 0; t < kRewardTypeCount; ++t)
        EXPECT_EQ(data->GetItemAmount(static_cast<RewardType>(t)), 0) << t;
    EXPECT_TRUE(data->GetMapAdStatus());
    EXPECT_EQ(data->NoReceiveStar(), 0);
    // The fallback of -1 tells a missing key from a stored value, so this proves that loading
    // wrote the switch.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music_on", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound_on", -1), 1);
    EXPECT_EQ(LevelLoader::instance()->level, 0) << "the loader takes the opened level when it starts";
    h.Step();
    EXPECT_EQ(LevelLoader::instance()->level, 1);
}

TEST_F(Progress, ExistingSwitchesStayAndChangesGoUnderTheirStoredKeys) {
    // Set before Boot, since the default of 1 is written during loading and may only fill a
    // missing key.
    engine::PlayerPrefs::SetInt("sound_on", 0);
    GameData* data = Boot();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound_on", -1), 0);

    data->SaveOpendedLevel(4);
    data->SetAmount(RewardType::BeginRainbow, 3);
    data->SetLuckyTurnNum(6);
    data->SetReceiveStar(2);
    data->SetStartPackNum(1);
    data->SaveLevelStatistics(12, 900, 2);
    // SaveHelpShow and GetHelpShow take no level; they use the loader's current one, so it must be
    // set before either call.
    LevelLoader::instance()->level = 5;
    data->SaveHelpShow();
    EXPECT_EQ(PlayerPrefsAES::GetInt("openedLv", 0), 4);
    EXPECT_EQ(PlayerPrefsAES::GetInt("BeginRainbow", 0), 3);
    EXPECT_EQ(PlayerPrefsAES::GetInt("LuckyTurnNum", 0), 6);
    EXPECT_EQ(PlayerPrefsAES::GetInt("ReceiveStar", 0), 2);
    EXPECT_EQ(PlayerPrefsAES::GetInt("StartPackNum", 0), 1);
    // Comparing the whole text fixes the key names, their order and the compact form that existing
    // saves are read back from.
    EXPECT_EQ(PlayerPrefsAES::GetString("levelData", ""), "{\"lvNum12\":{\"lvScore\":900,\"lvStar\":2}}");
    EXPECT_EQ(PlayerPrefsAES::GetString("HelpAlreadyShow", ""), "[5]");
    EXPECT_TRUE(data->GetHelpShow());
    // The stored list is still [5], so the same question asked for level 6 gets no.
    LevelLoader::instance()->level = 6;
    EXPECT_FALSE(data->GetHelpShow());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("openedLv")) << "saved progress is stored encrypted";
}

TEST_F(Progress, RecordingLevelResultsStepByStep) {
    GameData* data = Boot();
    // Groups count from zero: (12 - 1) / 10 = 1, the group of levels 11 to 20.
    const int groupOf12 = 1;
    // The expected values are running totals after the step, not changes, and each row builds on
    // the rows above it. Level 12 goes from two stars to three, so the total moves from 2 to 3,
    // and level 20 then adds one to make 4. Score and stars keep their best value separately.
    // Reordering the rows changes the results.
    struct Step {
        const char* what;
        int level, score, star;
        int totalStar, groupStars, storedScore, storedStar;
        int needStars;  // -1: not in NeedStarList
        size_t apCalls;
    } steps[] = {
        {"first win, two stars", 12, 800, 2, 2, 2, 800, 2, 2, 0},
        {"a lower score changes nothing", 12, 500, 1, 2, 2, 800, 2, 2, 0},
        {"three stars: one more star and five action points", 12, 1200, 3, 3, 3, 1200, 3, -1, 1},
        {"three stars again add nothing", 12, 1300, 3, 3, 3, 1300, 3, -1, 1},
        {"a higher score with fewer stars updates the score only", 12, 1500, 1, 3, 3, 1500, 3, -1, 1},
        {"level 20 ends the same group", 20, 100, 1, 4, 4, 100, 1, 1, 1},
    };
    int levelEvents = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        data->SaveLevelStatistics(s.level, s.score, s.star);
        // The event is sent once per call, even when the result changes nothing, so the count
        // follows the loop and not the table.
        ++levelEvents;
        EXPECT_EQ(data->TotalStar, s.totalStar);
        EXPECT_EQ(data->StarList[groupOf12].StarNum, s.groupStars);
        EXPECT_EQ(data->GetLevelScore(s.level), s.storedScore);
        EXPECT_EQ(data->GetLevelStar(s.level), s.storedStar);
        if (s.needStars < 0) {
            EXPECT_EQ(data->NeedStarList.count(s.level), 0u);
        } else {
            // Must stop the step here, because operator[] on a standard map would insert the
            // missing entry.
            ASSERT_EQ(data->NeedStarList.count(s.level), 1u);
            // An entry repeats its level and holds the stars won so far, {12, 2} after the first
            // step. Reaching three stars removes it.
            EXPECT_EQ(data->NeedStarList[s.level], (std::array<int, 2>{s.level, s.needStars}));
        }
        // An assertion, because the checks after the loop read calls[0].
        ASSERT_EQ(ap.calls.size(), s.apCalls);
        EXPECT_EQ(bus.Count(EventManager::EventLevelChange()), levelEvents);
    }
    EXPECT_FALSE(ap.calls[0].isLimit);
    EXPECT_EQ(ap.calls[0].point, 5);
    EXPECT_FALSE(ap.calls[0].iscutfrom30);
    EXPECT_EQ(data->StarList[0].StarNum, 0);
    EXPECT_EQ(data->StarList[2].StarNum, 0);
}

TEST_F(Progress, LevelsFallIntoTheirGroupOfTenAndLevelsOutsideAllGroupsOnlyCount) {
    GameData* data = Boot();
    data->SaveLevelStatistics(10, 100, 3);
    data->SaveLevelStatistics(11, 100, 2);
    EXPECT_EQ(data->StarList[0].StarNum, 3);
    EXPECT_EQ(data->StarList[1].StarNum, 2);
    // 401 is the first level past the last group. 0 and -4 test the lower end: integer division
    // cuts toward zero, so (0 - 1) / 10 and (-4 - 1) / 10 both give 0 and would land in the first
    // group without a range check.
    for (int level : {999, 401, 0, -4}) {
        SCOPED_TRACE(level);
        int before = data->TotalStar;
        std::vector<int> groups;
        for (const auto& g : data->StarList) groups.push_back(g.StarNum);
        data->SaveLevelStatistics(level, 500, 2);
        EXPECT_EQ(data->TotalStar, before + 2);
        for (size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(data->StarList[i].StarNum, groups[i]) << "group " << i;
        EXPECT_EQ(data->GetLevelStar(level), 2);
    }
}

TEST_F(Progress, TheGroupBeforeALevelMustHoldMoreThanTwentySevenStars) {
    GameData* data = Boot();
    for (int level = 1; level <= 9; ++level) data->SaveLevelStatistics(level, 100, 3);
    // Level 10 is recorded with no star, so the group stops at 9 * 3 = 27, exactly on the limit.
    data->SaveLevelStatistics(10, 100, 0);
    EXPECT_EQ(data->StarList[0].StarNum, 27);
    // The first group has none before it and is open. Levels 11 to 20 look at group 0, where 27 is
    // not yet more than 27. Level 0 is refused although it lies below the first group.
    struct Row {
        int level;
        bool can;
    } at27[] = {{1, true},   {10, true}, {11, false},  {20, false},
                {21, false}, {0, false}, {100, false}, {200, false}};
    for (const auto& r : at27) EXPECT_EQ(data->CanPlay(r.level), r.can) << r.level;
    // The score equals the stored one, yet the extra star counts: 27 + 1 = 28 opens levels 11 to
    // 20. Level 21 looks at group 1, which is still empty.
    data->SaveLevelStatistics(10, 100, 1);
    EXPECT_TRUE(data->CanPlay(11));
    EXPECT_TRUE(data->CanPlay(20));
    EXPECT_FALSE(data->CanPlay(21));
}

TEST_F(Progress, ChangingItemsNeverGoesBelowZeroAndCoinsAnnounceThemselves) {
    GameData* data = Boot();
    // The coin event depends on a real change: 30 - 50 stops at 0 and announces it, while 0 - 50
    // stays at 0 and is silent. At the top the sum stops at INT_MAX instead of overflowing.
    struct Row {
        RewardType type;
        int owned, change, result;
        bool coinEvent;
    } rows[] = {
        {RewardType::PlayCoin, 30, -50, 0, true},  {RewardType::PlayCoin, 0, -50, 0, false},
        {RewardType::PlayCoin, 0, 200, 200, true}, {RewardType::RowBreaker, 3, -1, 2, false},
        {RewardType::RowBreaker, 0, -1, 0, false}, {RewardType::Coupon, INT_MAX - 1, 10, INT_MAX, false},
        {RewardType::InfiniteAP, 1, 0, 1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(RewardTypeName(r.type) + " " + std::to_string(r.owned) + " + " +
                     std::to_string(r.change));
        data->SetAmount(r.type, r.owned);
        // Cleared after SetAmount, so only events from ChangeItem are counted.
        bus.triggered.clear();
        data->ChangeItem(r.type, r.change);
        EXPECT_EQ(data->GetItemAmount(r.type), r.result);
        EXPECT_EQ(PlayerPrefsAES::GetInt(RewardTypeName(r.type), -1), r.result);
        EXPECT_EQ(bus.Count(EventManager::EventCoinChanged()), r.coinEvent ? 1 : 0);
    }
    EXPECT_EQ(data->GetPlayerCoin(), data->PlayerCoin());
    // A number that is no reward kind is refused with a logged error, and reading it gives 0.
    data->ChangeItem(static_cast<RewardType>(42), 5);
    EXPECT_TRUE(h.log().Contains("no item of kind 42", engine::LogLevel::Error));
    EXPECT_EQ(data->GetItemAmount(static_cast<RewardType>(42)), 0);
}

TEST_F(Progress, ARewardRecordWritesItsTwoKeysInOrder) {
    // itemId is the enum's number, so moving a RewardType member changes the written record. A
    // negative amount is written as it is.
    struct Row {
        ItemInfo info;
        const char* json;
    } rows[] = {{{RewardType::PlayCoin, 200}, "{\"itemId\":8,\"amount\":200}"},
                {{RewardType::SingleBreaker, 2}, "{\"itemId\":0,\"amount\":2}"},
                {{RewardType::InfiniteAP, -1}, "{\"itemId\":10,\"amount\":-1}"}};
    for (const auto& r : rows) EXPECT_EQ(r.info.ToJson().ToString(), r.json);
}

TEST_F(Progress, AReloadRebuildsTheStarsFromEveryStoredResult) {
    GameData* data = Boot();
    data->SaveLevelStatistics(1, 100, 3);
    data->SaveLevelStatistics(2, 100, 1);
    data->SaveOpendedLevel(3);
    // The last level won while the opened level could not move past it, and the debug level.
    data->SaveLevelStatistics(100, 900, 2);
    data->SaveLevelStatistics(999, 900, 1);
    // Total and list are copied, because Reload destroys the object they come from. The sum is 3 +
    // 1 + 2 + 1 = 7.
    const int total = data->TotalStar;
    const auto need = data->NeedStarList;
    ASSERT_EQ(total, 7);

    GameData* reloaded = Reload();
    EXPECT_EQ(reloaded->TotalStar, total) << "no star is lost at a restart";
    EXPECT_EQ(reloaded->NeedStarList, need);
    EXPECT_EQ(reloaded->StarList[0].StarNum, 4);
    // Level 100 falls in group (100 - 1) / 10 = 9. Its stars return although the opened level is
    // only 3, so the rebuild cannot stop at the opened level.
    EXPECT_EQ(reloaded->StarList[9].StarNum, 2);
    EXPECT_EQ(client.iap.updates, 2);
}

TEST_F(Progress, DamagedStoredTextsReadAsEmpty) {
    // Written before Boot because the text is parsed at load. One entry is a number, one has a
    // star that is not a number and one is good; the bad ones must not spoil the good one.
    PlayerPrefsAES::SetString(
        "levelData", "{\"lvNum1\": 5, \"lvNum2\": {\"lvStar\": \"x\"}, \"lvNum3\": {\"lvStar\": 2}}");
    PlayerPrefsAES::SetString("HelpAlreadyShow", "{\"not\": \"an array\"}");
    GameData* data = Boot();
    EXPECT_EQ(data->GetLevelStar(1), 0);
    EXPECT_EQ(data->GetLevelStar(2), 0);
    EXPECT_EQ(data->GetLevelStar(3), 2);
    EXPECT_EQ(data->TotalStar, 2);
    data->SaveLevelStatistics(1, 10, 1);
    EXPECT_EQ(data->GetLevelStar(1), 1) << "a damaged result is replaced by a sound one";
    EXPECT_FALSE(data->GetHelpShow());

    PlayerPrefsAES::SetString("levelData", "not json");
    EXPECT_EQ(Reload()->TotalStar, 0);
}

TEST_F(Progress, StoredResultsThatAreNotAnObjectAreKeptAsideBeforeAResultReplacesThem) {
    // The first and last texts do not parse at all; the others are valid JSON but not an object.
    const std::string notObjects[] = {"not json", "[\"lvNum1\", 3]", "null", "7", "{\"lvNum1\": "};
    for (const std::string& stored : notObjects) {
        SCOPED_TRACE(stored);
        PlayerPrefsAES::SetString("levelData", stored);
        // Preferences outlive each pass, so the copy from the previous row is reset before this
        // one is checked.
        PlayerPrefsAES::SetString("levelData.unreadable", "");
        h.log().Clear();
        // Only the first pass has no GameData yet; later ones must replace the existing instance
        // to load the new text.
        GameData* data = GameData::Ins() ? Reload() : Boot();
        EXPECT_EQ(data->TotalStar, 0);
        EXPECT_EQ(PlayerPrefsAES::GetString("levelData", ""), stored) << "loading alone writes nothing";
        data->SaveLevelStatistics(4, 300, 2);
        EXPECT_EQ(PlayerPrefsAES::GetString("levelData.unreadable", ""), stored);
        EXPECT_EQ(h.log().Count("kept aside as \"levelData.unreadable\"", engine::LogLevel::Error), 1)
            << h.log().Dump();
        // The first save left a proper object under levelData, so the second finds nothing to set
        // aside.
        data->SaveLevelStatistics(5, 300, 1);
        EXPECT_EQ(h.log().Count("kept aside", engine::LogLevel::Error), 1) << "kept once";
        EXPECT_EQ(Reload()->GetLevelStar(4), 2);
        EXPECT_EQ(GameData::Ins()->GetLevelStar(5), 1);
    }
    // Sound results are never kept aside.
    h.log().Clear();
    PlayerPrefsAES::SetString("levelData.unreadable", "");
    // levelData still holds the good results of the last pass, which makes this the counter-check.
    Reload()->SaveLevelStatistics(6, 100, 1);
    EXPECT_EQ(PlayerPrefsAES::GetString("levelData.unreadable", ""), "");
    EXPECT_EQ(h.log().Count("kept aside", engine::LogLevel::Error), 0);
}

TEST_F(Progress, TheDeveloperCheatFillsThreeStarsBelowTheOpenedLevel) {
    GameData* data = Boot();
    data->SaveLevelStatistics(2, 700, 1);
    data->SaveOpendedLevel(4);
    // Works on the stored results of levels 1 to 3 and leaves the running totals alone. That is
    // why TotalStar stays at 1 until the reload counts 3 * 3 = 9.
    data->SetLevelStar();
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(data->GetLevelStar(level), 3) << level;
    EXPECT_EQ(data->GetLevelStar(4), 0);
    EXPECT_EQ(data->GetLevelScore(2), 700) << "scores are kept";
    EXPECT_EQ(data->TotalStar, 1) << "totals follow at the next load";
    EXPECT_EQ(Reload()->TotalStar, 9);
}

TEST_F(Progress, TheConfigurationAndItsShop) {
    GameData* data = Boot();
    EXPECT_TRUE(data->ConfigureJson["TaskList"].IsObject());
    JArray gift = data->GetProduct(GameData::product_gift_new);
    ASSERT_NE(gift, nullptr);
    EXPECT_GT(gift.Count(), 0);
    EXPECT_EQ(data->GetProduct("no_such_product"), nullptr);
    // Starts the waiting time. Both sides of its end are checked: 599 is too early, one more makes
    // 600.
    data->SetAdTime();
    EXPECT_FALSE(data->GetMapAdStatus());
    h.SkipTime(599);
    h.Step();
    EXPECT_FALSE(data->GetMapAdStatus());
    h.SkipTime(1);
    h.Step();
    EXPECT_TRUE(data->GetMapAdStatus());
}

TEST_F(Progress, WithoutTheConfigurationTheDocumentIsEmptyAndTheGapIsLogged) {
    // The fixture has already copied the file, so it is removed before Boot reads it.
    std::filesystem::remove(keys.dir() / "Configure.json");
    GameData* data = Boot();
    EXPECT_EQ(data->ConfigureJson.Count(), 0);
    EXPECT_EQ(data->GetProduct(GameData::product_gift_new), nullptr);
    EXPECT_TRUE(h.log().Contains("no \"Configure\" resource", engine::LogLevel::Error));
}

TEST_F(Progress, ALaterGameDataDestroysItselfWithoutLoading) {
    GameData* first = Boot();
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not
    // be tested after the step.
    engine::Ref<GameData> second(engine::GameObject::Create("GameData 2")->AddComponent<GameData>());
    EXPECT_EQ(client.iap.updates, 1);
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameData::Ins(), first);
}

}  // namespace
