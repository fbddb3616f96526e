// The component lifecycle and the frame order.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/Probe.h"

using namespace engine;
using namespace enginetest;

namespace {

// Tests here read order from positions in the shared journal, where IndexOf gives the first
// occurrence, and read repetition from CountOf. SetUp empties the list before the test body makes
// its probes, so the indices and counts belong to one test.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    engine::testing::Harness h;
};

TEST_F(Lifecycle, SceneObjectsAllAwakeBeforeAnyStartAndStartBeforeUpdate) {
    h.world().RegisterScene("Three", [] {
        MakeProbe("a");
        MakeProbe("b");
        MakeProbe("c");
    });
    ASSERT_TRUE(h.LoadScene("Three"));
    h.Step();
    // OnEnable stands for the end of waking: the loop below checks that each object's Awake comes
    // before its own OnEnable, so the last OnEnable also lies after every Awake.
    int lastAwake = std::max({IndexOf("a.OnEnable"), IndexOf("b.OnEnable"), IndexOf("c.OnEnable")});
    int firstStart = std::min({IndexOf("a.Start"), IndexOf("b.Start"), IndexOf("c.Start")});
    // A Start that never ran has index -1 and would become the minimum, so this also proves that
    // all three were started.
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastAwake, firstStart);
    for (const char* t : {"a", "b", "c"}) {
        std::string s(t);
        EXPECT_LT(IndexOf(s + ".Awake"), IndexOf(s + ".OnEnable"));
        EXPECT_LT(IndexOf(s + ".Start"), IndexOf(s + ".Update")) << s;
        EXPECT_LT(IndexOf(s + ".Update"), IndexOf(s + ".LateUpdate")) << s;
    }
    // Updates run in creation order.
    EXPECT_LT(IndexOf("a.Update"), IndexOf("b.Update"));
    EXPECT_LT(IndexOf("b.Update"), IndexOf("c.Update"));
}

TEST_F(Lifecycle, ComponentMadeDuringUpdateStartsNextFrame) {
    // The done flag limits it to one probe, so the counts for "late" over both frames belong to a
    // single component.
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            MakeProbe("late");
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    h.Step();
    // Awake runs within the frame that creates the probe, while Start and Update wait for the
    // following one.
    EXPECT_EQ(CountOf("late.Awake"), 1);
    EXPECT_EQ(CountOf("late.Start"), 0);
    EXPECT_EQ(CountOf("late.Update"), 0);
    h.Step();
    EXPECT_EQ(CountOf("late.Start"), 1);
    EXPECT_EQ(CountOf("late.Update"), 1);
}

TEST_F(Lifecycle, InactiveObjectIsAwakenedWhenFirstActivated) {
    GameObject* go;
    {
        // Holds Awake back while the object is switched off and tagged. Otherwise the probe could
        // wake before the test has set up its sleeping state.
        World::DeferAwake defer;
        go = GameObject::Create("sleeper");
        go->SetActive(false);
        go->AddComponent<Probe>()->tag = "s";
    }
    // Waking the tree must pass over an inactive object, so Awake is still uncounted after a whole
    // frame.
    h.world().AwakeTree(go);
    h.Step();
    EXPECT_EQ(CountOf("s.Awake"), 0);
    go->SetActive(true);
    EXPECT_EQ(CountOf("s.Awake"), 1);
    EXPECT_EQ(CountOf("s.OnEnable"), 1);
    h.Step();
    EXPECT_EQ(CountOf("s.Start"), 1);
    go->SetActive(false);
    EXPECT_EQ(CountOf("s.OnDisable"), 1);
    h.Step();
    // The single Update comes from the frame run while the object was active; the frame after
    // SetActive(false) adds none.
    EXPECT_EQ(CountOf("s.Update"), 1) << "an inactive object gets no Update";
}

TEST_F(Lifecycle, ParentDeactivationReachesChildrenButKeepsTheirOwnFlag) {
    Probe* parent = MakeProbe("p");
    Probe* child = MakeProbe("c", parent->transform());
    child->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(false);
    // The one OnDisable comes from the child's own switch. Turning the parent off afterwards
    // changes nothing for a child that is already inactive, so no second call follows.
    EXPECT_EQ(CountOf("c.OnDisable"), 1);
    parent->gameObject()->SetActive(true);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_EQ(CountOf("c.OnEnable"), 1) << "a child switched off itself stays off";
    child->gameObject()->SetActive(true);
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
    // The first OnEnable dates from creation and the second from this switch, which takes effect
    // because the parent is active again.
    EXPECT_EQ(CountOf("c.OnEnable"), 2);
}

TEST_F(Lifecycle, DisablingABehaviourSkipsItsUpdateOnly) {
    Probe* p = MakeProbe("d");
    h.Step();
    p->SetEnabled(false);
    EXPECT_EQ(CountOf("d.OnDisable"), 1);
    h.Step();
    // Still the one Update from before disabling. Enabling again resumes the updates and does not
    // replay the missed frame.
    EXPECT_EQ(CountOf("d.Update"), 1);
    p->SetEnabled(true);
    EXPECT_EQ(CountOf("d.OnEnable"), 2);
    h.Step();
    EXPECT_EQ(CountOf("d.Update"), 2);
}

TEST_F(Lifecycle, EachTypeGetsTheStepsItHasEveryFrameWhateverItsNeighboursLack) {
    // The frame skips the steps a type does not have; the ones it has, itself or through a base, still run.
    struct Counts : Behaviour {
        int fixed = 0, update = 0, late = 0;
    };
    struct OnlyLate : Counts {
        void LateUpdate() override { ++late; }
    };
    struct OnlyUpdate : Counts {
        void Update() override { ++update; }
    };
    // Gets Update only through its base and adds FixedUpdate itself, so it covers a step that is
    // inherited as well as one that is its own.
    struct Inherits : OnlyUpdate {
        void FixedUpdate() override { ++fixed; }
    };
    auto* bare = GameObject::Create("bare")->AddComponent<Counts>();
    auto* late = GameObject::Create("late")->AddComponent<OnlyLate>();
    auto* update = GameObject::Create("update")->AddComponent<OnlyUpdate>();
    auto* both = GameObject::Create("both")->AddComponent<Inherits>();
    // The number of frames is measured rather than assumed, so the checks below do not depend on
    // how many frames RunFor fits into half a second.
    uint64_t before = h.world().frameCount();
    h.RunFor(0.5);
    int frames = static_cast<int>(h.world().frameCount() - before);
    EXPECT_EQ(bare->update + bare->late + bare->fixed, 0);
    EXPECT_EQ(late->late, frames) << "every frame, the first one after Start";
    EXPECT_EQ(late->update, 0);
    EXPECT_EQ(update->update, frames);
    EXPECT_EQ(both->update, frames);
    EXPECT_GE(both->fixed, 20) << "0.5 s holds 25 fixed steps, less the first frame's";
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRunsOnDestroyOnce) {
    struct Killer : Behaviour {
        Ref<Probe> target;
        bool seenAfterDestroy = false;
        void Update() override {
            // Once the flush has removed the victim the Ref reads as absent, so a later Update
            // does not reach through it.
            if (!target) return;
            Destroy(target->gameObject());
            seenAfterDestroy = static_cast<bool>(target);  // still usable until the flush
        }
    };
    Probe* victim = MakeProbe("v");
    auto* killer = GameObject::Create("k")->AddComponent<Killer>();
    // The raw pointer would dangle after the step; the Ref can still be asked whether the probe
    // exists.
    Ref<Probe> ref(victim);
    killer->target = ref;
    h.Step();
    EXPECT_TRUE(killer->seenAfterDestroy);
    EXPECT_FALSE(ref) << "a Ref reads absent after the flush";
    EXPECT_EQ(CountOf("v.OnDisable"), 1);
    EXPECT_EQ(CountOf("v.OnDestroy"), 1);
    EXPECT_LT(IndexOf("v.LateUpdate"), IndexOf("v.OnDestroy")) << "the object lived to the end of its frame";
}

TEST_F(Lifecycle, ChildrenAreDestroyedWithTheirParentChildrenFirst) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    Ref<Probe> childRef(child);
    // Only the parent is named. The child goes with it, and the Step below is needed because
    // Destroy waits for the end of the frame.
    Destroy(parent->gameObject());
    h.Step();
    EXPECT_FALSE(childRef);
    EXPECT_LT(IndexOf("child.OnDestroy"), IndexOf("parent.OnDestroy"));
}

TEST_F(Lifecycle, DestroyImmediateIsGoneAtOnce) {
    Probe* p = MakeProbe("now");
    Ref<Probe> ref(p);
    DestroyImmediate(p->gameObject());
    // No Step in between: the Ref is absent and OnDestroy has run by the time DestroyImmediate
    // returns.
    EXPECT_FALSE(ref);
    EXPECT_EQ(CountOf("now.OnDestroy"), 1);
}

TEST_F(Lifecycle, RefStaysAbsentWhenItsSlotIsReused) {
    auto* first = GameObject::Create("first");
    Ref<GameObject> stale(first);
    DestroyImmediate(first);
    auto* second = GameObject::Create("second");  // likely takes the same slot
    // These checks hold whether or not the slot is reused: the old Ref equals null, differs from a
    // Ref to the new object, and throws when used.
    EXPECT_FALSE(stale);
    EXPECT_TRUE(stale == nullptr);
    EXPECT_FALSE(stale == Ref<GameObject>(second));
    EXPECT_THROW((void)stale->name, MissingReferenceException);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Probe* bad = MakeProbe("bad");
    MakeProbe("good");
    // The failing probe was created first, so its exception comes before the good probe's Update
    // in the same frame, which must still run.
    bad->throwInUpdate = true;
    h.Step();
    EXPECT_EQ(CountOf("good.Update"), 1);
    EXPECT_EQ(CountOf("good.LateUpdate"), 1);
    EXPECT_TRUE(h.log().Contains("probe failure", LogLevel::Exception)) << h.log().Dump();
    h.Step();
    // Probe writes its "Update" entry before it throws, so this counts the attempts, one in each
    // of the two frames.
    EXPECT_EQ(CountOf("bad.Update"), 2) << "the failing component keeps being called";
}

TEST_F(Lifecycle, FixedStepsFollowTheAccumulatedTime) {
    // At 1/60 s per frame and 0.02 s per fixed step: 0,1,1,1,1,1 steps over six frames, 50 per second.
    MakeProbe("f");
    // A frame adds about 0.0167 s and a fixed step uses 0.02 s. The first frame falls short; the
    // second reaches 0.0333 s, runs one step and carries 0.0133 s over. By the sixth frame 0.1 s
    // has passed, which makes five steps.
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        int before = CountOf("f.FixedUpdate");
        h.Step();
        perFrame.push_back(CountOf("f.FixedUpdate") - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    h.RunFor(1.0);
    // Five steps from the six frames and 50 from the second that follows.
    EXPECT_EQ(CountOf("f.FixedUpdate"), 55);
}

TEST_F(Lifecycle, QuitDestroysEveryObjectPersistentOnesToo) {
    Probe* keep = MakeProbe("keep");
    DontDestroyOnLoad(keep->gameObject());
    MakeProbe("plain");
    h.Step();
    // No Step follows, so every OnDestroy has to run inside Quit itself, including that of the
    // object kept across scene loads.
    h.world().Quit();
    EXPECT_EQ(CountOf("keep.OnDestroy"), 1);
    EXPECT_EQ(CountOf("plain.OnDestroy"), 1);
    EXPECT_EQ(h.world().ObjectCount(), 0u);
}

}  // namespace
