// The daily screens through the shipped scenes, headless, on the virtual clock: the daily clear at local
// midnight (while the game runs and across a restart), a sign-in week over the midnight edge with a missed
// day and ten idle days, one free spin a day, online time counted in game seconds only, and a picture of
// each daily popup over the map.

#include <gtest/gtest.h>

#include <string>

#include "client/Client.h"
#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/DailyRewardsInterface.h"
#include "meta/daily/DailyTask.h"
#include "meta/daily/FortuneWheelManager.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/OnlineCD.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/OffscreenShot.h"

namespace maptest {
namespace {

using Tessel::Security::PlayerPrefsAES;

// A zone two hours east of UTC; 2026-12-30 00:00 local is 2026-12-29 22:00 UTC.
constexpr int64_t kOffset = 7200;
constexpr int64_t kDay = 1798581600;  // local midnight that begins 2026-12-30
constexpr int64_t kOneDay = 86400;

struct DailyScenes : MapFixture {
    DailyScenes() { h.SetTimeZoneOffset(kOffset); }

    /// Starts the game at `unix` and opens the map.
    void StartAt(int64_t unix) {
        h.SetUnixSeconds(unix);
        Boot();
        OpenMap();
        h.Step();  // the popups the map opened have started
    }
    /// Closes the game and starts it again at `unix` on the same data directory, back on the map.
    void RestartAt(int64_t unix) {
        h.SetUnixSeconds(unix);
        GameClient::Client::Ins()->RestartGame();
        h.Step();
        ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Splash"; }, 3));
        h.Step(2);
        OpenMap();
        h.Step();
    }
    DailyRewardsInterface* SignInPopup() const {
        engine::GameObject* popup = Find("Canvas/DailyRewardPopup");
        return popup ? popup->GetComponent<DailyRewardsInterface>() : nullptr;
    }
    /// Presses the open sign-in popup's button and lets the popup close; the reward popup is collected.
    void SignIn() {
        Press("Canvas/DailyRewardPopup/signBtn");
        h.RunFor(DailyRewardsInterface::kCloseDelay + 0.6);
        if (engine::GameObject* reward = Find("Canvas/GetItemPopup")) engine::DestroyImmediate(reward);
        h.Step();
    }
    static int64_t LastSignIn() { return PlayerPrefsAES::GetLong(DailyRewards::LAST_REWARD_TIME, 0); }
    static int DayNum() { return PlayerPrefsAES::GetInt(DailyRewards::LAST_DAY_NUM, 0); }
};

TEST_F(DailyScenes, TheDailyClearComesWithTheFirstStartOfTheNewDay) {
    StartAt(kDay + kOneDay - 1 - 2);  // 23:59:57
    DailyTask* tasks = DailyTask::Ins();
    ASSERT_NE(tasks, nullptr);
    for (int win = 0; win < 3; ++win) tasks->AddProgress(TaskType::PassLelve, 1);
    tasks->AddProgress(TaskType::UseProps, 1);
    ASSERT_TRUE(tasks->IsComplete(TaskType::PassLelve));
    ASSERT_TRUE(h.RunUntil([] { return engine::Time::UnixSeconds() >= kDay + kOneDay - 1; }, 5));
    EXPECT_TRUE(tasks->IsComplete(TaskType::PassLelve)) << "23:59:59 is still the same day";
    ASSERT_TRUE(h.RunUntil([] { return engine::Time::UnixSeconds() >= kDay + kOneDay; }, 2));
    // Running across midnight: the completion ends, the counts stay until the next start.
    EXPECT_FALSE(tasks->IsComplete(TaskType::PassLelve)) << "00:00:00 begins a new day";
    EXPECT_EQ(tasks->GetProgress(TaskType::PassLelve), 3);
    EXPECT_EQ(PlayerPrefsAES::GetInt(DailyTask::ProgressKey(TaskType::UseProps), 0), 1);

    RestartAt(engine::Time::UnixSeconds() + 5);
    tasks = DailyTask::Ins();
    EXPECT_EQ(tasks->GetProgress(TaskType::PassLelve), 0) << "the first start of the day clears";
    EXPECT_EQ(tasks->GetProgress(TaskType::UseProps), 0);
    EXPECT_EQ(PlayerPrefsAES::GetInt(DailyTask::ProgressKey(TaskType::UseProps), -1), 0);
    EXPECT_GE(PlayerPrefsAES::GetLong(DailyTask::CLEAR_PROGRESS_TIME, 0), kDay + kOneDay);
}

TEST_F(DailyScenes, AStoredCountOfYesterdayIsClearedByARestartAtMidnight) {
    StartAt(kDay + kOneDay - 1);  // 23:59:59
    DailyTask::Ins()->AddProgress(TaskType::GetChease, 1);
    RestartAt(kDay + kOneDay);
    EXPECT_EQ(DailyTask::Ins()->GetProgress(TaskType::GetChease), 0);
}

TEST_F(DailyScenes, ASignInWeekOverTheMidnightEdge) {
    StartAt(kDay + kOneDay - 60);  // 23:59
    ASSERT_NE(SignInPopup(), nullptr) << "the first map frame offers the unclaimed sign-in";
    EXPECT_EQ(SignInPopup()->signStatus, DailyStatus::CanGet);
    SignIn();
    EXPECT_EQ(DayNum(), 1);
    EXPECT_EQ(Find("Canvas/DailyRewardPopup"), nullptr);

    RestartAt(kDay + kOneDay + 60);  // 00:01 the next day
    ASSERT_NE(SignInPopup(), nullptr);
    EXPECT_EQ(SignInPopup()->signStatus, DailyStatus::CanGet) << "a new calendar day, two minutes later";
    EXPECT_EQ(SignInPopup()->dayNum, 1);
    SignIn();
    EXPECT_EQ(DayNum(), 2);
    RestartAt(kDay + kOneDay + 3600);
    EXPECT_EQ(SignInPopup(), nullptr) << "signed today: the map does not offer it";

    // A whole day without a sign-in: the week breaks, a new one is drawn and pays its day 1.
    RestartAt(kDay + 3 * kOneDay + 600);
    ASSERT_NE(SignInPopup(), nullptr);
    EXPECT_EQ(DailyRewards::instance()->dailyStatus(), DailyStatus::Break);
    EXPECT_EQ(SignInPopup()->dayNum, 0);
    EXPECT_EQ(PlayerPrefsAES::GetLong(DailyRewards::END_TIME, 0), kDay + 10 * kOneDay);
    const std::string dayOne = DailyRewards::instance()->makeList["0"].ToString();
    Press("Canvas/DailyRewardPopup/signBtn");
    ASSERT_NE(Find("Canvas/GetItemPopup"), nullptr);
    EXPECT_EQ(GetItemPopup::_rewards[0].ToString(), dayOne);
    h.RunFor(1.6);
    EXPECT_EQ(DayNum(), 1);
}

TEST_F(DailyScenes, TenIdleDaysStillPayDayOne) {
    StartAt(kDay + 12 * 3600);
    ASSERT_NE(SignInPopup(), nullptr);
    const std::string drawn = DailyRewards::instance()->makeList.ToString();
    Press("Canvas/DailyRewardPopup/Close");  // not signed
    RestartAt(kDay + 10 * kOneDay + 12 * 3600);
    ASSERT_NE(SignInPopup(), nullptr);
    EXPECT_EQ(DailyRewards::instance()->dailyStatus(), DailyStatus::CanGet) << "never signed";
    EXPECT_EQ(DailyRewards::instance()->makeList.ToString(), drawn) << "an unsigned list keeps its rewards";
    const std::string dayOne = DailyRewards::instance()->makeList["0"].ToString();
    Press("Canvas/DailyRewardPopup/signBtn");
    EXPECT_EQ(GetItemPopup::_rewards[0].ToString(), dayOne);
    h.RunFor(1.6);
    EXPECT_EQ(DayNum(), 1);
    // The next day's start finds the old list's end passed: a new week, paying its own day 1.
    RestartAt(kDay + 11 * kOneDay + 12 * 3600);
    EXPECT_EQ(DayNum(), 0);
    ASSERT_NE(SignInPopup(), nullptr);
    EXPECT_EQ(SignInPopup()->dayNum, 0);
}

TEST_F(DailyScenes, OneFreeSpinADay) {
    StartAt(kDay + 9 * 3600);
    Press("Canvas/DailyRewardPopup/Close");
    h.RunFor(0.6);
    Press("Canvas/LeftBar/LuckySpinButton");
    engine::GameObject* popup = Find("Canvas/LuckySpinPopup");
    ASSERT_NE(popup, nullptr);
    auto* wheel = popup->GetComponent<FortuneWheelManager>();
    EXPECT_TRUE(wheel->isFree);
    Press("Canvas/LuckySpinPopup/TurnWheel");
    EXPECT_TRUE(wheel->_isStarted);
    h.RunFor(FortuneWheelManager::maxLerpRotationTime + 0.2);
    ASSERT_NE(Find("Canvas/GetItemPopup"), nullptr) << "the prize shows";
    engine::DestroyImmediate(Find("Canvas/GetItemPopup"));
    Press("Canvas/LuckySpinPopup/Close");
    h.RunFor(0.6);
    EXPECT_EQ(Find("Canvas/LuckySpinPopup"), nullptr);
    EXPECT_EQ(GameData::Ins()->LuckyTurnNum(), 1);

    GameData::Ins()->ChangeItem(RewardType::Coupon, -GameData::Ins()->GetItemAmount(RewardType::Coupon));
    Press("Canvas/LeftBar/LuckySpinButton");
    wheel = Find("Canvas/LuckySpinPopup")->GetComponent<FortuneWheelManager>();
    EXPECT_FALSE(wheel->isFree) << "the day's free spin is used";
    Press("Canvas/LuckySpinPopup/TurnWheel");
    EXPECT_FALSE(wheel->_isStarted) << "no coupon";
    EXPECT_EQ(Toast(), "Not enough coupons!");

    RestartAt(kDay + kOneDay + 1);
    Press("Canvas/LeftBar/LuckySpinButton");
    wheel = Find("Canvas/LuckySpinPopup")->GetComponent<FortuneWheelManager>();
    EXPECT_TRUE(wheel->isFree) << "a new local day, a new free spin";
}

TEST_F(DailyScenes, OnlineTimeCountsGameSecondsOnly) {
    StartAt(kDay + 10 * 3600);
    ASSERT_NE(OnlineCD::Ins(), nullptr) << "the map carries the ticker";
    DailyTask* tasks = DailyTask::Ins();
    const int before = tasks->GetProgress(TaskType::OnlineTime);
    h.RunFor(10.01);
    EXPECT_EQ(tasks->GetProgress(TaskType::OnlineTime), before + 10);
    h.SkipTime(3600);  // the wall clock jumps an hour
    h.Step();
    engine::Time::SetTimeScale(0);
    h.RunFor(30);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(tasks->GetProgress(TaskType::OnlineTime), before + 10) << "neither a jump nor a pause counts";
    EXPECT_EQ(PlayerPrefsAES::GetInt(DailyTask::ProgressKey(TaskType::OnlineTime), 0), before + 10);
}

struct DailyPicture {
    const char* button;  // "" for the sign-in that the map opens by itself
    const char* popup;
};

struct DailyPictures : DailyScenes, ::testing::WithParamInterface<DailyPicture> {};

TEST_P(DailyPictures, EachDailyPopupIsDrawnOverTheMap) {
    const DailyPicture p = GetParam();
    StartAt(kDay + 12 * 3600);
    if (*p.button) {
        Press("Canvas/DailyRewardPopup/Close");
        h.RunFor(0.6);
        Press(p.button);
    }
    h.RunFor(0.8);  // the opening animation and the bars
    ASSERT_NE(Find(std::string("Canvas/") + p.popup), nullptr) << h.log().Dump();
    testsupport::ShootAndCheck(std::string("popup_") + p.popup);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Daily, DailyPictures,
                         ::testing::Values(DailyPicture{"", "DailyRewardPopup"},
                                           DailyPicture{"Canvas/LeftBar/DailyTaskButton", "DailyTaskPopup"},
                                           DailyPicture{"Canvas/LeftBar/LuckySpinButton", "LuckySpinPopup"}),
                         [](const auto& info) { return std::string(info.param.popup); });

}  // namespace
}  // namespace maptest
