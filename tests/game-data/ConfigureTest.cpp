// The tuning record and its data file, and the shipped "Configure" document: every member the game reads,
// with rewards a player can actually be given.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/json/JToken.h"
#include "game-data/config/Configure.h"
#include "game-data/data/GameEnums.h"
#include "game-data/progress/GameData.h"
#include "tests/game-data/GameDataFixture.h"

namespace {

using namespace gamedatatest;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

class Tuning : public GameDataTest {};

TEST_F(Tuning, TheShippedFileSetsOnlyKnownFieldsWithTheGamesFeel) {
    // Must come before the component is created, because the record looks for its tuning resource
    // while it is being added.
    CopyShipped("Tuning.json");
    Configure* c = engine::GameObject::Create("Configure")->AddComponent<Configure>();
    ASSERT_EQ(Configure::instance(), c);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
    // Loading through the component returns no list, so the same text is applied once more to get
    // the refused fields. An empty list means that each field is known and of the right kind.
    EXPECT_TRUE(c->ApplyTuning(ReadFile(ShippedResources() / "Tuning.json")).empty());
    EXPECT_FLOAT_EQ(c->swapTime, 0.2f);
    EXPECT_FLOAT_EQ(c->destroyTime, 0.2f);
    EXPECT_FLOAT_EQ(c->dropTime, 0.1f);
    EXPECT_FLOAT_EQ(c->hintDelay, 5.0f);
    EXPECT_EQ(c->scoreItem, 10);
    EXPECT_EQ(c->finishedScoreItem, 50);
    EXPECT_EQ(c->keepPlayingCost, 900);
    EXPECT_EQ(c->plusMoves, 5);
    EXPECT_EQ(c->maxLevel, 400);
    EXPECT_LT(c->beginFiveMovesLevel, c->beginRainbowLevel);
    EXPECT_LT(c->beginRainbowLevel, c->beginBombBreakerLevel);
    // Only the sign is checked, so prices can be tuned without touching the test, but none may
    // become free.
    for (int cost :
         {c->singleBreakerCost1, c->rowBreakerCost1, c->columnBreakerCost1, c->rainbowBreakerCost1,
          c->ovenBreakerCost1, c->beginFiveMovesCost1, c->beginRainbowCost1, c->beginBombBreakerCost1})
        EXPECT_GT(cost, 0);
    EXPECT_EQ(c->autoPopup, 0) << "run-time switches start cleared";
}

TEST_F(Tuning, UnknownFieldsAndWrongKindsAreRefusedAndTheRestApplies) {
    Configure* c = engine::GameObject::Create("Configure")->AddComponent<Configure>();
    // No file was copied, so the record keeps its built-in values. The unchanged fields further
    // down are compared with those.
    EXPECT_TRUE(h.log().Contains("no resource \"Tuning\"", engine::LogLevel::Warning));
    auto rejected = c->ApplyTuning(
        R"({"swapTime": 0.5, "scoreItem": 12.5, "showHint": 1, "autoPopup": 3, "sawpTime": 1, "maxLevel": 60})");
    // In the order of the text: 12.5 is no whole number, 1 is no boolean, autoPopup is not a
    // tuning field and sawpTime is misspelt. A refused field does not stop the ones after it,
    // since maxLevel still becomes 60.
    EXPECT_EQ(rejected, (std::vector<std::string>{"scoreItem", "showHint", "autoPopup", "sawpTime"}));
    EXPECT_FLOAT_EQ(c->swapTime, 0.5f);
    EXPECT_EQ(c->scoreItem, 10);
    EXPECT_TRUE(c->showHint);
    EXPECT_EQ(c->autoPopup, 0) << "run-time switches are not tuning";
    EXPECT_EQ(c->maxLevel, 60);
    EXPECT_EQ(h.log().Count("Tuning:", engine::LogLevel::Error), 4);
    // Here the document itself is no object, so the refusal names its root instead of a field.
    EXPECT_EQ(c->ApplyTuning("[1]"), (std::vector<std::string>{"/"}));
}

TEST_F(Tuning, ALaterRecordDestroysItself) {
    Configure* first = engine::GameObject::Create("Configure")->AddComponent<Configure>();
    // A Ref turns false once its component is destroyed, whereas a raw pointer could not be asked.
    engine::Ref<Configure> second(engine::GameObject::Create("Configure 2")->AddComponent<Configure>());
    // Destruction takes effect as the frame runs, so one step is needed before looking.
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Configure::instance(), first);
}

// ---- the shipped "Configure" document ---------------------------------------------------------------------

class ShippedConfigure : public ::testing::Test {
protected:
    // Text that cannot be parsed gives a null object. The tests therefore assert on doc first, so
    // that such a file fails once and clearly instead of once per missing entry.
    JObject doc = JObject::OptParse(ReadFile(ShippedResources() / "Configure.json"), JObject(nullptr));

    // An ASSERT in here leaves only this helper; the calling test goes on with its next list, and
    // "where" tells which one failed. A missing itemId reads as -1 and a missing amount as 0, and
    // both are meant to fail.
    static void ExpectRewards(const JToken& list, const std::string& where) {
        ASSERT_TRUE(list.IsArray()) << where;
        EXPECT_GT(list.Count(), 0) << where;
        for (JToken r : list.AsArray()) {
            ASSERT_TRUE(r.IsObject()) << where;
            EXPECT_TRUE(IsRewardType(r["itemId"].OptInt(-1))) << where << ": " << r.ToString();
            EXPECT_GT(r["amount"].OptInt(0), 0) << where << ": " << r.ToString();
        }
    }
};

TEST_F(ShippedConfigure, TheShopHasEveryProductTheGameNames) {
    ASSERT_NE(doc, nullptr);
    // The ids come from the constants the game itself uses, so renaming a product in only one of
    // the two places fails here.
    for (const char* id : {GameData::product_gold_1, GameData::product_gold_2, GameData::product_gold_3,
                           GameData::product_gold_4, GameData::product_gold_5, GameData::product_gift_new,
                           GameData::product_gift_1, GameData::product_gift_2, GameData::product_play_1,
                           GameData::product_vip_1})
        ExpectRewards(doc["ShopProduct"][id], id);
    // The keep-playing offer grants five oven and five rainbow breakers.
    EXPECT_EQ(doc["ShopProduct"]["product_play_1"].ToString(),
              "[{\"itemId\":4,\"amount\":5},{\"itemId\":3,\"amount\":5}]");
}

TEST_F(ShippedConfigure, SignInTasksAndWheelAreComplete) {
    ASSERT_NE(doc, nullptr);
    // Days count from 1 and tasks from 0, and both are looked up by their number as text.
    for (int day = 1; day <= 8; ++day)
        ExpectRewards(doc["DailyReward"][std::to_string(day)], "DailyReward " + std::to_string(day));
    for (int task = 0; task <= 4; ++task) {
        JToken t = doc["TaskList"][std::to_string(task)];
        EXPECT_GT(t["Target"].OptInt(0), 0) << task;
        ExpectRewards(t["Reward"], "TaskList " + std::to_string(task));
    }
    JToken spin = doc["LuckySpin"];
    ASSERT_TRUE(spin.IsArray());
    ASSERT_EQ(spin.Count(), 8);
    int chance = 0;
    for (JToken slot : spin.AsArray()) {
        EXPECT_TRUE(IsRewardType(slot["itemId"].OptInt(-1)));
        EXPECT_GT(slot["amount"].OptInt(0), 0);
        EXPECT_GT(slot["randomV"].OptInt(0), 0);
        // The weights are summed because a draw is matched against them in total: with a sum of
        // 98, draws of 98 and 99 would hit no slot.
        chance += slot["randomV"].OptInt(0);
    }
    EXPECT_EQ(chance, 100) << "a draw of 0..99 always lands in a slot";
    JToken base = doc["LuckySpinBase"];
    ASSERT_TRUE(base.IsArray());
    ASSERT_EQ(base.Count(), 8);
    // The two lists belong together by position, so base[i] is the base amount for spin[i]. Slots
    // with another kind of reward need none.
    for (int i = 0; i < 8; ++i) {
        if (spin[i]["itemId"].OptInt(-1) == static_cast<int>(RewardType::PlayCoin)) {
            EXPECT_GT(base[i]["amount"].OptInt(0), 0) << "coin slot " << i << " needs a base amount";
        }
    }
    // The cost may be left out, in which case it reads as 1 and passes; a written cost of 0 fails.
    EXPECT_GE(doc["LuckyCost"].OptInt(1), 1);
    for (const char* box : {"5", "10", "20", "35", "50"})
        ExpectRewards(doc["LuckyBaseReward"][box], std::string("box ") + box);
}

}  // namespace
