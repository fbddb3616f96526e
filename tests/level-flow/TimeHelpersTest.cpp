// Time texts on the virtual clock and an injected time zone, the wall-clock label, and the one-after-another
// loop over a sequence.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "level-flow/AsyncExt.h"
#include "level-flow/RegisterLevelFlowTypes.h"
#include "level-flow/TimeLabel.h"
#include "level-flow/TimeUtil.h"

namespace {

using engine::GameObject;

// ---- TimeUtil.FormatTime ----------------------------------------------------------------------------------

struct FormatCase {
    // Seconds since 1970 in UTC; negative values lie before it.
    int64_t timestamp;
    const char* format;  // null: the default format
    const char* text;
};

class FormatTime : public ::testing::TestWithParam<FormatCase> {};

// Each case runs in three time zones and must give the same text in all of them, so an offset that
// slipped into the formatting would fail in two of the three.
TEST_P(FormatTime, ShowsUtcWhateverTheDevice) {
    const FormatCase& c = GetParam();
    for (int64_t zone : {0, 8 * 3600, -5 * 3600}) {
        engine::testing::Harness h({.timeZoneOffset = zone});
        EXPECT_EQ(TimeUtil::FormatTime(c.timestamp, c.format), c.text) << "zone " << zone;
    }
}

// The parts of a case can be read off its sum: 9 x 3600 + 5 x 60 + 7 seconds after midnight is
// 09:05:07, with leading zeros. 1709164800 falls on a leap day, and -1 is the last second before
// the epoch.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTime,
    ::testing::Values(FormatCase{0, nullptr, "1970-01-01 00:00:00"}, FormatCase{3599, "HH:mm:ss", "00:59:59"},
                      FormatCase{75, "mm:ss", "01:15"}, FormatCase{86399, "HH:mm:ss", "23:59:59"},
                      FormatCase{1767225600 + 9 * 3600 + 5 * 60 + 7, nullptr, "2026-01-01 09:05:07"},
                      FormatCase{1709164800, "yyyy/MM/dd", "2024/02/29"},
                      FormatCase{-1, nullptr, "1969-12-31 23:59:59"},
                      // A damaged stored time shows at the ends of the calendar instead of overflowing.
                      FormatCase{std::numeric_limits<int64_t>::max(), nullptr, "9999-12-31 23:59:59"},
                      FormatCase{std::numeric_limits<int64_t>::min(), nullptr, "0001-01-01 00:00:00"}));

// After 2.5 s the timestamp has grown by 2: the started second is cut off, not rounded up.
TEST(TimeUtil, TheTimestampFollowsTheGameClock) {
    engine::testing::Harness h;
    h.SetUnixSeconds(1800000000);
    EXPECT_EQ(TimeUtil::Timestamp(), 1800000000);
    h.RunFor(2.5);
    EXPECT_EQ(TimeUtil::Timestamp(), 1800000002);
}

// Today's local midnight for a moment and a time zone.
struct MidnightCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int64_t now;
    // Seconds ahead of UTC, negative to the west.
    int64_t zone;
    int64_t midnight;
};

class Todaystamp : public ::testing::TestWithParam<MidnightCase> {};

// Both the moment and the result are UTC timestamps; the zone only decides where the day begins.
// For WestLastSecond the local clock is 17999 - 18000 = -1 s from the new year, so the local day
// began 86400 s before it, and adding the 18000 s back gives the expected value.
TEST_P(Todaystamp, IsLocalMidnight) {
    const MidnightCase& c = GetParam();
    engine::testing::Harness h({.timeZoneOffset = c.zone});
    h.SetUnixSeconds(c.now);
    EXPECT_EQ(TimeUtil::Todaystamp(), c.midnight);
}

// 1767225600 is 2026-01-01 00:00:00 UTC.
INSTANTIATE_TEST_SUITE_P(
    Cases, Todaystamp,
    ::testing::Values(MidnightCase{"Utc", 1767225600 + 5 * 3600, 0, 1767225600},
                      // 13:00 in UTC+8: that day began at 16:00 UTC the day before.
                      MidnightCase{"EastOfUtc", 1767225600 + 5 * 3600, 8 * 3600, 1767225600 - 8 * 3600},
                      // 00:00 in UTC-5 is itself midnight.
                      MidnightCase{"WestAtMidnight", 1767225600 + 5 * 3600, -5 * 3600, 1767225600 + 5 * 3600},
                      // 23:59:59 in UTC-5 belongs to the day that began 86399 s before.
                      MidnightCase{"WestLastSecond", 1767225600 + 5 * 3600 - 1, -5 * 3600,
                                   1767225600 + 5 * 3600 - 86400}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- TimeLabel --------------------------------------------------------------------------------------------

struct TimeLabelTest : ::testing::Test {
    // As a member, the harness exists before the constructor's body registers the types.
    engine::testing::Harness h{{.timeZoneOffset = 8 * 3600}};
    TimeLabelTest() {
        engine::RegisterUiTypes();
        RegisterLevelFlowTypes();
    }
    /// Sets the local wall clock (UTC+8) to hh:mm:ss on 2026-01-01.
    void At(int hh, int mm, int ss) { h.SetUnixSeconds(1767225600 - 8 * 3600 + hh * 3600 + mm * 60 + ss); }
    // The object is inactive while it is put together, so the label first runs when the test
    // switches it on. By then its text is in place and the test has set the clock.
    engine::Text* MakeLabel() {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Clock");
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        go->AddComponent<TimeLabel>();
        return text;
    }
};

TEST_F(TimeLabelTest, ShowsLocalHoursAndMinutesAtOnceAndEverySecond) {
    At(7, 3, 59);
    engine::Text* text = MakeLabel();
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, "07:03");
    // The clock goes from 07:03:59 to just past 07:04:00.
    h.RunFor(1.05);  // the wall clock passes 07:04 and the call a second later shows it
    EXPECT_EQ(text->text, "07:04");

    At(23, 59, 59);
    // One second might not do: the next refresh can fall a moment before midnight and still show
    // 23:59. Two seconds are sure to include one after it.
    h.RunFor(2.0);
    EXPECT_EQ(text->text, "00:00");
}

TEST_F(TimeLabelTest, StopsWhenDisabled) {
    At(10, 0, 59);
    engine::Text* text = MakeLabel();
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text, "10:00");
    text->GetComponent<TimeLabel>()->SetEnabled(false);
    // The clock reaches 10:01:02, so a label that was still running would show 10:01.
    h.RunFor(3.0);
    EXPECT_EQ(text->text, "10:00");
}

TEST_F(TimeLabelTest, WithoutALabelItLogsAndSwitchesItsObjectOff) {
    GameObject* go = GameObject::Create("NoText");
    go->SetActive(false);
    go->AddComponent<TimeLabel>();
    go->SetActive(true);
    // Already off when SetActive(true) returns, with no frame run in between.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(h.log().Count("TimeLabel组件必须挂在在Text上", engine::LogLevel::Error), 1);
    // Two more seconds would bring further errors if the refresh every second had been started all
    // the same.
    h.RunFor(2.0);
    EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
}

// ---- AsyncExt.ForEachAsync --------------------------------------------------------------------------------

TEST(ForEachAsync, AnEmptySequenceEndsAtOnce) {
    // The end callback has run by the time the call returns, although no step was there to
    // continue.
    int steps = 0, ends = 0;
    AsyncExt::ForEachAsync(
        std::vector<int>{}, [&](const int&, std::function<void()>) { ++steps; }, [&] { ++ends; });
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(ends, 1);
}

TEST(ForEachAsync, StepsRunOneAfterAnotherAsTheyContinue) {
    std::vector<std::string> trace;
    std::function<void()> pending;
    {
        std::vector<std::string> modules{"Native", "Event", "Ads"};
        AsyncExt::ForEachAsync(
            modules,
            [&](const std::string& m, std::function<void()> next) {
                trace.push_back("start " + m);
                pending = std::move(next);  // finishes later
            },
            [&] { trace.push_back("done"); });
    }  // the caller's list is gone; the loop keeps its own
    EXPECT_EQ(trace, (std::vector<std::string>{"start Native"}));
    // The first two calls start Event and Ads; the third has no element left and runs the end
    // callback.
    for (int i = 0; i < 3; ++i) {
        // Moved out before it is called, because the call starts the next step, which stores a new
        // continuation in pending. Calling pending directly would replace the function while it is
        // running.
        auto next = std::move(pending);
        pending = nullptr;
        next();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"start Native", "start Event", "start Ads", "done"}));
}

// The step for 2 keeps its continuation unused, so 3 is never visited and the end callback never
// runs. A step that wants the loop to finish must continue on every path.
TEST(ForEachAsync, AStepThatNeverContinuesStopsTheLoop) {
    std::vector<int> seen;
    bool done = false;
    AsyncExt::ForEachAsync(
        std::vector<int>{1, 2, 3},
        [&](const int& v, std::function<void()> next) {
            seen.push_back(v);
            if (v != 2) next();
        },
        [&] { done = true; });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(done);
}

// The first call visits 2, which returns without continuing, and the second call visits 3. The end
// would need one more continuation after 3, so it is not reached.
TEST(ForEachAsync, ContinuingTwiceAdvancesTwice) {
    std::vector<int> seen;
    int ends = 0;
    AsyncExt::ForEachAsync(
        std::vector<int>{1, 2, 3},
        [&](const int& v, std::function<void()> next) {
            seen.push_back(v);
            if (v == 1) {  // the later elements never continue: only element 1's two calls move the loop
                next();
                next();
            }
        },
        [&] { ++ends; });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ends, 0);
}

// Each continuation called inside its step starts the next step before the current one returns, so
// "leave" appears in reverse order and after "done". The stack thus grows by one level for each
// element that continues directly, which matters for long sequences.
TEST(ForEachAsync, AContinuationInsideTheStepRunsOnTheSameStack) {
    std::vector<std::string> trace;
    AsyncExt::ForEachAsync(
        std::vector<int>{1, 2},
        [&](const int& v, std::function<void()> next) {
            trace.push_back("enter " + std::to_string(v));
            next();
            trace.push_back("leave " + std::to_string(v));
        },
        [&] { trace.push_back("done"); });
    EXPECT_EQ(trace, (std::vector<std::string>{"enter 1", "enter 2", "done", "leave 2", "leave 1"}));
}

}  // namespace
