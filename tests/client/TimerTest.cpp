// The shared scheduler on the virtual clock: delays (none, negative, positive, held by a time scale of 0),
// repeats until stopped, end-of-frame calls, waiting for the boot menu's dialogs to close, stopping, and the
// timer's object made again after it went (a restart of the game).

#include <gtest/gtest.h>

#include <vector>

#include "client/ModMenu.h"
#include "client/services/Timer.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

using UI::Timer;

// Each test arms tasks through Timer's static calls, moves the virtual clock with h.Step or
// h.RunFor, and compares the game time or frame in which the callback ran. The dialog tests first
// put a ModMenu in the scene, because Timer judges open dialogs by that menu's page stack.
// Callbacks write into locals captured by reference, so a task must have run or been stopped
// before its locals go out of scope and the clock moves on.
class TimerTest : public ClientTest {
protected:
    ~TimerTest() override { engine::Time::SetTimeScale(1); }

    /// Game seconds since the test started.
    static double Now() { return engine::Time::timeAsDouble(); }

    // The menu sits on a bare object, and creating it is enough for Timer to find it; before this
    // call Timer::IsDialogShowed sees no boot menu.
    GameClient::ModMenu* Menu() {
        return engine::GameObject::Create("ModMenu")->AddComponent<GameClient::ModMenu>();
    }
    // One empty object is enough, since the tests only count groups and never look inside them. A
    // failed parse dumps the log and returns an empty pointer, so callers assert the result before
    // stacking it.
    std::shared_ptr<engine::Template> Dialog() {
        auto dialog = engine::Template::Parse(R"({"format": 1, "objects": [{"name": "Dialog"}]})",
                                              "Dialog.prefab.json", {});
        EXPECT_TRUE(dialog) << h.log().Dump();
        return dialog;
    }
};

// A delay of zero or less runs the callback inside Schedule and returns an empty handle, as there
// is nothing left to stop. Times may be off by one frame: a delay of 0.5 passes between about
// 0.483 and 0.517 s.
TEST_F(TimerTest, ScheduleRunsOnceAfterItsDelayOrAtOnceWithoutOne) {
    struct Row {
        float delay;
        bool atOnce;
        double due;
    } rows[] = {{-1, true, 0}, {0, true, 0}, {0.5f, false, 0.5}, {2, false, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.delay);
        const double start = Now();
        std::vector<double> runs;
        engine::CoroutineHandle handle = Timer::Schedule([&] { runs.push_back(Now() - start); }, r.delay);
        EXPECT_EQ(runs.size(), r.atOnce ? 1u : 0u) << "before Schedule returned";
        EXPECT_EQ(static_cast<bool>(handle), !r.atOnce);
        // The extra second would reveal a task that ran again.
        h.RunFor(r.due + 1);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_NEAR(runs[0], r.due, 1.0 / 60 + 1e-6);
    }
}

// The three held seconds must not count towards the delay, so the task still needs its full second
// afterwards; 1.05 leaves about three frames of margin.
TEST_F(TimerTest, DelaysCountGameTimeAndHoldWhileTheTimeScaleIsZero) {
    int runs = 0;
    Timer::Schedule([&] { ++runs; }, 1);
    engine::Time::SetTimeScale(0);
    h.RunFor(3);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    h.RunFor(1.05);
    EXPECT_EQ(runs, 1);
}

// The first run comes after a whole period, so 6.5 s hold runs near 2, 4 and 6. The tolerance is
// one frame for the third run too, so lateness must not add up over the periods.
TEST_F(TimerTest, LoopTaskRepeatsEveryPeriodUntilStopped) {
    std::vector<double> runs;
    const double start = Now();
    engine::CoroutineHandle loop = Timer::LoopTask([&] { runs.push_back(Now() - start); }, 2);
    h.RunFor(6.5);
    ASSERT_EQ(runs.size(), 3u);
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_NEAR(runs[i], 2.0 * (i + 1), 1.0 / 60 + 1e-6);
    Timer::Stop(loop);
    h.RunFor(5);
    EXPECT_EQ(runs.size(), 3u);
}

TEST_F(TimerTest, EndOfFrameRunsInTheSameFrameAfterItWasDrawn) {
    h.Step();
    const int frame = engine::Time::frameCount();
    int ranIn = -1;
    Timer::EndOfFrame([&] { ranIn = engine::Time::frameCount(); });
    EXPECT_EQ(ranIn, -1);
    h.Step();
    EXPECT_EQ(ranIn, frame + 1) << "the frame after the call is the first to reach its end";
}

// The third row allows half a second between the closing and the run, so the task need not notice
// it in the same frame. In the fourth the dialog is gone at 0.3 s, inside the wait, so the wait
// alone decides.
TEST_F(TimerTest, WaitShowDialogWaitsAFrameItsDelayAndThenForTheDialogToClose) {
    GameClient::ModMenu* menu = Menu();
    auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    struct Row {
        const char* what;
        float wait;
        double dialogClosesAt;  // < 0: no dialog
        double earliest, latest;
    } rows[] = {
        {"no dialog, no wait: the next frame", 0, -1, 1.0 / 60, 1.0 / 60},
        {"no dialog, a wait of 1 s", 1, -1, 1, 1 + 2.0 / 60},
        {"a dialog closing at 1.2 s", 0, 1.2, 1.2, 1.7},
        {"a dialog closing at 0.3 s after a wait of 1 s", 1, 0.3, 1, 1 + 2.0 / 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        while (menu->TopGroup()) menu->Back(true);
        // On the emptied stack the first Overlay makes the page itself; only the second one below
        // counts as a dialog.
        menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
        if (r.dialogClosesAt >= 0) menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
        const double start = Now();
        // A run sets a value of zero or more, so -1 means "not yet" and also fails the lower bound
        // if the task never runs.
        double ranAt = -1;
        Timer::WaitShowDialog([&] { ranAt = Now() - start; }, r.wait);
        EXPECT_LT(ranAt, 0) << "never at once";
        if (r.dialogClosesAt >= 0) {
            h.RunFor(r.dialogClosesAt);
            EXPECT_LT(ranAt, 0) << "not while the dialog is open";
            menu->Back(true);
        }
        h.RunFor(3);
        EXPECT_GE(ranAt, r.earliest - 1e-6);
        EXPECT_LE(ranAt, r.latest + 1e-6);
    }
}

TEST_F(TimerTest, IsDialogShowedCountsTheGroupsOfTheBootMenusTopPage) {
    EXPECT_FALSE(Timer::IsDialogShowed()) << "no boot menu";
    GameClient::ModMenu* menu = Menu();
    EXPECT_FALSE(Timer::IsDialogShowed()) << "an empty stack";
    auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
    EXPECT_FALSE(Timer::IsDialogShowed()) << "the page alone";
    menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
    EXPECT_TRUE(Timer::IsDialogShowed()) << "a dialog over the page";
    menu->UIStack::Cover(TesselUI::UITemplates{dialog});
    EXPECT_FALSE(Timer::IsDialogShowed()) << "a new page covers it";
    menu->Back(true);
    EXPECT_TRUE(Timer::IsDialogShowed());
}

// The single run belongs to the first task; the second is stopped before its 0.1 s are over.
TEST_F(TimerTest, StopTakesAbsentAndEndedHandles) {
    int runs = 0;
    Timer::Stop({});
    engine::CoroutineHandle once = Timer::Schedule([&] { ++runs; }, 0.1f);
    h.RunFor(0.5);
    Timer::Stop(once);
    engine::CoroutineHandle stopped = Timer::Schedule([&] { ++runs; }, 0.1f);
    Timer::Stop(stopped);
    Timer::Stop(stopped);
    h.RunFor(0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, TheTimerObjectIsPersistentAndMadeAgainOnceItIsGone) {
    Timer* first = Timer::Ins();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, Timer::kObjectName);
    EXPECT_TRUE(first->gameObject()->IsPersistent());
    EXPECT_EQ(Timer::Ins(), first) << "one object while it lives";
    int lost = 0;
    engine::CoroutineHandle old = Timer::Schedule([&] { ++lost; }, 1);
    engine::Destroy(first->gameObject());
    h.Step();
    int runs = 0;
    Timer::Schedule([&] { ++runs; }, 0.5f);
    // The old handle belongs to the destroyed object, and stopping it must not touch the task on
    // the new one.
    Timer::Stop(old);
    // Runs past the lost task's due time of 1 s as well, so that its absence is really tested.
    h.RunFor(1.5);
    EXPECT_EQ(runs, 1) << "a new timer object runs the new task";
    EXPECT_EQ(lost, 0) << "tasks go with their object";
    EXPECT_NE(engine::GameObject::Find(Timer::kObjectName), nullptr);
}

}  // namespace
}  // namespace clienttest
