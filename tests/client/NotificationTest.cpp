// Local notifications: fire times on an injected zone, what reaches the host, and the desktop host's
// record that logs a notification when its time comes while the game runs.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;

// Carries a notification from a partly filled clock time to a fire time in milliseconds, then to
// the host's pending list, and last to the log line written once the game clock has passed it. At
// and Local share one date and one zone, so a test sets the present with the first and states the
// expected instant with the second. Count reads the names of the calls the host received, while
// host->notifications holds what is still pending. Tests that go through the client boot it first
// and set the clock afterwards.
constexpr int64_t kOffset = -5 * 3600;  // a zone west of UTC, so local and UTC dates differ in the evening

class NotificationTest : public ClientTest {
protected:
    /// Local 2026-03-10 at the given clock time.
    void At(int hour, int minute, int second) {
        h.SetTimeZoneOffset(kOffset);
        h.SetUnixSeconds(engine::DateTime::ToUnix(2026, 3, 10, hour, minute, second, kOffset));
    }
    static int64_t Local(int hour, int minute, int second) {
        return engine::DateTime::ToUnix(2026, 3, 10, hour, minute, second, kOffset) * 1000;
    }
    size_t Count(const std::string& name) const {
        return static_cast<size_t>(std::count(host->calls.begin(), host->calls.end(), name));
    }
};

TEST_F(NotificationTest, FireTimesFillUnsetFieldsFromToday) {
    struct Row {
        const char* what;
        NotificationTime time;
        int64_t expectMs;
    } rows[] = {
        {"all unset: this hour, minute 0, second 0", {}, Local(21, 0, 0)},
        {"hour only", {.Hour = 7}, Local(7, 0, 0)},
        {"a past time stays today", {.Hour = 1, .Minute = 2, .Second = 3}, Local(1, 2, 3)},
        {"seconds from now win over the clock",
         {.Hour = 3, .Minute = 4, .AddSecond = 3600},
         Local(22, 34, 56)},
        {"negative seconds from now", {.AddSecond = -60}, Local(21, 33, 56)},
        {"the last second of the day", {.Hour = 23, .Minute = 59, .Second = 59}, Local(23, 59, 59)},
    };
    // Rows are taken by non-const reference because ToTimeMillis writes the filled fields back
    // into the object it is called on.
    for (Row& r : rows) {
        // 21:34:56 five hours west of UTC is 02:34:56 UTC on 11 March, so a date taken from UTC
        // would put the rows a day late. Only an unset hour comes from the clock; an unset minute
        // or second becomes 0, which gives 21:00:00 for the first row.
        At(21, 34, 56);
        EXPECT_EQ(r.time.ToTimeMillis(), r.expectMs) << r.what;
    }
}

TEST_F(NotificationTest, FilledFieldsAreKeptSoALaterConversionUsesTheSameHour) {
    At(9, 30, 0);
    NotificationTime time;
    const int64_t first = time.ToTimeMillis();
    EXPECT_EQ(time.Hour, 9);
    EXPECT_EQ(time.Minute, 0);
    EXPECT_EQ(time.Second, 0);
    // Had the hour stayed unset, this second conversion would give 15:00:00 instead of 9:00:00.
    At(15, 0, 0);
    EXPECT_EQ(time.ToTimeMillis(), first);
}

TEST_F(NotificationTest, AClockTimeOutOfRangeSchedulesNothing) {
    Client* c = Boot();
    At(10, 0, 0);
    // Each row breaks one field: 24, 60 and 60 are the first values above their ranges, and -2 and
    // -3 lie below zero.
    const NotificationTime bad[] = {
        {.Hour = 24}, {.Hour = -2}, {.Hour = 5, .Minute = 60}, {.Hour = 5, .Second = 60}, {.Minute = -3}};
    for (NotificationTime t : bad) {
        EXPECT_THROW(NotificationTime(t).ToDateTime(), std::out_of_range);
        // The exception seen above must not leave Send: it logs the bad time and the host gets no
        // call.
        c->Notification().Send({"Title", "Message", t});
    }
    EXPECT_EQ(Count("localNotification"), 0u);
    EXPECT_TRUE(h.log().Contains("is not a clock time"));
}

TEST_F(NotificationTest, TheHostLogsANotificationWhenItsTimeComesWhileTheGameRuns) {
    Client* c = Boot();
    At(20, 0, 0);
    c->Notification().Send({"Lives are full", "Come back and play!", {.AddSecond = 2}});
    ASSERT_EQ(host->notifications.size(), 1u);
    EXPECT_EQ(host->notifications[0].fireMs, Local(20, 0, 2));
    EXPECT_FALSE(host->notifications[0].repeatDay);
    // Stops at 20:00:01.5, half a second early; the next second of running reaches 20:00:02.5 and
    // passes the fire time.
    h.RunFor(1.5);
    EXPECT_FALSE(h.log().Contains("[Notification] "));
    h.RunFor(1);
    EXPECT_TRUE(h.log().Contains("[Notification] Lives are full: Come back and play!"));
    EXPECT_TRUE(host->notifications.empty()) << "a one-time notification is gone once shown";
}

TEST_F(NotificationTest, ADailyNotificationComesBackTheNextDay) {
    Client* c = Boot();
    At(8, 59, 59);
    NotificationTime nine{.Hour = 9};
    c->Notification().Schedule("Daily", "Your gift is ready", nine, true);
    h.RunFor(1.1);
    ASSERT_EQ(host->notifications.size(), 1u);
    // The shown entry stays in the list with its time moved on by 86,400,000 ms, where a one-time
    // entry would be removed.
    EXPECT_EQ(host->notifications[0].fireMs, Local(9, 0, 0) + 24 * 3600 * 1000);
    EXPECT_TRUE(h.log().Contains("[Notification] Daily: Your gift is ready"));
}

TEST_F(NotificationTest, CleaningDropsThePendingNotifications) {
    Client* c = Boot();
    At(12, 0, 0);
    c->Notification().Send({"A", "a", {.AddSecond = 1}});
    c->Notification().Send({"B", "b", {.AddSecond = 2}});
    c->Notification().Clean();
    EXPECT_TRUE(host->notifications.empty());
    h.RunFor(3);
    EXPECT_FALSE(h.log().Contains("[Notification] "));
}

TEST_F(NotificationTest, PauseSchedulesTheDailyRemindersAndResumeClears) {
    Client* c = Boot();
    At(12, 0, 0);
    // Drops the calls made while booting, so the counts below cover the pause and resume alone.
    host->calls.clear();
    c->OnApplicationPause(true);
    EXPECT_EQ(Count("localNotification"), 0u) << "this game adds no daily reminder";
    c->OnApplicationPause(false);
    EXPECT_EQ(Count("cleanNotification"), 1u);

    auto reminder = std::make_shared<NotificationInfo>(NotificationInfo{"Hi", "Play today", {.Hour = 18}});
    // A copy with equal texts but its own address: AddRepeat tells records apart by identity, so
    // adding reminder twice keeps one entry and twin adds another.
    auto twin = std::make_shared<NotificationInfo>(*reminder);
    c->Notification().AddRepeat(reminder);
    c->Notification().AddRepeat(reminder);
    c->Notification().AddRepeat(twin);
    EXPECT_EQ(c->Notification().RepeatDayMessage.size(), 2u) << "one per record, equal texts or not";
    c->OnApplicationPause(true);
    EXPECT_EQ(Count("localNotification"), 2u);
    ASSERT_EQ(host->notifications.size(), 2u);
    EXPECT_TRUE(host->notifications[0].repeatDay);
    EXPECT_EQ(host->notifications[0].fireMs, Local(18, 0, 0));
}

}  // namespace
