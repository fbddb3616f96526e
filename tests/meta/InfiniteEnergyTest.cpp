// Action points across restarts: the part of a period already passed survives a restart, infinite-energy
// periods stack and keep their end when the game restarts (old saves rebuild from the run's start), the end
// of a run is announced with the flag off, and a spend from the cap restarts the period for good.

#include <gtest/gtest.h>

#include "client/Client.h"
#include "engine/core/GameObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/events/EventManager.h"
#include "meta/map/ActionPointManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;
using Tessel::Security::PlayerPrefsAES;

class Energy : public MetaTest {
protected:
    Energy() {
        GameClient::Client::Create()->Init(nullptr);
        h.Step();
    }
    /// A new manager over what is stored, as the next start of the game makes one.
    ActionPointManager* Start() {
        if (ActionPointManager* old = ActionPointManager::Ins()) engine::DestroyImmediate(old->gameObject());
        return engine::GameObject::Create("ActionPointManager")->AddComponent<ActionPointManager>();
    }
    /// Closes the game for `seconds` and starts it again.
    ActionPointManager* Restart(double seconds) {
        if (ActionPointManager* old = ActionPointManager::Ins()) engine::DestroyImmediate(old->gameObject());
        h.SkipTime(seconds);
        return Start();
    }
    int64_t Now() const { return engine::Time::UnixSeconds(); }
};

TEST_F(Energy, ThePartOfAPeriodPassedSurvivesARestartBelowTheCap) {
    PlayerPrefsAES::SetInt("CurrentActionPoint", 20);
    PlayerPrefsAES::SetLong("LastAddAPTime", Now() - 1000);
    const int64_t closedAt = Now() - 1000;
    ActionPointManager* ap = Start();
    EXPECT_EQ(ap->CurrentAP(), 22);
    EXPECT_EQ(ap->ModTime(), 160);
    EXPECT_EQ(ap->RemainTime(), 260) << "the countdown agrees with the ticker";
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastAddAPTime", 0), closedAt + 840) << "old start plus whole periods";

    // Closed again 100 s later: the next point still comes 260 s after the first start.
    ap = Restart(100);
    EXPECT_EQ(ap->CurrentAP(), 22);
    EXPECT_EQ(ap->RemainTime(), 160);
    h.RunFor(160.5);
    EXPECT_EQ(ap->CurrentAP(), 23);
    EXPECT_EQ(ap->RemainTime(), 420);

    // A catch-up that reaches the cap starts the period at that moment.
    ap = Restart(420 * 9 + 50);
    EXPECT_EQ(ap->CurrentAP(), 30);
    EXPECT_EQ(ap->RemainTime(), 420);
}

TEST_F(Energy, ASpendFromTheCapRestartsThePeriodAndARestartKeepsIt) {
    struct Row {
        int before;
        bool cut;
        int afterRestart;  // points after a restart 200 s later
        int64_t remain;    // seconds to the next point then
    } rows[] = {{34, true, 29, 220}, {30, true, 25, 220}, {35, false, 30, -80}, {29, false, 25, 340}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        PlayerPrefsAES::SetInt("CurrentActionPoint", r.before);
        PlayerPrefsAES::SetLong("LastAddAPTime", Now() - 300);
        ActionPointManager* ap = Start();
        ap->AddAP(false, -5, r.cut);
        EXPECT_EQ(ap->CurrentAP(), r.before - 5);
        EXPECT_EQ(ap->ModTime(), r.cut ? 0 : 300);
        ap = Restart(200);
        EXPECT_EQ(ap->CurrentAP(), r.afterRestart);
        EXPECT_EQ(ap->RemainTime(), r.remain) << "the period start as stored";
        engine::DestroyImmediate(ap->gameObject());
    }
}

TEST_F(Energy, InfinitePeriodsStackAndKeepTheirEndAcrossRestarts) {
    struct Row {
        const char* what;
        double restartAfter;  // seconds after the second period was added (at T + 100)
        int overlay;          // whole periods left as last stored: 0 once the game ticked below 1800 s left
        bool oldSave;         // the stored end is missing, as in saves before it
        bool running;
        int64_t left;
    } rows[] = {
        {"soon after", 50, 1, false, true, 3450},
        {"past the first period", 1800, 1, false, true, 1700},
        {"past the first period, ticked below it", 1800, 0, false, true, 1700},
        {"after the end", 3500, 0, false, false, 0},
        {"old save soon after", 50, 1, true, true, 3450},
        {"old save past the first period", 1800, 1, true, true, 1700},
        {"old save ticked below one period", 1800, 0, true, false, 0},
    };
    const int64_t base = Now();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Runs of 1800 s bought at T and T + 100, as the worked example stores them.
        const int64_t t = base - 100;
        PlayerPrefsAES::SetLong("LastUseInfiniteAP", t);
        PlayerPrefsAES::SetInt(Configure::OVERLAY_TIME, r.overlay);
        PlayerPrefsAES::SetLong("InfiniteAPEnd", r.oldSave ? 0 : t + 3600);
        h.SetUnixSeconds(base + static_cast<int64_t>(r.restartAfter));
        ActionPointManager* ap = Start();
        EXPECT_EQ(ap->IsInfiniteAP(), r.running);
        EXPECT_EQ(ap->RemainInfiniteTime, r.left);
        engine::DestroyImmediate(ap->gameObject());
    }
}

TEST_F(Energy, TwoPeriodsOneHundredSecondsApartTickDownAndTheEndIsAnnounced) {
    ActionPointManager* ap = Start();
    std::vector<bool> changes;  // the flag at each EventInfiniteChange
    EventManager::EventInfiniteChange().Register(
        [&](GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
            changes.push_back(ActionPointManager::Ins()->IsInfiniteAP());
        });
    ap->SetIsInfiniteAP(true);
    h.RunFor(100);
    ap->SetIsInfiniteAP(true);
    EXPECT_EQ(ap->RemainInfiniteTime, 3500);
    EXPECT_EQ(ap->overlaytime, 1);
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::OVERLAY_TIME, -1), 1);
    h.RunFor(1701);
    EXPECT_EQ(ap->RemainInfiniteTime, 1799);
    EXPECT_EQ(PlayerPrefsAES::GetInt(Configure::OVERLAY_TIME, -1), 0) << "stored as soon as it changes";
    ap = Restart(50);
    EXPECT_EQ(ap->RemainInfiniteTime, 1749) << "the stored end, though the start and one period are past";
    changes.clear();
    h.RunFor(1749.5);
    EXPECT_FALSE(ap->IsInfiniteAP());
    ASSERT_GE(changes.size(), 2u);
    EXPECT_TRUE(changes[changes.size() - 2]) << "the last tick with the flag on, at 0 s left";
    EXPECT_FALSE(changes.back()) << "then one more with the flag off";
    const size_t seen = changes.size();
    const int points = ap->CurrentAP();
    ap->AddAP(false, -10, false);
    h.RunFor(421);
    EXPECT_EQ(changes.size(), seen) << "no ticks of a run that ended";
    EXPECT_EQ(ap->CurrentAP(), points - 10 + 1) << "the ticker goes on regenerating";
}

}  // namespace
