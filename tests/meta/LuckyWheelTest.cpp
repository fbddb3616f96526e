// The lucky wheel: the draw by the configured weights, the spin's angles, the free spin of the day and the
// paid ones, the refresh's costs and amounts (also after a reward popup's landing), the milestone boxes and
// their preview, and a configuration without prizes.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/events/EventManager.h"
#include "meta/daily/FortuneWheelManager.h"
#include "meta/daily/GetItemPopup.h"
#include "tests/meta/MetaPopupFixture.h"

namespace metapopups {
namespace {

using Tessel::Security::PlayerPrefsAES;

constexpr int64_t kMorning = 1798624800;  // 2026-12-30 10:00:00 UTC

/// Eight prizes: entry k is a coin prize of base 10 (k even) or booster k, with weights `weights`.
JArray Prizes(const std::vector<int>& weights) {
    JArray out;
    // Reads weights[0] to weights[7] without a bounds check, so callers must pass at least eight
    // weights.
    for (int k = 0; k < 8; ++k)
        out.Add(JObject{
            {"itemId", k % 2 == 0 ? 8 : k}, {"amount", 1}, {"randomV", weights[static_cast<size_t>(k)]}});
    return out;
}

// Sets up a known clock and known base amounts, with the time zone offset at 0 so that the day of
// the free spin does not depend on the machine.
class Wheel : public MetaPopupFixture {
protected:
    Wheel() {
        h.SetTimeZoneOffset(0);
        h.SetUnixSeconds(kMorning);
        JArray base;
        for (int k = 0; k < 8; ++k) base.Add(JObject{{"amount", k % 2 == 0 ? 10 : 0}});
        Data().ConfigureJson.Add("LuckySpinBase", base);
        h.Step();
    }
    // The default weights add up to 100, so each weight is also its prize's chance in percent. The
    // prizes are put in the configuration before the popup opens, as the wheel takes them from
    // there.
    FortuneWheelManager* OpenWheel(const std::vector<int>& weights = {50, 30, 10, 5, 5, 0, 0, 0}) {
        Data().ConfigureJson.Add("LuckySpin", Prizes(weights));
        engine::GameObject* popup = Open("Prefabs/Popups/LuckySpinPopup", true, true);
        // An ASSERT cannot be used in a function that returns a value, so a failure yields null
        // and the callers that need a hard stop assert on the result.
        EXPECT_NE(popup, nullptr);
        h.Step();
        return popup ? popup->GetComponent<FortuneWheelManager>() : nullptr;
    }
    /// Spins and runs the spin to its end; the reward popup it opens is closed again.
    void Spin(FortuneWheelManager* wheel) {
        wheel->TurnWheel();
        // The extra 0.1 s carries the run past the last frame of the turn, so the reward has been
        // given when the next line looks for its popup.
        h.RunFor(FortuneWheelManager::maxLerpRotationTime + 0.1);
        if (engine::GameObject* reward = RewardPopup()) engine::DestroyImmediate(reward);
        h.Step();
    }
    // A missing amount comes back as -1, which no expected amount equals.
    static int Amount(FortuneWheelManager* wheel, int prize) {
        return wheel->luckyConf[prize]["amount"].OptInt(-1);
    }
};

// Runs through all hundred rolls instead of drawing at random, so the result is exact and
// repeatable.
TEST_F(Wheel, TheDrawFollowsTheWeights) {
    FortuneWheelManager* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    std::vector<int> wins(8, 0);
    for (int r = 0; r < 100; ++r) {
        const int sector = wheel->SectorOf(r);
        ASSERT_GE(sector, 0) << r;
        ++wins[static_cast<size_t>(sector)];
        // The bounds are the running sums of the weights: 50, 80, 90, 95 and 100. A roll belongs
        // to the first sum above it, so 79 still gives sector 1 and 80 gives sector 2. Sectors of
        // weight 0 add nothing to the sum and are not drawn.
        const int expected = r <= 49 ? 0 : r <= 79 ? 1 : r <= 89 ? 2 : r <= 94 ? 3 : 4;
        EXPECT_EQ(sector, expected) << r;
    }
    EXPECT_EQ(wins, (std::vector<int>{50, 30, 10, 5, 5, 0, 0, 0}));
}

TEST_F(Wheel, ASpinRestsOnItsSectorAndTheNextStartsThere) {
    // All the weight lies on one sector, which makes the draw certain and the angles below
    // predictable.
    FortuneWheelManager* wheel = OpenWheel({0, 0, 0, 100, 0, 0, 0, 0});
    ASSERT_NE(wheel, nullptr);
    wheel->TurnWheel();
    EXPECT_TRUE(wheel->_isStarted);
    // The angle is five full turns (1800) plus 157.5 degrees, and 157.5 is 3 × 45 + 22.5: the
    // middle of sector 3 when eight sectors share the circle. It is negative because the wheel
    // turns that way.
    EXPECT_FLOAT_EQ(wheel->_finalAngle, -1957.5f);
    h.RunFor(2);
    const float halfway = wheel->Circle->transform()->localEulerAngles().z;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -1957.5f);
    // Pressed in mid-turn, the close has to be ignored, or the popup would go before the prize is
    // paid.
    wheel->CloseClick();
    h.Step();
    EXPECT_TRUE(wheel->gameObject()->activeSelf()) << "no close while the wheel turns";
    h.RunFor(2.1);
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_NEAR(wheel->Circle->transform()->localEulerAngles().z, -1957.5f, 0.01f)
        << "the last frame's angle";
    // The full turns are dropped: -1957.5 + 1800 = -157.5. The next spin starts from this angle,
    // where the wheel visibly rests.
    EXPECT_FLOAT_EQ(wheel->_startAngle, -157.5f);
    ASSERT_NE(RewardPopup(), nullptr);
    // The two defaults differ on purpose: if both item ids were missing, -1 against -2 would fail
    // instead of passing as equal. ItemLocal leads from the sector to the index of its prize.
    EXPECT_EQ(GetItemPopup::_rewards[0]["itemId"].OptInt(-1),
              wheel->luckyConf[wheel->ItemLocal[3]]["itemId"].OptInt(-2))
        << "sector 3 pays the prize laid on it";
}

TEST_F(Wheel, OneFreeSpinADayThenCoupons) {
    FortuneWheelManager* wheel = OpenWheel();
    ASSERT_EQ(Data().GetItemAmount(RewardType::Coupon), 0);
    EXPECT_TRUE(wheel->isFree);
    EXPECT_TRUE(wheel->free->activeSelf());
    Spin(wheel);
    EXPECT_EQ(Data().LuckyTurnNum(), 1) << "free even with no coupon";
    // At least, not equal, because the clock moves on with the steps made since the fixture set
    // it.
    EXPECT_GE(PlayerPrefsAES::GetLong(FortuneWheelManager::LAST_FREE_TIME, 0), kMorning);
    EXPECT_TRUE(wheel->noFree->activeSelf());
    // The free spin is used and there are no coupons, so this call is refused with a tip and the
    // wheel stays still.
    wheel->TurnWheel();
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(Tip(), "Not enough coupons!");
    Data().ChangeItem(RewardType::Coupon, 2);
    Spin(wheel);
    EXPECT_EQ(Data().GetItemAmount(RewardType::Coupon), 1) << "one coupon a spin (\"LuckyCost\")";
    EXPECT_EQ(Data().LuckyTurnNum(), 2);
}

TEST_F(Wheel, RefreshesCostTwentyFortyFiftyFiftyAndRaiseTheAmounts) {
    FortuneWheelManager* wheel = OpenWheel();
    // ChangeItem takes a difference, so this brings the balance to exactly 200 whatever the player
    // started with.
    Data().ChangeItem(RewardType::PlayCoin, 200 - Coins());
    struct Step {
        int coinsAfter, level, nextCost, coinPrize, boosterPrize;
    };
    // The costs run 200 - 20 = 180, - 40 = 140, - 50 = 90, - 50 = 40. The fourth refresh is still
    // paid for, but the level stays at 3 and the amounts at 40 and 4.
    const Step steps[] = {{180, 1, 40, 10, 2}, {140, 2, 50, 20, 3}, {90, 3, 50, 40, 4}, {40, 3, 50, 40, 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.coinsAfter);
        wheel->TurnWheelByCoin();
        EXPECT_EQ(Coins(), s.coinsAfter);
        EXPECT_EQ(wheel->refreshLevel, s.level);
        EXPECT_EQ(wheel->refreshCoinCost, s.nextCost);
        EXPECT_EQ(wheel->refreshCostText->text, "x " + std::to_string(s.nextCost));
        EXPECT_EQ(PlayerPrefsAES::GetInt(FortuneWheelManager::LastCostAddLevel, -1), s.level);
        EXPECT_EQ(Amount(wheel, 0), s.coinPrize);
        EXPECT_EQ(Amount(wheel, 1), s.boosterPrize);
    }
    // The next refresh costs 50 and only 40 coins are left, so nothing is taken.
    wheel->TurnWheelByCoin();
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(Tip(), "Not enough coins!");
    // A reward landing elsewhere keeps the paid level's amounts.
    EventManager::EventLuckyFresh().Trigger();
    EXPECT_EQ(Amount(wheel, 0), 40);
    // Any spin ends the paid level, even this one, which is the free spin of the day.
    Spin(wheel);
    EXPECT_EQ(wheel->refreshLevel, 0);
    EXPECT_EQ(wheel->refreshCoinCost, 20) << "after a spin the next refresh costs 20 again";
    EXPECT_EQ(PlayerPrefsAES::GetInt(FortuneWheelManager::LastCostAddLevel, -1), 0);
}

TEST_F(Wheel, TheFifthBoxEndsTheCycle) {
    // 52 turns with four boxes already opened leaves only the box at 50 to claim, and 2 turns
    // beyond it.
    Data().SetLuckyTurnNum(52);
    PlayerPrefsAES::SetString(FortuneWheelManager::BOX_ON, "[5,10,20,35]");
    FortuneWheelManager* wheel = OpenWheel();
    // An opened box is shown by swapping objects: the closed one is hidden and the open one
    // appears.
    EXPECT_FALSE(wheel->box5->gameObject()->activeSelf());
    EXPECT_TRUE(wheel->boxOpen5->activeSelf());
    EXPECT_TRUE(wheel->light50->activeSelf()) << "reached and not open: it glows";
    EXPECT_TRUE(wheel->box50->enabled());
    wheel->GetBox(10);
    EXPECT_EQ(Tip(), "You've already opened this box.");
    wheel->GetBox(50);
    ASSERT_NE(RewardPopup(), nullptr);
    EXPECT_EQ(GetItemPopup::_rewards.ToString(), Data().ConfigureJson["LuckyBaseReward"]["50"].ToString());
    // The cycle's 50 turns are taken off and the surplus is kept: 52 - 50 = 2.
    EXPECT_EQ(Data().LuckyTurnNum(), 2);
    // The list of opened boxes is emptied with it, so all five can be earned again.
    EXPECT_EQ(PlayerPrefsAES::GetString(FortuneWheelManager::BOX_ON, ""), "[]");
    EXPECT_TRUE(wheel->box5->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->box5->enabled()) << "2 spins reach no box";
}

TEST_F(Wheel, ABoxNotReachedShowsItsPreviewOnceAtATime) {
    FortuneWheelManager* wheel = OpenWheel();
    // No spin has been made, so the box at 35 is out of reach and the click only shows what it
    // holds.
    wheel->GetBox(35);
    EXPECT_TRUE(wheel->_showTip);
    EXPECT_EQ(RewardPopup(), nullptr);
    EXPECT_FLOAT_EQ(wheel->rewardTip->transform()->localPosition().x, 250);
    EXPECT_EQ(wheel->rewardText->text, "Spin 35 times to open this box");
    const int cells = Data().ConfigureJson["LuckyBaseReward"]["35"].OptArray().Count();
    EXPECT_EQ(wheel->_rewardCount, cells);
    h.RunFor(0.5);
    // The first preview is still up after 0.5 s, so this click must change neither its text nor
    // its place.
    wheel->GetBox(5);
    EXPECT_EQ(wheel->rewardText->text, "Spin 35 times to open this box") << "the shown preview stays";
    EXPECT_FLOAT_EQ(wheel->rewardTip->transform()->localPosition().x, 250);
    // 1.5 s after the first click the preview has closed by itself, its cells are hidden again,
    // and another box can show its own.
    h.RunFor(1.0);
    EXPECT_FALSE(wheel->_showTip);
    EXPECT_FALSE(wheel->Items[0]->gameObject()->activeSelf());
    wheel->GetBox(5);
    EXPECT_EQ(wheel->rewardText->text, "Spin 5 times to open this box");
    EXPECT_FLOAT_EQ(wheel->rewardTip->transform()->localPosition().x, -250);
}

TEST_F(Wheel, NoPrizesDrawNothing) {
    // Set directly and not through OpenWheel, whose list has eight prizes whatever the weights.
    Data().ConfigureJson.Add("LuckySpin", JArray());
    // The capture starts before the popup opens, so a warning given while the wheel sets itself up
    // is counted too.
    engine::LogCapture log;
    engine::GameObject* popup = Open("Prefabs/Popups/LuckySpinPopup", true, true);
    h.Step();
    FortuneWheelManager* wheel = popup->GetComponent<FortuneWheelManager>();
    wheel->TurnWheel();
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(Tip(), "配置文件错误");
    EXPECT_EQ(Data().LuckyTurnNum(), 0);
    EXPECT_TRUE(wheel->isFree) << "the free spin is kept";
    EXPECT_GE(log.Count("lucky wheel:", engine::LogLevel::Warning), 1) << log.Dump();
    // Leaves time for a reward that would come late, so that its absence means something.
    h.RunFor(0.5);
    EXPECT_EQ(RewardPopup(), nullptr);
}

}  // namespace
}  // namespace metapopups
