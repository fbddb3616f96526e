// The returning-player mail: days away counted to local midnight on an injected clock, the thresholds of
// the first and later gifts, restoring and saving the mail list, and the order in which the gift is stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/mail/PlayerFlyBack.h"
#include "game-data/services/GameServices.h"
#include "tests/game-data/GameDataFixture.h"

namespace {

using namespace gamedatatest;
using Tessel::Security::PlayerPrefsAES;

// Eight hours in seconds. Day 5 at 00:30 local is still day 4, 16:30, in UTC, so a count that
// ended at UTC midnight would give 2 whole days where the table below expects 3.
constexpr int64_t kOffset = 8 * 3600;  // a time zone east of UTC, so local and UTC midnights differ

/// The mail list as the meta-game keeps it.
struct TestMailList : IMailList {
    std::vector<MailInfoPtr> mails;
    std::map<int, std::function<void()>> listeners;
    int next = 1;
    // The search compares the mail pointers, so adding the same mail twice keeps one entry and
    // raises no second change.
    void AddMail(const MailInfoPtr& info) override {
        if (std::find(mails.begin(), mails.end(), info) != mails.end()) return;
        mails.push_back(info);
        Changed();
    }
    // The mail is erased before the listeners run, so a listener that stores the list writes it
    // without that mail. A mail that isn't in the list changes nothing and calls nobody.
    void RemoveMail(const MailInfoPtr& info) override {
        auto it = std::find(mails.begin(), mails.end(), info);
        if (it == mails.end()) return;
        mails.erase(it);
        Changed();
    }
    const std::vector<MailInfoPtr>& GetMailList() const override { return mails; }
    int AddChangedListener(std::function<void()> fn) override {
        listeners[next] = std::move(fn);
        return next++;
    }
    void RemoveChangedListener(int id) override { listeners.erase(id); }
    void Changed() {
        // The listeners run from a copy because one of them may remove itself or add another while
        // it is called, which would disturb an iteration over the live map. A listener removed
        // during the round is still called once more.
        auto copy = listeners;
        for (auto& [id, fn] : copy) fn();
    }
};

struct TestRedPoint : IMailRedPoint {
    // The whole history is kept, not just the last state, so a test can tell "never called" from
    // "switched off".
    std::vector<bool> states;
    void SetRedPointState(bool active) override { states.push_back(active); }
};

/// Unix seconds of a local calendar moment in the test's time zone.
int64_t Local(int day, int hour, int minute = 0) {
    return engine::DateTime::ToUnix(2026, 1, day, hour, minute, 0, kOffset);
}
/// The stored form of a local moment: ticks of 100 ns since 0001-01-01, counted in local time.
int64_t Ticks(int64_t unix) {
    // The offset goes in before the scaling, so the number reads as the local clock and not as
    // UTC. The constant is the tick count at the Unix epoch.
    return (unix + kOffset) * 10'000'000 + 621'355'968'000'000'000;
}

// Both services point at members of this fixture and are registered before a test can open a map,
// so a component finds them when it starts. The destructor takes them out again while the members
// still exist, and clears what PlayerFlyBack remembers for a run, so the next test begins as a new
// run.
class FlyBack : public GameDataTest {
protected:
    FlyBack() {
        h.SetTimeZoneOffset(kOffset);
        GameServices::Register<IMailList>(&mails);
        GameServices::Register<IMailRedPoint>(&redPoint);
    }
    ~FlyBack() override {
        PlayerFlyBack::ResetRun();
        GameServices::Unregister<IMailList>(&mails);
        GameServices::Unregister<IMailRedPoint>(&redPoint);
    }
    /// Opens the map at `unix`: the component is created and starts.
    engine::GameObject* OpenMap(int64_t unix) {
        // The clock is set before the component exists, because the days away are worked out when
        // it starts, during the step.
        h.SetUnixSeconds(unix);
        engine::GameObject* map = engine::GameObject::Create("PlayerFlyBack");
        map->AddComponent<PlayerFlyBack>();
        h.Step();
        return map;
    }
    // The default tells a cache that was never written from a stored empty list, which reads "[]".
    std::string Cache() const { return engine::PlayerPrefs::GetString("MailCache", "<none>"); }

    TestMailList mails;
    TestRedPoint redPoint;
};

const char* const kGiftCache =
    "[[{\"RewardType\":0,\"Count\":2},{\"RewardType\":1,\"Count\":2},{\"RewardType\":2,\"Count\":2}]]";

// Days are whole 24-hour spans from the quit to the midnight that began the current local day.
// From day 1 at 20:00 to the start of day 5 is 3 days 4 hours, so 3; all of day 4 gives 2, even at
// 23:59.
TEST_F(FlyBack, DaysAwayCountToLocalMidnightAndTheThresholdsAreThreeThenSeven) {
    struct Row {
        const char* what;
        bool backOnce;
        int64_t back;
        bool gift;
    } rows[] = {
        {"day 4 morning: 2 days", false, Local(4, 10), false},
        {"day 4 just before midnight: 2 days", false, Local(4, 23, 59), false},
        {"day 5 just after midnight: 3 days", false, Local(5, 0, 30), true},
        {"after a gift, day 8: 6 days", true, Local(8, 12), false},
        {"after a gift, day 9: 7 days", true, Local(9, 8), true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        engine::PlayerPrefs::DeleteAll();
        // Each row stands for a new run of the game. Without the reset, what an earlier row did
        // would still count as done in this run.
        PlayerFlyBack::ResetRun();
        // Emptied directly and not through RemoveMail, so no listener hears of it and nothing is
        // written to the prefs just cleared.
        mails.mails.clear();
        // Left the map on the evening of day 1.
        PlayerPrefsAES::SetLong("LastQuitTime", Ticks(Local(1, 20)));
        PlayerPrefsAES::SetBool("alreadyBackOnce", r.backOnce);
        engine::GameObject* map = OpenMap(r.back);
        EXPECT_EQ(mails.mails.size(), r.gift ? 1u : 0u);
        EXPECT_EQ(PlayerPrefsAES::GetBool("alreadyBackOnce", false), r.backOnce || r.gift);
        if (r.gift) {
            EXPECT_EQ(Cache(), kGiftCache) << "the gift is stored as soon as it is given";
        }
        ASSERT_FALSE(redPoint.states.empty());
        EXPECT_EQ(redPoint.states.back(), r.gift);
        engine::DestroyImmediate(map);
    }
    EXPECT_EQ(
        PlayerFlyBack::DaysAway(Ticks(Local(1, 20)), engine::DateTime::FromUnix(Local(5, 0, 30), kOffset)),
        3);
}

// With no stored quit time there is no absence to measure. The red dot gets no call at all here,
// unlike the rows above without a gift, which end on an explicit false.
TEST_F(FlyBack, AFirstRunSendsNothingAndLeavesTheRedDotAlone) {
    OpenMap(Local(3, 9));
    EXPECT_TRUE(mails.mails.empty());
    EXPECT_TRUE(redPoint.states.empty());
}

TEST_F(FlyBack, StoredMailsAreRestoredOncePerRunAndShowTheRedDot) {
    // An item without a type reads as SingleBreaker and one without a count reads as 0. The plain
    // string is skipped, so three entries give two mails.
    engine::PlayerPrefs::SetString(
        "MailCache",
        "[[{\"RewardType\":3,\"Count\":1},{\"RewardType\":8,\"Count\":50},{\"Count\":4}],"
        "[{\"RewardType\":5,\"Count\":2},{\"RewardType\":6},{\"RewardType\":7,\"Count\":3}],"
        "\"not a mail\"]");
    // The return is on the day of the quit, so no gift is due and both mails can only come from
    // the store.
    PlayerPrefsAES::SetLong("LastQuitTime", Ticks(Local(2, 9)));
    engine::GameObject* map = OpenMap(Local(2, 18));
    ASSERT_EQ(mails.mails.size(), 2u);
    EXPECT_EQ(mails.mails[0]->itemInfos, (std::vector<ItemInfo>{{RewardType::RainbowBreaker, 1},
                                                                {RewardType::PlayCoin, 50},
                                                                {RewardType::SingleBreaker, 4}}));
    EXPECT_EQ(mails.mails[1]->itemInfos, (std::vector<ItemInfo>{{RewardType::BeginFiveMoves, 2},
                                                                {RewardType::BeginRainbow, 0},
                                                                {RewardType::BeginBombBreaker, 3}}));
    EXPECT_EQ(redPoint.states, (std::vector<bool>{true}));

    // The map is opened again in the same run: nothing is restored twice.
    engine::DestroyImmediate(map);
    OpenMap(Local(2, 19));
    EXPECT_EQ(mails.mails.size(), 2u);
}

TEST_F(FlyBack, TheListIsStoredWheneverItChanges) {
    engine::GameObject* map = OpenMap(Local(2, 9));
    auto mail = std::make_shared<MailInfo>();
    mail->itemInfos = {{RewardType::Coupon, 2}};
    mails.AddMail(mail);
    EXPECT_EQ(Cache(), "[[{\"RewardType\":9,\"Count\":2}]]");
    mails.RemoveMail(mail);
    EXPECT_EQ(Cache(), "[]") << "a claimed mail is gone from the store at once";
    engine::DestroyImmediate(map);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastQuitTime", 0), Ticks(Local(2, 9)))
        << "leaving the map stamps local ticks";
}

TEST_F(FlyBack, WithoutAMailListTheGiftWaitsAndNothingIsOverwritten) {
    GameServices::Unregister<IMailList>(&mails);
    engine::PlayerPrefs::SetString("MailCache", "[[{\"RewardType\":1,\"Count\":1}]]");
    PlayerPrefsAES::SetLong("LastQuitTime", Ticks(Local(1, 20)));
    // Seven days away is past the first threshold of 3, so a gift is due. The flag must stay
    // false, or the later threshold would apply although nothing was given.
    engine::GameObject* map = OpenMap(Local(9, 8));
    EXPECT_FALSE(PlayerPrefsAES::GetBool("alreadyBackOnce", false));
    EXPECT_TRUE(h.log().Contains("the returning-player gift waits", engine::LogLevel::Warning));
    engine::DestroyImmediate(map);
    EXPECT_EQ(Cache(), "[[{\"RewardType\":1,\"Count\":1}]]");
}

}  // namespace
