// The seven-day sign-in: the day's status by local calendar days, the week list drawn from the pools and its
// renewal (run out, broken, signed to its end), the seventh day's two entries, the VIP doubling, and the
// popup's cells, button and close.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "level-flow/TimeUtil.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/DailyRewardsInterface.h"
#include "meta/daily/GetItemPopup.h"
#include "tests/meta/MetaPopupFixture.h"
#include "ui/widgets/UIGreyOut.h"

namespace metapopups {
namespace {

using Tessel::Security::PlayerPrefsAES;

// 2026-12-30 10:00:00 in a zone one hour east of UTC; its local midnight began at 2026-12-29 23:00 UTC.
constexpr int64_t kOffset = 3600;
// This is 39600 s, or eleven hours, after kToday, so a test that adds whole days to it stays well
// inside the local day.
constexpr int64_t kMorning = 1798624800;
// Adding kOffset gives 1798588800, a multiple of 86400, which makes this a local midnight. Cutting
// the day at UTC midnight instead would give a value 3600 s later, so the tests notice when the
// offset is dropped.
constexpr int64_t kToday = 1798585200;

// Tests here write the stored sign-in values by hand and then let the model or the popup read
// them, so a past week needs no playing through.
class SignIn : public MetaPopupFixture {
protected:
    // Zone and clock are fixed before a test asks for the model, because the end of a drawn week
    // is computed from them.
    SignIn() {
        h.SetTimeZoneOffset(kOffset);
        h.SetUnixSeconds(kMorning);
        h.Step();
    }
    // The first call creates the model and steps once so that it can start and draw its list;
    // later calls return the same instance. Anything that should affect the first draw, such as a
    // changed pool, must be set before that call.
    DailyRewards* Model() {
        if (!DailyRewards::instance()) {
            Data().gameObject()->AddComponent<DailyRewards>();
            h.Step();
        }
        return DailyRewards::instance();
    }
    // The popup shows the stored state it finds on opening, so set the day number and time first.
    // A missing popup is a non-fatal failure here, since a gtest ASSERT can't be used in a
    // function that returns a value; the caller gets nullptr.
    DailyRewardsInterface* OpenPopup() {
        engine::GameObject* popup = Open("Prefabs/Popups/DailyRewardPopup", true, true);
        EXPECT_NE(popup, nullptr);
        h.Step();
        return popup ? popup->GetComponent<DailyRewardsInterface>() : nullptr;
    }
    // A cell without a tick object counts as not ticked.
    static int Ticked(DailyRewardsInterface* popup) {
        int n = 0;
        for (const auto& cell : popup->days) n += cell->tick && cell->tick->activeSelf() ? 1 : 0;
        return n;
    }
    void At(int64_t unix) {
        h.SetUnixSeconds(unix);
        h.Step();
    }
};

// The rows sit on both sides of each border: midnight itself already belongs to the new day, and
// one second before yesterday's midnight breaks the run. A stored 0 means no sign-in yet and gives
// CanGet, although its age alone would make it a break.
TEST_F(SignIn, TheStatusCountsLocalCalendarDays) {
    struct Row {
        const char* what;
        int64_t lastSignIn;
        DailyStatus status;
    };
    const Row rows[] = {
        {"never signed", 0, DailyStatus::CanGet},
        {"signed at today's midnight", kToday, DailyStatus::AlreadyGet},
        {"signed a minute before it", kToday - 60, DailyStatus::CanGet},
        {"signed at yesterday's midnight", kToday - 86400, DailyStatus::CanGet},
        {"signed a second before yesterday began", kToday - 86401, DailyStatus::Break},
    };
    DailyRewards* model = Model();
    ASSERT_NE(model, nullptr);
    // Checks that the model's midnight is the one the rows are built around; otherwise their
    // borders would lie elsewhere.
    ASSERT_EQ(TimeUtil::Todaystamp(), kToday);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The same model serves every row, so the status has to be read from the store on each
        // call and not kept from the start.
        PlayerPrefsAES::SetLong(DailyRewards::LAST_REWARD_TIME, row.lastSignIn);
        EXPECT_EQ(model->dailyStatus(), row.status);
        EXPECT_EQ(model->IsGetReward(), row.status == DailyStatus::AlreadyGet);
    }
}

TEST_F(SignIn, AWeekIsDrawnFromThePoolsAndEndsSevenLocalMidnightsLater) {
    DailyRewards* model = Model();
    const JObject pools = Data().ConfigureJson["DailyReward"].OptObject();
    // Seven days need eight entries, as the last day pays both "6" and "7".
    ASSERT_EQ(model->makeList.Count(), 8) << "a first start draws a list";
    for (int k = 0; k < 8; ++k) {
        // Entries count from 0 and pools from 1, so entry "0" comes from pool "1" and entry "7"
        // from pool "8". Any member of the pool is accepted, which keeps the test independent of
        // the draw.
        const JArray pool = pools[std::to_string(k + 1)].OptArray();
        bool found = false;
        for (int i = 0; i < pool.Count(); ++i)
            found = found || pool[i].ToString() == model->makeList[std::to_string(k)].ToString();
        EXPECT_TRUE(found) << "entry " << k << " comes from pool " << k + 1;
    }
    // The end counts from today's midnight and not from the moment of the draw: 1798585200 +
    // 604800 = 1799190000.
    EXPECT_EQ(PlayerPrefsAES::GetLong(DailyRewards::END_TIME, 0), kToday + 7 * 86400);
    EXPECT_EQ(JObject::OptParse(PlayerPrefsAES::GetString(DailyRewards::MAKE_LIST, "")).ToString(),
              model->makeList.ToString());
    EXPECT_EQ(model->DayNum(), 0);
}

TEST_F(SignIn, TheSeventhDayPaysTwoEntriesAndTicksBothLastCells) {
    DailyRewards* model = Model();
    // Six days are already signed, and the stored time lies in yesterday, so the seventh can be
    // signed now without a break.
    PlayerPrefsAES::SetInt(DailyRewards::LAST_DAY_NUM, 6);
    PlayerPrefsAES::SetLong(DailyRewards::LAST_REWARD_TIME, kToday - 3600);  // signed yesterday
    DailyRewardsInterface* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->dayNum, 6);
    EXPECT_EQ(Ticked(popup), 6);
    popup->SignInClick();
    h.Step();
    EXPECT_EQ(Ticked(popup), 8) << "the seventh day's two cells";
    // The day number rises by one although two entries are paid and two cells ticked.
    EXPECT_EQ(model->DayNum(), 7);
    ASSERT_NE(RewardPopup(), nullptr) << "one reward popup";
    const JArray paid = GetItemPopup::_rewards;
    ASSERT_EQ(paid.Count(), 2);
    EXPECT_EQ(paid[0].ToString(), model->makeList["6"].ToString());
    EXPECT_EQ(paid[1].ToString(), model->makeList["7"].ToString());
    EXPECT_TRUE(GetItemPopup::_showAd) << "the reward can be doubled";
    EXPECT_TRUE(TesselUI::UIGreyOut::IsGrey(popup->signBtn[0].Get()));
    // The popup destroys itself, so a Ref is taken to watch it; the raw pointer could not tell
    // that it is gone.
    engine::Ref<DailyRewardsInterface> open(popup);
    h.RunFor(DailyRewardsInterface::kCloseDelay + 0.6);
    EXPECT_FALSE(open) << "the popup closed a second after the sign-in";
}

TEST_F(SignIn, AWeekSignedToItsEndIsDrawnAnewTheNextDay) {
    DailyRewards* model = Model();
    PlayerPrefsAES::SetInt(DailyRewards::LAST_DAY_NUM, 7);
    PlayerPrefsAES::SetLong(DailyRewards::LAST_REWARD_TIME, kToday + 60);  // day 7 signed today
    // Seven signed days are not enough for a new week: the local day must have changed too, or the
    // finished week would vanish right after its last sign-in.
    model->CheckMakeList();
    EXPECT_EQ(model->DayNum(), 7) << "still today: nothing to draw";
    // The old week's end, kToday + 7 * 86400, is still ahead at this point, so it is the finished
    // week and not the end time that brings the renewal.
    At(kMorning + 86400);
    DailyRewardsInterface* popup = OpenPopup();
    EXPECT_EQ(model->DayNum(), 0) << "the next day starts a new week";
    EXPECT_EQ(popup->dayNum, 0);
    EXPECT_EQ(Ticked(popup), 0);
    // The new week starts at kToday + 86400 and lasts seven days, which makes eight days from
    // kToday.
    EXPECT_EQ(PlayerPrefsAES::GetLong(DailyRewards::END_TIME, 0), kToday + 8 * 86400);
}

TEST_F(SignIn, AVipSignInIsDoubledAndTheWeekListIsNot) {
    DailyRewards* model = Model();
    // A known amount replaces the drawn one, so that the doubling can be checked as 50 to 100.
    model->makeList.Add("0", JObject{{"itemId", 8}, {"amount", 50}});
    vip.vip = true;
    const JArray list = model->getReward(0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0]["amount"].OptInt(0), 100);
    // The doubling must work on a copy. Done in the list itself, it would leave 100 there and the
    // next call would pay 200.
    EXPECT_EQ(model->makeList["0"]["amount"].OptInt(0), 50) << "tomorrow's VIP list is not doubled twice";
    EXPECT_EQ(Tip(), "VIP bonus: today's reward is doubled!");
}

TEST_F(SignIn, AnEmptyPoolDrawsNothingForItsEntry) {
    // The pool is emptied and the log capture opened before the model exists, because the list is
    // drawn as it starts. Pool 3 feeds entry "2", whose key is then missing, leaving 7 entries.
    Data().ConfigureJson["DailyReward"].Set("3", JArray());
    engine::LogCapture log;
    DailyRewards* model = Model();
    EXPECT_EQ(model->makeList.Count(), 7);
    EXPECT_FALSE(model->makeList["2"].IsValid());
    EXPECT_EQ(log.Count("sign-in: pool 3 is empty", engine::LogLevel::Warning), 1) << log.Dump();
}

TEST_F(SignIn, ASignedDayOnlyToasts) {
    Model();
    PlayerPrefsAES::SetLong(DailyRewards::LAST_REWARD_TIME, kToday + 1);
    PlayerPrefsAES::SetInt(DailyRewards::LAST_DAY_NUM, 2);
    DailyRewardsInterface* popup = OpenPopup();
    EXPECT_TRUE(TesselUI::UIGreyOut::IsGrey(popup->signBtn[0].Get()));
    // The click handler is called directly, past the grey button, so it has to check the day
    // itself: no reward popup, and the stored day number stays 2.
    popup->SignInClick();
    h.Step();
    EXPECT_EQ(Tip(), "You've already checked in today. See you tomorrow!");
    EXPECT_EQ(RewardPopup(), nullptr) << GetItemPopup::_rewards.ToString();
    EXPECT_EQ(PlayerPrefsAES::GetInt(DailyRewards::LAST_DAY_NUM, 0), 2);
}

}  // namespace
}  // namespace metapopups
