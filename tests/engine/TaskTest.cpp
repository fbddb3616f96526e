// Stepwise tasks: start, waits, nesting, stopping, and their place in the frame.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/Probe.h"

using namespace engine;
using namespace enginetest;

namespace {

class Tasks : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    engine::testing::Harness h;
};

// Three stretches split by two waits: the first runs inside StartCoroutine, and the task ends in
// the second frame after it.
Coroutine Steps(Probe* p) {
    p->Note("step 1");
    co_await NextFrame();
    p->Note("step 2");
    co_await NextFrame();
    p->Note("step 3");
}

TEST_F(Tasks, RunsAtOnceToItsFirstWait) {
    Probe* p = MakeProbe("t");
    auto handle = p->StartCoroutine(Steps(p));
    EXPECT_TRUE(handle);
    EXPECT_EQ(CountOf("t.step 1"), 1);
    EXPECT_EQ(CountOf("t.step 2"), 0);
    h.Step();
    EXPECT_EQ(CountOf("t.step 2"), 1);
    h.Step();
    EXPECT_EQ(CountOf("t.step 3"), 1);
    // A finished task leaves the scheduler without being stopped.
    EXPECT_EQ(h.world().scheduler().Count(), 0u);
}

TEST_F(Tasks, NextFrameResumesAfterUpdateAndBeforeLateUpdate) {
    Probe* p = MakeProbe("o");
    // Lets the probe start first, so the frame under test is an ordinary one with both Update and
    // LateUpdate.
    h.Step();
    Journal().clear();
    p->StartCoroutine(Steps(p));
    h.Step();
    int update = IndexOf("o.Update"), step = IndexOf("o.step 2"), late = IndexOf("o.LateUpdate");
    EXPECT_LT(update, step);
    EXPECT_LT(step, late);
}

Coroutine Child(Probe* p) {
    p->Note("child begin");
    co_await WaitForSeconds(0.1f);
    p->Note("child end");
}

Coroutine Parent(Probe* p) {
    p->Note("parent begin");
    // Awaiting another coroutine runs it in place up to its first wait, so "child begin" is noted
    // before StartCoroutine returns. The parent goes on once the child has ended.
    co_await Child(p);
    p->Note("parent end");
}

TEST_F(Tasks, NestedTaskIsAwaitedToItsEnd) {
    Probe* p = MakeProbe("n");
    p->StartCoroutine(Parent(p));
    EXPECT_EQ(CountOf("n.child begin"), 1);
    // Half of the child's 0.1 s has passed here; the next run brings the total to 0.15 s, well
    // beyond it.
    h.RunFor(0.05);
    EXPECT_EQ(CountOf("n.parent end"), 0);
    h.RunFor(0.1);
    EXPECT_EQ(CountOf("n.child end"), 1);
    EXPECT_EQ(CountOf("n.parent end"), 1);
    EXPECT_LT(IndexOf("n.child end"), IndexOf("n.parent end"));
}

// Ticks once when started and once per frame after that, so the tick count tells how long a task
// has lived.
Coroutine Forever(Probe* p) {
    for (;;) {
        p->Note("tick");
        co_await NextFrame();
    }
}

TEST_F(Tasks, DeactivatingTheObjectStopsItsTasksDisablingTheComponentDoesNot) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    a->StartCoroutine(Forever(a));
    b->StartCoroutine(Forever(b));
    h.Step();
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    // The counts are taken after both switches, so the frames that follow are measured from here.
    int aBefore = CountOf("a.tick"), bBefore = CountOf("b.tick");
    h.Step(3);
    EXPECT_EQ(CountOf("a.tick"), aBefore + 3) << "a disabled component keeps its tasks";
    EXPECT_EQ(CountOf("b.tick"), bBefore) << "a deactivated object loses its tasks";
    b->gameObject()->SetActive(true);
    h.Step(2);
    EXPECT_EQ(CountOf("b.tick"), bBefore) << "reactivation does not restart them";
}

TEST_F(Tasks, StartOnAnInactiveObjectFailsWithALog) {
    Probe* p = MakeProbe("off");
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->StartCoroutine(Forever(p)));
    EXPECT_TRUE(h.log().Contains("inactive", LogLevel::Error));
    // Calling Forever only creates the coroutine; a refused start leaves its body unrun, so not
    // even the first tick appears.
    EXPECT_EQ(CountOf("off.tick"), 0);
}

TEST_F(Tasks, DestroyingTheOwnerStopsItsTasks) {
    Probe* p = MakeProbe("gone");
    p->StartCoroutine(Forever(p));
    Destroy(p->gameObject());
    h.Step(3);
    // One tick at the start, one in the frame of the Destroy (the object lives to its end), then none.
    EXPECT_EQ(CountOf("gone.tick"), 2);
    EXPECT_EQ(h.world().scheduler().Count(), 0u);
}

TEST_F(Tasks, StopByNameAndByHandleAndAll) {
    Probe* p = MakeProbe("s");
    // Three tasks run the same function, so only the name or the handle can tell them apart.
    p->StartCoroutine(Forever(p), "one");
    auto two = p->StartCoroutine(Forever(p), "two");
    p->StartCoroutine(Forever(p), "three");
    EXPECT_EQ(h.world().scheduler().CountOf(p), 3u);
    p->StopCoroutine("one");
    EXPECT_EQ(h.world().scheduler().CountOf(p), 2u);
    p->StopCoroutine(two);
    EXPECT_EQ(h.world().scheduler().CountOf(p), 1u);
    p->StopAllCoroutines();
    EXPECT_EQ(h.world().scheduler().CountOf(p), 0u);
}

// Each owner's stop and count reach only its own unfinished tasks, also once some ended by themselves.
TEST_F(Tasks, EachOwnerStopsAndCountsOnlyItsOwnTasks) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* idle = MakeProbe("idle");
    TaskScheduler& tasks = h.world().scheduler();
    a->StartCoroutine(Steps(a));
    a->StartCoroutine(Forever(a));
    b->StartCoroutine(Forever(b), "keep");
    EXPECT_EQ(tasks.CountOf(a), 2u);
    EXPECT_EQ(tasks.CountOf(b), 1u);
    EXPECT_EQ(tasks.CountOf(idle), 0u);
    // Steps needs two of these frames to finish. Forever is still running, which leaves a with one
    // task out of two.
    h.Step(3);
    EXPECT_EQ(CountOf("a.step 3"), 1);
    EXPECT_EQ(tasks.CountOf(a), 1u) << "a task that ended by itself no longer counts";
    // These calls must tolerate having nothing to do: idle owns no task, b has none called
    // "other", and the second stop on a finds its list already empty.
    idle->StopAllCoroutines();
    b->StopCoroutine("other");
    a->StopAllCoroutines();
    a->StopAllCoroutines();
    EXPECT_EQ(tasks.CountOf(a), 0u);
    EXPECT_EQ(tasks.CountOf(b), 1u);
    const int ticks = CountOf("b.tick");
    h.Step(2);
    EXPECT_EQ(CountOf("b.tick"), ticks + 2) << "the other owner's task runs on";
    a->StartCoroutine(Forever(a));
    EXPECT_EQ(tasks.CountOf(a), 1u) << "a new task after a stop counts again";
    // The two are b's "keep", untouched by all the stops, and the task a has just started.
    EXPECT_EQ(tasks.Count(), 2u);
}

TEST_F(Tasks, StartByRegisteredMethodName) {
    Probe* p = MakeProbe("m");
    EXPECT_TRUE(p->StartCoroutine("Wait", Value(0.5f)));
    EXPECT_EQ(CountOf("m.Wait begin"), 1);
    h.RunFor(0.5);
    EXPECT_EQ(CountOf("m.Wait end"), 1);
    // Ten seconds keeps this task pending, so the count of zero below comes from the stop. The
    // method name it was started by also serves as its task name.
    p->StartCoroutine("Wait", Value(10.0f));
    p->StopCoroutine("Wait");
    EXPECT_EQ(h.world().scheduler().CountOf(p), 0u);
    EXPECT_FALSE(p->StartCoroutine("Ping")) << "not a task method";
}

Coroutine StopSelf(Probe* p) {
    p->Note("before");
    // The stop arrives while this coroutine is running, still inside StartCoroutine. Destroying a
    // coroutine that is not suspended is undefined behaviour, so the stop can take effect no
    // earlier than the next wait.
    p->StopAllCoroutines();
    p->Note("rest of stretch");  // a task stopping its own owner finishes its current stretch
    co_await NextFrame();
    p->Note("never");
}

TEST_F(Tasks, ATaskStoppingItsOwnOwnerFinishesItsStretch) {
    Probe* p = MakeProbe("self");
    p->StartCoroutine(StopSelf(p));
    h.Step(2);
    EXPECT_EQ(CountOf("self.rest of stretch"), 1);
    EXPECT_EQ(CountOf("self.never"), 0);
}

// Waits before its first note, so starting it leaves nothing in the journal until the frame
// reaches its end.
Coroutine EndOfFrame(Probe* p) {
    co_await WaitForEndOfFrame();
    p->Note("end of frame");
}

TEST_F(Tasks, EndOfFrameWaitsRunAfterLateUpdateAndBeforeDestroys) {
    Probe* p = MakeProbe("e");
    Probe* victim = MakeProbe("victim");
    h.Step();
    Journal().clear();
    p->StartCoroutine(EndOfFrame(p));
    // The victim is due to go in the very frame in which the wait ends, which puts both in one
    // journal to compare.
    Destroy(victim->gameObject());
    h.Step();
    EXPECT_LT(IndexOf("e.LateUpdate"), IndexOf("e.end of frame"));
    EXPECT_LT(IndexOf("e.end of frame"), IndexOf("victim.OnDestroy"));
}

// Like EndOfFrame it waits first, so its note marks the moment of resumption.
Coroutine Fixed(Probe* p) {
    co_await WaitForFixedUpdate();
    p->Note("after fixed");
}

TEST_F(Tasks, FixedWaitResumesAfterTheNextFixedUpdate) {
    Probe* p = MakeProbe("fx");
    h.Step();  // frame 1 has no fixed step at 1/60
    Journal().clear();
    p->StartCoroutine(Fixed(p));
    h.Step();
    EXPECT_LT(IndexOf("fx.FixedUpdate"), IndexOf("fx.after fixed"));
    EXPECT_LT(IndexOf("fx.after fixed"), IndexOf("fx.Update"));
}

Coroutine GameWait(Probe* p) {
    co_await WaitForSeconds(0.5f);
    p->Note("game");
}
Coroutine RealWait(Probe* p) {
    co_await WaitForSecondsRealtime(0.5f);
    p->Note("real");
}

TEST_F(Tasks, TimeScaleZeroHoldsGameTimeWaitsButNotRealTimeWaits) {
    Probe* p = MakeProbe("ts");
    p->StartCoroutine(GameWait(p));
    p->StartCoroutine(RealWait(p));
    Time::SetTimeScale(0);
    // One second is twice either wait: real time passes and ends RealWait, while game time stands
    // still.
    h.RunFor(1.0);
    EXPECT_EQ(CountOf("ts.real"), 1);
    EXPECT_EQ(CountOf("ts.game"), 0);
    Time::SetTimeScale(1);
    // The game wait has its full 0.5 s left, which is 30 frames; 0.52 s leaves about one frame to
    // spare.
    h.RunFor(0.52);
    EXPECT_EQ(CountOf("ts.game"), 1);
}

// Writes to a vector owned by the caller, which must live as long as the task can still run.
Coroutine Metronome(Probe* p, std::vector<double>* at) {
    for (int i = 0; i < 30; ++i) {
        co_await WaitForSeconds(0.1f);
        at->push_back(Time::timeAsDouble());
    }
    (void)p;
}

TEST_F(Tasks, ChainedTimeWaitsCarryLeftoverTimeAndDoNotDrift) {
    // 0.1 s is 6 frames at 1/60: thirty waits must end at 3.0 s, not 30 frames late.
    engine::testing::Harness::Options o;
    Probe* p = MakeProbe("drift");
    std::vector<double> at;
    p->StartCoroutine(Metronome(p, &at));
    // Leaves three frames beyond 3.0 s. If each wait started afresh on the frame it woke in and
    // cost one extra, it would take 7 frames, and these 183 frames would hold 26 waits, not 30.
    h.RunFor(3.05);
    ASSERT_EQ(at.size(), 30u);
    EXPECT_NEAR(at.back(), 3.0, 1.0 / 60 + 1e-6);
}

TEST_F(Tasks, AWaitAndADelayedDestroyDueInTheSameFrameBothHappen) {
    struct Watcher : Behaviour {
        Ref<GameObject> other;
        bool sawOther = false;
        bool woke = false;
        Coroutine Watch() {
            co_await WaitForSeconds(0.5f);
            woke = true;
            // Samples the ref at the moment of waking, since by the time the test can look the
            // object is already gone.
            sawOther = static_cast<bool>(other);
        }
    };
    auto* watcher = GameObject::Create("watcher")->AddComponent<Watcher>();
    Probe* other = MakeProbe("doomed");
    watcher->other = Ref<GameObject>(other->gameObject());
    watcher->StartCoroutine(watcher->Watch());
    Destroy(other->gameObject(), 0.5f);
    int frames = 0;
    // Stops after the very frame in which the task woke, so the checks below speak of that frame.
    // The cap of 100 is well above the 30 frames needed and keeps a task that does not wake from
    // hanging the run.
    while (!watcher->woke && frames < 100) {
        h.Step();
        ++frames;
    }
    EXPECT_TRUE(watcher->woke);
    EXPECT_TRUE(watcher->sawOther) << "the task ran before the end-of-frame destroy";
    EXPECT_FALSE(watcher->other) << "and the destroy happened in that same frame";
}

TEST_F(Tasks, WaitUntilChecksAtOnceAndThenEveryFrame) {
    struct Gate : Behaviour {
        bool open = false;
        int passed = 0;
        Coroutine Run() {
            co_await WaitUntil([this] { return open; });
            ++passed;
            co_await WaitWhile([this] { return open; });
            ++passed;
        }
    };
    auto* g = GameObject::Create("gate")->AddComponent<Gate>();
    g->StartCoroutine(g->Run());
    h.Step(3);
    EXPECT_EQ(g->passed, 0);
    g->open = true;
    h.Step();
    // The second wait begins in the same frame and finds the gate open, so it holds: passed is 1
    // here and not 2.
    EXPECT_EQ(g->passed, 1);
    g->open = false;
    h.Step();
    EXPECT_EQ(g->passed, 2);
}

Coroutine Throws(Probe* p) {
    // Moves the throw out of StartCoroutine and into the frame, between Update and LateUpdate, so
    // the LateUpdate count shows that the frame carried on.
    co_await NextFrame();
    p->Note("about to throw");
    throw std::runtime_error("task failure");
}

TEST_F(Tasks, ExceptionInATaskIsLoggedAndTheFrameGoesOn) {
    Probe* p = MakeProbe("x");
    p->StartCoroutine(Throws(p), "Throws");
    h.Step();
    EXPECT_EQ(CountOf("x.LateUpdate"), 1);
    EXPECT_TRUE(h.log().Contains("task failure", LogLevel::Exception));
    EXPECT_EQ(h.world().scheduler().Count(), 0u);
}

TEST_F(Tasks, WaitForTaskEndsWhenTheOtherEndsOrIsStopped) {
    struct Waiter : Behaviour {
        // Must be set before Run starts, as the wait reads it in its first stretch.
        CoroutineHandle other;
        bool done = false;
        Coroutine Run() {
            co_await WaitForTask(other);
            done = true;
        }
    };
    Probe* p = MakeProbe("w");
    auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
    w->other = p->StartCoroutine(Forever(p));
    w->StartCoroutine(w->Run());
    h.Step(2);
    EXPECT_FALSE(w->done);
    // The handle is kept by the waiter, but the task belongs to p, so p has to stop it. The waiter
    // learns of it in the next frame.
    p->StopCoroutine(w->other);
    h.Step();
    EXPECT_TRUE(w->done);
}

}  // namespace
