// The reward popup: the whole list credited when it opens, one cell per entry, the flights and their timings,
// the doubling video (watched, left, answered without a status, none ready), and the lists it must survive:
// kinds it does not know, amounts below 1, more entries than cells, no cells at all, infinite energy.

#include <gtest/gtest.h>

#include "game-data/events/EventManager.h"
#include "meta/daily/GetItemPopup.h"
#include "tests/meta/MetaPopupFixture.h"

namespace metapopups {
namespace {

// Opens the real reward popup with a list in JSON and follows it by the game clock. Opening
// credits the list, and GetClick starts the flights. The landing updates the coin counter, hides
// the cells and raises the refresh event. After that the popup closes and runs its callback, or,
// when doubling was asked for, shows the video offer and waits. Tests run a frame after Show
// before they read the cells.
class Rewards : public MetaPopupFixture {
protected:
    // Looked up again on each call, because the popup goes away after closing and a kept pointer
    // would dangle. It is null when no popup is open, so the other helpers need an open one.
    GetItemPopup* Popup() const {
        engine::GameObject* p = RewardPopup();
        return p ? p->GetComponent<GetItemPopup>() : nullptr;
    }
    /// Cells shown (their holders active), in order.
    int ShownCells() const {
        // The parent is tested and not the cell, because a landed cell hides itself while its
        // holder still counts as shown.
        int n = 0;
        for (const auto& cell : Popup()->items)
            if (cell && cell->transform()->parent()->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
    std::string CoinCounter() const { return Popup()->coinAmount->text; }
};

TEST_F(Rewards, CoinsAreOwnedWhenItOpensAndTheCounterFollowsTheLanding) {
    Data().SetAmount(RewardType::PlayCoin, 100);
    int closed = 0;
    // Registered before the popup opens, so a refresh raised by the opening itself would be
    // counted too.
    auto fresh = Count(EventManager::EventLuckyFresh());
    GameServices::ItemPopup().Show(List(R"([{"itemId": 8, "amount": 50}])"), false, [&] { ++closed; });
    ASSERT_NE(Popup(), nullptr);
    h.Step();
    // The reward is owned before the player presses anything, so it cannot be lost by leaving
    // early.
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(CoinCounter(), "100") << "the balance before the reward until the coins land";
    EXPECT_EQ(ShownCells(), 1);
    EXPECT_EQ(Popup()->items[0]->amount->text, "+50");
    EXPECT_FALSE(Shown(RewardPopup(), "closeBtn"));

    Popup()->GetClick();
    EXPECT_FALSE(Shown(RewardPopup(), "getBtn"));
    // 0.75 s and then 0.1 s more bracket the landing, due 0.8 s after collect.
    h.RunFor(0.75);
    EXPECT_EQ(CoinCounter(), "100");
    EXPECT_EQ(*fresh, 0);
    h.RunFor(0.1);
    EXPECT_EQ(CoinCounter(), "150");
    EXPECT_FALSE(Popup()->items[0]->gameObject()->activeSelf()) << "a landed cell hides";
    EXPECT_EQ(*fresh, 1);
    // Now 1.15 s after collect. The close is due at 0.8 + 0.4 = 1.2 s, and the next wait ends at
    // 1.3 s.
    h.RunFor(0.3);
    EXPECT_EQ(closed, 0) << "0.4 s after the landing, not before";
    h.RunFor(0.15);
    EXPECT_EQ(closed, 1);
    h.RunFor(0.6);
    EXPECT_EQ(RewardPopup(), nullptr);
    EXPECT_EQ(Coins(), 150) << "credited once";
}

TEST_F(Rewards, AMixedListPulsesBothTargetsAndEachLandingRefreshesOnce) {
    auto fresh = Count(EventManager::EventLuckyFresh());
    GetItemPopup::Show(List(R"([{"itemId": 8, "amount": 5}, {"itemId": 0, "amount": 1}, {"itemId": 3}])"
                            ""),
                       false, nullptr);
    h.Step();
    EXPECT_EQ(ShownCells(), 2) << "an entry without an amount shows no cell";
    // Both targets belong to the popup. The waits below add up to 1.38 s, shortly after its close
    // at 1.2 s; much longer ones could read transforms that are already destroyed.
    engine::Transform* coins = Popup()->coinAmount->transform();
    engine::Transform* bag = Popup()->package.Get();
    Popup()->GetClick();
    h.RunFor(0.78);
    EXPECT_FLOAT_EQ(coins->localScale().x, 1);
    EXPECT_FLOAT_EQ(bag->localScale().x, 1);
    h.RunFor(0.1);
    EXPECT_GT(coins->localScale().x, 1.1f) << "the pulse starts 0.8 s after the flights";
    EXPECT_GT(bag->localScale().x, 1.1f);
    // Coins and the bag item land as two flights, and each raises the event once.
    EXPECT_EQ(*fresh, 2);
    h.RunFor(0.5);
    EXPECT_FLOAT_EQ(coins->localScale().x, 1);
}

struct DoubleCase {
    const char* name;
    bool ready;
    const char* answer;  // null: absent, not an object
    int coins;           // after the video
    bool closes;
    const char* tip;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from Rewards.
class RewardPopupDoubling : public Rewards, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(RewardPopupDoubling, OnlyAVideoWatchedToItsEndCreditsTheListAgain) {
    const DoubleCase& c = GetParam();
    Data().SetAmount(RewardType::PlayCoin, 0);
    client.ads.ready = c.ready;
    int closed = 0;
    GetItemPopup::Show(List(R"([{"itemId": 8, "amount": 20}, {"itemId": 1, "amount": 2}])"), true,
                       [&] { ++closed; });
    h.Step();
    Popup()->GetClick();
    // 0.95 s and then 1.05 s bracket the offer. One more second makes 2.05 s, just past the close
    // button's time of 2 s.
    h.RunFor(0.95);
    EXPECT_FALSE(Shown(RewardPopup(), "adBtn"));
    h.RunFor(0.1);
    EXPECT_TRUE(Shown(RewardPopup(), "adBtn")) << "the offer 1 s after collect";
    EXPECT_TRUE(Shown(RewardPopup(), "adTip"));
    EXPECT_TRUE(Popup()->items[0]->gameObject()->activeSelf()) << "the cells come back";
    EXPECT_FALSE(Shown(RewardPopup(), "closeBtn"));
    h.RunFor(1);
    EXPECT_TRUE(Shown(RewardPopup(), "closeBtn")) << "its close button 1 s later";
    EXPECT_EQ(closed, 0) << "the offer waits for the player";

    Popup()->GoAdClick();
    if (c.ready) {
        EXPECT_EQ(music.paused, 1);
        // A null answer becomes a null JObject, which differs from the empty object of the
        // NoStatus row. Neither may count as watched.
        client.ads.Finish(c.answer ? Answer(c.answer) : JObject(nullptr));
        EXPECT_EQ(music.resumed, 1);
    }
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(Coins(), c.coins);
    // The second entry shows that the video credits the whole list again and not just the coins: 2
    // becomes 4 exactly when 20 coins become 40.
    EXPECT_EQ(Data().GetItemAmount(RewardType::RowBreaker), c.coins == 40 ? 4 : 2);
    h.RunFor(1.5);
    EXPECT_EQ(closed, c.closes ? 1 : 0);
    if (!c.closes) {
        EXPECT_TRUE(Shown(RewardPopup(), "adBtn")) << "the offer stays";
        // The callback runs within CloseClick, so it is checked without a frame in between.
        Popup()->CloseClick();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Coins(), c.coins) << "closing keeps the single reward";
    }
}

// The lambda names each case after its row. GoogleTest requires such names to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, RewardPopupDoubling,
    ::testing::Values(
        DoubleCase{"Watched", true, R"({"Status": true})", 40, true, "Reward doubled!"},
        DoubleCase{"LeftEarly", true, R"({"Status": false})", 20, false,
                   "Watch the whole video to get the reward."},
        DoubleCase{"NoStatus", true, R"({})", 20, false, "Watch the whole video to get the reward."},
        DoubleCase{"NotAnObject", true, nullptr, 20, false, "Watch the whole video to get the reward."},
        DoubleCase{"NoVideo", false, nullptr, 20, false, "No video right now. Please try again later."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewards, ListsItCannotShowWholeAreStillCreditedWhole) {
    // Coins and cells are listed apart because they can differ: ten single coins credit 10 but
    // fill only 8 cells. An amount of -5 takes nothing away, and a kind given as the text "8"
    // still counts as coins.
    struct Row {
        const char* what;
        const char* list;
        int coins;  // credited
        int cells;
        const char* logged;  // an error line expected, or null
    } rows[] = {
        {"unknown kind", R"([{"itemId": 42, "amount": 9}, {"itemId": 8, "amount": 3}])", 3, 1,
         "no item of kind 42"},
        {"amount below one", R"([{"itemId": 8, "amount": -5}, {"itemId": 8, "amount": 0}])", 0, 0,
         "no amount"},
        {"not an entry", R"([7, "x", {"amount": 4}, {"itemId": "8", "amount": 2}])", 2, 1, "no item of kind"},
        {"more than the cells", R"([{"itemId": 8, "amount": 1}, {"itemId": 8, "amount": 1},
             {"itemId": 8, "amount": 1}, {"itemId": 8, "amount": 1}, {"itemId": 8, "amount": 1},
             {"itemId": 8, "amount": 1}, {"itemId": 8, "amount": 1}, {"itemId": 8, "amount": 1},
             {"itemId": 8, "amount": 1}, {"itemId": 8, "amount": 1}])",
         10, 8, nullptr},
        {"empty", "[]", 0, 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Back to zero, so each row's balance is just what its own list credited.
        Data().SetAmount(RewardType::PlayCoin, 0);
        int closed = 0;
        GetItemPopup::Show(List(r.list), false, [&] { ++closed; });
        h.Step();
        EXPECT_EQ(Coins(), r.coins);
        EXPECT_EQ(ShownCells(), r.cells);
        if (r.logged) {
            EXPECT_TRUE(h.log().Contains(r.logged, engine::LogLevel::Error)) << h.log().Dump();
        }
        Popup()->GetClick();
        h.RunFor(1.3);
        EXPECT_EQ(closed, 1) << "every popup closes after collect, also without cells";
        // The popup has to be gone before the next row opens its own, or that row would read the
        // old cells.
        h.RunFor(0.6);
        EXPECT_EQ(RewardPopup(), nullptr);
    }
}

TEST_F(Rewards, InfiniteEnergyStartsOrAddsThatManyPeriods) {
    GetItemPopup::Show(List(R"([{"itemId": 10, "amount": 2}])"), false, nullptr);
    h.Step();
    EXPECT_TRUE(Points().IsInfiniteAP());
    // One period is 1800 s, so an amount of 2 gives 3600.
    EXPECT_EQ(Points().RemainInfiniteTime, 3600);
    EXPECT_EQ(Data().GetItemAmount(RewardType::InfiniteAP), 0) << "periods, not a count in the bag";
    h.RunFor(100);
    GetItemPopup::Show(List(R"([{"itemId": 10, "amount": 1}])"), false, nullptr);
    h.Step();
    // 100 s have run off the first 3600, and the new period is added to the rest: 3500 + 1800 =
    // 5300. The tolerance of 1 allows for where the countdown's last tick fell.
    EXPECT_NEAR(static_cast<double>(Points().RemainInfiniteTime), 3500 + 1800, 1);
}

TEST_F(Rewards, TwoRewardsShownInOneFrameEachCreditTheirOwnList) {
    Data().SetAmount(RewardType::PlayCoin, 0);
    // No frame runs between the two calls, so the second list must not replace the first before it
    // is credited.
    GetItemPopup::Show(List(R"([{"itemId": 8, "amount": 7}])"), false, nullptr);
    GetItemPopup::Show(List(R"([{"itemId": 0, "amount": 1}])"), false, nullptr);
    h.Step();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Data().GetItemAmount(RewardType::SingleBreaker), 1);
}

}  // namespace
}  // namespace metapopups
