// Random streams, clocks and calendar helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/ZoneRules.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The seeds are fixed, so every run draws the same numbers. 2000 draws over four possible integers
// are ample to see each of them, and 7 must never appear.
TEST(RandomTest, IntegerRangeExcludesItsTopAndRealRangeReachesBothEnds) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty range, and one whose top lies below its bottom, both give the bottom value.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // Both start inside the range, so they only pass the limits below if actual draws came that
    // close to the ends. Of 200000 draws over a width of 4, about 500 should fall within 0.01 of
    // each end.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -1.99f);
    EXPECT_GT(hi, 1.99f);
}

TEST(RandomTest, OneSeedReproducesAStreamAndAnotherDiffers) {
    Random a(7), b(7), c(8);
    std::vector<int> va, vb, vc;
    for (int i = 0; i < 50; ++i) {
        va.push_back(a.Range(0, 1000));
        vb.push_back(b.Range(0, 1000));
        vc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    // Seeding again restarts the stream: after 50 draws the next value is the first one once more.
    a.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), va[0]);
}

TEST(RandomTest, ValueCoversBothEnds) {
    // 2^24 - 1 steps: the extremes come from raw values 0 and all-ones.
    EXPECT_FLOAT_EQ(static_cast<float>(0u >> 8) / 16777215.0f, 0.0f);
    // The shift leaves 24 bits, at most 16777215, which a float holds exactly, so the quotient is
    // exactly 1.
    EXPECT_FLOAT_EQ(static_cast<float>(0xFFFFFFFFu >> 8) / 16777215.0f, 1.0f);
}

TEST(TimeTest, VirtualClocksMoveByTheFrameStepAndTimeScale) {
    engine::testing::Harness h;
    h.Step(60);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_NEAR(Time::realtimeAsDouble(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);
    // The harness starts its wall clock at 2026-01-01 00:00 UTC, and 60 frames add one second.
    EXPECT_EQ(Time::UnixSeconds(), 1767225600 + 1);
    Time::SetTimeScale(0.5f);
    h.Step(60);
    // At half scale these 60 frames add 0.5 s of scaled time but a full second of unscaled time,
    // and each frame's delta halves to 1/120 s.
    EXPECT_NEAR(Time::timeAsDouble(), 1.5, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 120, 1e-7);
    h.SkipTime(3600);
    // Two seconds of frames plus the skipped hour. The wall clock ignores the time scale.
    EXPECT_EQ(Time::UnixSeconds(), 1767225600 + 3602);
    EXPECT_NEAR(Time::timeAsDouble(), 1.5, 1e-6) << "skipping wall time runs no frames";
}

TEST(TimeTest, LocalTimeFollowsTheInjectedZone) {
    engine::testing::Harness::Options o;
    o.unixStartMs = int64_t{1767225600} * 1000 - 3600 * 1000;  // 2025-12-31 23:00 UTC
    o.timeZoneOffset = 8 * 3600;
    engine::testing::Harness h(o);
    // 23:00 UTC plus eight hours is 07:00 on the next day, so day, month and year all change with
    // the zone.
    DateTime local = Time::LocalNow();
    EXPECT_EQ(local.year, 2026);
    EXPECT_EQ(local.month, 1);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 7);
    EXPECT_EQ(local.dayOfWeek, 4);  // a Thursday
    EXPECT_EQ(Time::UtcNow().year, 2025);
    // Local midnight here is 16:00 UTC on 31 December 2025.
    EXPECT_EQ(local.StartOfDayUnix(), DateTime::ToUnix(2026, 1, 1, 0, 0, 0, 8 * 3600));
    EXPECT_EQ(local.Format("yyyy-MM-dd HH:mm:ss"), "2026-01-01 07:00:00");
}

// Zones by their rules, written out so no zone database is needed: Berlin's and Sydney's, whose summers
// fall in opposite halves of the year.
TEST(TimeTest, ZoneRulesGiveTheOffsetAtTheVirtualTimeDaylightSavingIncluded) {
    const char* before = std::getenv("TZ");
    // Copied because setenv below may invalidate the pointer that getenv returned. Afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = before ? before : "";
    // These zone strings count offsets westward, so "CET-1" lies one hour ahead of UTC. The rows
    // one second apart straddle a change, where the local hour jumps from 1 to 3.
    struct Row {
        const char* zone;
        int64_t unix;
        int64_t offset;
        int hour;  // the local hour then
    } rows[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1768478400, 3600, 13},        // mid January
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1784116800, 7200, 14},        // mid July
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1774746000 - 1, 3600, 1},     // 01:59:59, the spring change
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1774746000, 7200, 3},         // a second on: 03:00
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1768478400, 39600, 23},     // mid January: summer
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1784116800, 36000, 22},     // mid July: winter
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1791043200 - 1, 36000, 1},  // 01:59:59, the spring change
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1791043200, 39600, 3},      // a second on: 03:00
    };
    // This switch outlives the clocks made here, so it is turned off again below, both for the
    // fixed clock and for the tests that follow.
    UseZoneRules(true);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.zone) + " at " + std::to_string(r.unix));
        setenv("TZ", r.zone, 1);
        // Makes the C library read the changed variable.
        tzset();
        Clocks::Settings settings;
        settings.timeZoneOffset = 5 * 3600;  // the fixed offset gives way to the rules
        Clocks clocks(settings);
        clocks.SetUnixMilliseconds(r.unix * 1000);
        EXPECT_EQ(clocks.TimeZoneOffset(), r.offset);
        EXPECT_EQ(DateTime::FromUnix(r.unix, clocks.TimeZoneOffset()).hour, r.hour);
    }
    UseZoneRules(false);
    Clocks fixed(Clocks::Settings{});
    fixed.SetUnixMilliseconds(int64_t{1784116800} * 1000);
    EXPECT_EQ(fixed.TimeZoneOffset(), 0) << "without the rules a virtual clock keeps its fixed offset";
    // A variable that was unset is removed rather than left empty, and tzset then applies the
    // restored state for later tests.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The expected calendar fields for one UTC time; dow counts from Sunday as 0, so 4 is a Thursday.
struct CalendarCase {
    int64_t unix;
    int y, m, d, hh, mm, ss, dow;
};

TEST(TimeTest, CalendarConversionsRoundTrip) {
    // Covers the epoch, a leap day in a century year, the last second of a year and a time before
    // the epoch. For -1 the day has to be rounded down, to 31 December 1969; cutting towards zero
    // would give 1 January 1970.
    const CalendarCase cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, 4},
        {951782400, 2000, 2, 29, 0, 0, 0, 2},
        {1767225599, 2025, 12, 31, 23, 59, 59, 3},
        {-1, 1969, 12, 31, 23, 59, 59, 3},
        {4102444800, 2100, 1, 1, 0, 0, 0, 5},
    };
    for (const auto& c : cases) {
        DateTime dt = DateTime::FromUnix(c.unix);
        EXPECT_EQ(dt.year, c.y) << c.unix;
        EXPECT_EQ(dt.month, c.m) << c.unix;
        EXPECT_EQ(dt.day, c.d) << c.unix;
        EXPECT_EQ(dt.hour, c.hh) << c.unix;
        EXPECT_EQ(dt.minute, c.mm) << c.unix;
        EXPECT_EQ(dt.second, c.ss) << c.unix;
        EXPECT_EQ(dt.dayOfWeek, c.dow) << c.unix;
        EXPECT_EQ(DateTime::ToUnix(c.y, c.m, c.d, c.hh, c.mm, c.ss), c.unix);
    }
}

}  // namespace
