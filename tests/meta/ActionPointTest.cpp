// Action points: added and clamped, stored and announced, earned while the game was closed and on the
// virtual clock while it runs, and the five points of a level's first three-star result.

#include <gtest/gtest.h>

#include "client/Client.h"
#include "engine/core/GameObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/events/EventManager.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "meta/map/ActionPointManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;
using Tessel::Security::PlayerPrefsAES;

// Runs the points manager over values written to the encrypted preferences and moves the harness
// clock to see points return. Open writes the two stored keys and then adds the component, which
// reads them at once, so the tests can check the result without a frame. Changes go in through
// AddAP or through a saved level result, and come out as the current points, the stored keys and
// the change event.
class ActionPoints : public MetaTest {
protected:
    /// A manager over stored values: `points` now, the period started `ago` seconds before now.
    ActionPointManager* Open(int points, int64_t ago) {
        int64_t now = engine::Time::UnixSeconds();
        // Both keys must be written before AddComponent below; a manager that already exists would
        // not show them.
        PlayerPrefsAES::SetInt("CurrentActionPoint", points);
        PlayerPrefsAES::SetLong("LastAddAPTime", now - ago);
        return engine::GameObject::Create("ActionPointManager")->AddComponent<ActionPointManager>();
    }
};

TEST_F(ActionPoints, AddedPointsAreClampedStoredAndAnnounced) {
    GameClient::Client::Create()->Init(nullptr);
    h.Step();
    int announced = 0;
    EventManager::EventAPChange().Register(
        [&](GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) { ++announced; });
    // Without isLimit the result is held between 0 and 1000: 3 - 5 gives 0 and 998 + 10 gives
    // 1000. With it the ceiling is 30, yet a bar already above that is left as it is: 40 stays 40
    // for +1 and for -3.
    struct Row {
        int start;
        bool isLimit;
        int point;
        int result;
    } rows[] = {
        {28, false, 5, 33}, {3, false, -5, 0}, {998, false, 10, 1000}, {20, true, 5, 25},
        {28, true, 5, 30},  {40, true, 1, 40}, {40, true, -3, 40},     {31, false, -1, 30},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.start) + (r.isLimit ? " regen " : " add ") + std::to_string(r.point));
        // Ten seconds are far less than a period of 420 s, so opening adds nothing and the row
        // begins at exactly its start value.
        ActionPointManager* ap = Open(r.start, 10);
        int before = announced;
        // Called through the service and checked on the component, so the service must lead to
        // this row's manager. That is why each row destroys its own at the end.
        GameServices::ActionPoints().AddAP(r.isLimit, r.point, false);
        EXPECT_EQ(ap->CurrentAP(), r.result);
        EXPECT_EQ(ap->ChangeAP, r.result - r.start) << "the points really changed";
        EXPECT_EQ(PlayerPrefsAES::GetInt("CurrentActionPoint", -1), r.result);
        // One announcement per call, even where the points stay the same, as in the rows that
        // start at 40.
        EXPECT_EQ(announced, before + 1);
        engine::DestroyImmediate(ap->gameObject());
    }
}

TEST_F(ActionPoints, PointsComeBackWhileTheGameIsClosedAndWhileItRuns) {
    // Closed for 1000 s with 20 points: two whole periods.
    ActionPointManager* ap = Open(20, 1000);
    // 1000 s hold two periods of 420 s, and 1000 - 840 leaves 160 s of the third.
    EXPECT_EQ(ap->CurrentAP(), 22);
    EXPECT_EQ(ap->ModTime(), 160);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastAddAPTime", 0), engine::Time::UnixSeconds() - 160)
        << "the stored start moves on by whole periods, so the part of a period passed survives";
    // 420 - 160 = 260 s are missing. The run stops half a second short of that, and the next one
    // crosses it.
    h.RunFor(259.5);
    EXPECT_EQ(ap->CurrentAP(), 22);
    h.RunFor(1);
    EXPECT_EQ(ap->CurrentAP(), 23)
        << "the part of a period that had passed counts: the next point 260 s later";
    // Now 679.5 s after opening; the point after next is due at 260 + 420 = 680 s, so the
    // following 1.5 s bring it.
    h.RunFor(419);
    EXPECT_EQ(ap->CurrentAP(), 23);
    h.RunFor(1.5);
    EXPECT_EQ(ap->CurrentAP(), 24) << "then one every 420 s";
    engine::DestroyImmediate(ap->gameObject());

    // Above the cap nothing comes back; below it, the cap is the limit.
    EXPECT_EQ(Open(40, 86400)->CurrentAP(), 40);
    // A whole day holds 205 periods, but only the 5 points up to the cap are given.
    EXPECT_EQ(Open(25, 86400)->CurrentAP(), 30);
}

// Adds the component without Open, so nothing is stored: the manager has to choose the full 30
// points and stamp the present moment itself.
TEST_F(ActionPoints, AFirstStartHasAFullBar) {
    ActionPointManager* ap =
        engine::GameObject::Create("ActionPointManager")->AddComponent<ActionPointManager>();
    EXPECT_EQ(ap->CurrentAP(), 30);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastAddAPTime", 0), engine::Time::UnixSeconds());
    EXPECT_FALSE(ap->IsInfiniteAP());
    // Moves the clock away from the first stamp. Without this the check for the new stamp would
    // pass even if AddAP had written nothing.
    h.SkipTime(100);
    h.Step();
    ap->AddAP(false, -5, true);
    EXPECT_EQ(ap->CurrentAP(), 25);
    EXPECT_EQ(PlayerPrefsAES::GetLong("LastAddAPTime", 0), engine::Time::UnixSeconds())
        << "iscutfrom30 restamps";
}

TEST_F(ActionPoints, ALevelsFirstThreeStarResultGivesFivePoints) {
    BootGameData();
    ActionPointManager* ap = Open(10, 10);
    GameData::Ins()->SaveLevelStatistics(3, 900, 2);
    EXPECT_EQ(ap->CurrentAP(), 10);
    // The first result with three stars lifts 10 to 15. The later one brings a higher score but no
    // more points, since the reward belongs to the first time only.
    GameData::Ins()->SaveLevelStatistics(3, 1000, 3);
    EXPECT_EQ(ap->CurrentAP(), 15);
    GameData::Ins()->SaveLevelStatistics(3, 1100, 3);
    EXPECT_EQ(ap->CurrentAP(), 15);
}

}  // namespace
