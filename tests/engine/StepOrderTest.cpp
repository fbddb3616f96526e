// Which behaviours each step of the frame calls, and in what order, while game code enables, disables,
// starts, destroys, adds and moves behaviours in the middle of a pass.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/testing/Harness.h"
#include "tests/engine/Probe.h"

using namespace engine;
using namespace enginetest;

namespace {

/// Records every step it takes; a test hangs actions on a step of a given frame.
class Actor : public Behaviour {
public:
    using Action = std::function<void()>;
    // First half of each journal entry: tag "A" in Update gives "A.Update".
    std::string tag;
    std::map<std::string, Action> on;  // "Update@2": run in frame 2's Update, after the note

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Shared by all actors and set by the test before each step. It stays 0 while the actors are
    // made and started, so an action keyed "@1" cannot fire early.
    static int frame;

private:
    void Note(const std::string& step) {
        // The entry goes in before the action runs, so whatever the action causes is journalled
        // after it: A enabling B in Update reads "A.Update B.OnEnable".
        Journal().push_back(tag + "." + step);
        auto it = on.find(step + "@" + std::to_string(frame));
        if (it == on.end()) return;
        Action act = it->second;  // the action may destroy this actor, and its map with it
        act();
    }
};
int Actor::frame = 0;

/// A step-less behaviour on an object: the lists must keep it off every step.
class Quiet : public Behaviour {};

// Builds the object with Awake held back, then releases it by hand through AwakeTree. With a
// parent the actor joins that parent's tree, yet its place in the steps still comes from when it
// was made.
Actor* MakeActor(const std::string& tag, Transform* parent = nullptr, bool active = true) {
    Actor* a;
    GameObject* go;
    {
        World::DeferAwake defer;  // the tag is set before Awake
        go = GameObject::Create(tag, parent);
        a = go->AddComponent<Actor>();
        a->tag = tag;
    }
    // This has to come before AwakeTree. An object that is inactive by then gets no Awake until
    // something activates it, which the inactive-object case relies on.
    if (!active) go->SetActive(false);
    World::Current().AwakeTree(go);
    return a;
}

using Actors = std::map<std::string, Actor*>;

// One row of the table: a setup that builds actors and hangs actions, and the journal it must
// produce.
struct Case {
    const char* name;
    // Frames recorded after the starting frame; it equals the number of parts in the expected
    // text.
    int frames;
    /// Makes the actors (A, B, C in that order unless the case says otherwise) and hangs its actions.
    std::function<void(Actors&)> setup;
    /// Frames 1.. of the journal, each "entry entry ...", split by " | " (frame 0 makes and starts the
    /// actors).
    const char* expected;
};

// Joins entries with a space and frames with " | ", so {{"A.Update", "B.Update"}, {"A.Update"}}
// becomes "A.Update B.Update | A.Update". One string per case makes a failed comparison readable
// as a whole.
std::string Render(const std::vector<std::vector<std::string>>& frames) {
    std::string out;
    for (size_t f = 0; f < frames.size(); ++f) {
        if (f) out += " | ";
        for (size_t k = 0; k < frames[f].size(); ++k) out += (k ? " " : "") + frames[f][k];
    }
    return out;
}

// The array order is the creation order, and so the order in which the steps are expected to reach
// the actors.
void ThreeActors(Actors& a) {
    for (const char* tag : {"A", "B", "C"}) a[tag] = MakeActor(tag);
}

// An undisturbed frame of three started actors. It is a bare literal, so it joins with its
// neighbours in the table; text that follows it has to bring its own leading space.
#define FULL                                                                                          \
    "A.FixedUpdate B.FixedUpdate C.FixedUpdate A.Update B.Update C.Update A.LateUpdate B.LateUpdate " \
    "C.LateUpdate"

// The actions capture the actor map by reference and look tags up when they run, so they can reach
// actors made later. The map must therefore outlive the recorded frames.
const Case kCases[] = {
    {"a disabled behaviour enabled by an earlier one's Update starts the next frame", 2,
     [](Actors& a) {
         ThreeActors(a);
         // B is disabled before the starting frame and so has never started. Enabling it in frame
         // 1 gives OnEnable alone; Start comes in frame 2 after the fixed pass, which is why B
         // misses that FixedUpdate but takes Update.
         a["B"]->SetEnabled(false);
         a["A"]->on["Update@1"] = [&a] { a["B"]->SetEnabled(true); };
     },
     "A.FixedUpdate C.FixedUpdate A.Update B.OnEnable C.Update A.LateUpdate C.LateUpdate | "
     "A.FixedUpdate C.FixedUpdate B.Start A.Update B.Update C.Update A.LateUpdate B.LateUpdate C.LateUpdate"},
    {"disabled before its turn it is skipped; enabled again before its late turn it takes it", 2,
     [](Actors& a) {
         ThreeActors(a);
         // C started in frame 0, so coming back needs no new Start. It loses the Update whose turn
         // comes while it is off and takes LateUpdate, because A re-enables it before C's turn
         // there.
         a["A"]->on["Update@1"] = [&a] { a["C"]->SetEnabled(false); };
         a["A"]->on["LateUpdate@1"] = [&a] { a["C"]->SetEnabled(true); };
     },
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate A.Update C.OnDisable B.Update A.LateUpdate C.OnEnable "
     "B.LateUpdate C.LateUpdate | " FULL},
    {"enabled again after its turn has passed it waits for the next step", 2,
     [](Actors& a) {
         ThreeActors(a);
         a["C"]->on["FixedUpdate@1"] = [&a] { a["A"]->SetEnabled(false); };
         // C runs last, so A's Update turn is already over when it is enabled again. A gets no
         // catch-up call, and its next step is LateUpdate in the same frame.
         a["C"]->on["Update@1"] = [&a] { a["A"]->SetEnabled(true); };
     },
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate A.OnDisable B.Update C.Update A.OnEnable A.LateUpdate "
     "B.LateUpdate C.LateUpdate | " FULL},
    {"an inactive object activated during a frame starts in the next one and keeps creation order", 3,
     [](Actors& a) {
         a["A"] = MakeActor("A");
         // Made between A and C but inactive, so B has no Awake in frame 0. It still holds second
         // place, as the undisturbed third frame shows.
         a["B"] = MakeActor("B", nullptr, false);
         a["C"] = MakeActor("C");
         a["C"]->on["LateUpdate@1"] = [&a] { a["B"]->gameObject()->SetActive(true); };
         // B has just started in this frame and is switched off before its first Update turn.
         // Being switched on again in LateUpdate brings OnEnable and that step, but no second
         // Start.
         a["A"]->on["Update@2"] = [&a] { a["B"]->gameObject()->SetActive(false); };
         a["A"]->on["LateUpdate@2"] = [&a] { a["B"]->gameObject()->SetActive(true); };
     },
     "A.FixedUpdate C.FixedUpdate A.Update C.Update A.LateUpdate C.LateUpdate B.Awake B.OnEnable | "
     "A.FixedUpdate C.FixedUpdate B.Start A.Update B.OnDisable C.Update A.LateUpdate B.OnEnable B.LateUpdate "
     "C.LateUpdate | " FULL},
    {"a behaviour destroying its object in Update keeps the frame's later steps, then is gone", 2,
     [](Actors& a) {
         ThreeActors(a);
         // The destroy waits for the end of the frame: B still takes its LateUpdate, and OnDisable
         // and OnDestroy follow the last actor's.
         a["B"]->on["Update@1"] = [&a] { Destroy(a["B"]->gameObject()); };
     },
     FULL
     " B.OnDisable B.OnDestroy | A.FixedUpdate C.FixedUpdate A.Update C.Update A.LateUpdate C.LateUpdate"},
    {"a behaviour destroyed at once in its own step leaves the pass going on to the next", 2,
     [](Actors& a) {
         ThreeActors(a);
         // Here the teardown runs inside B's own Update, so the pass has to carry on to C although
         // the entry it stands on has gone. This is also what the copied action in Note is for.
         a["B"]->on["Update@1"] = [&a] { DestroyImmediate(a["B"]->gameObject()); };
         // This destroys the component and not its object, ahead of C's LateUpdate turn, so C
         // drops out of that pass too.
         a["A"]->on["LateUpdate@1"] = [&a] { DestroyImmediate(a["C"]); };
     },
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate A.Update B.Update B.OnDisable B.OnDestroy C.Update "
     "A.LateUpdate "
     "C.OnDisable C.OnDestroy | A.FixedUpdate A.Update A.LateUpdate"},
    {"behaviours added during a pass wake at once and take their steps from the next frame, last", 3,
     [](Actors& a) {
         ThreeActors(a);
         // D is a child of A but was made after C, so it runs after C: the hierarchy does not
         // decide the order.
         a["B"]->on["Update@1"] = [&a] { a["D"] = MakeActor("D", a["A"]->transform()); };
         a["C"]->on["Update@1"] = [&a] {
             a["E"] = MakeActor("E");
             // Hung in frame 1 on a Start that comes in frame 2, this makes F while starts are
             // being handed out. F wakes at once, but E.Start follows and F's own Start waits for
             // frame 3.
             a["D"]->on["Start@2"] = [&a] { a["F"] = MakeActor("F"); };
         };
     },
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate A.Update B.Update D.Awake D.OnEnable C.Update E.Awake "
     "E.OnEnable A.LateUpdate B.LateUpdate C.LateUpdate | "
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate D.Start F.Awake F.OnEnable E.Start A.Update B.Update "
     "C.Update "
     "D.Update E.Update A.LateUpdate B.LateUpdate C.LateUpdate D.LateUpdate E.LateUpdate | "
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate D.FixedUpdate E.FixedUpdate F.Start A.Update B.Update "
     "C.Update "
     "D.Update E.Update F.Update A.LateUpdate B.LateUpdate C.LateUpdate D.LateUpdate E.LateUpdate "
     "F.LateUpdate"},
    {"reordering and reparenting objects leaves the steps in creation order", 2,
     [](Actors& a) {
         ThreeActors(a);
         a["C"]->transform()->SetSiblingIndex(0);
         // Together with the move in LateUpdate this turns three roots into the chain B, C, A,
         // while both frames still run A, B, C.
         a["A"]->on["Update@1"] = [&a] { a["A"]->transform()->SetParent(a["C"]->transform()); };
         a["A"]->on["LateUpdate@1"] = [&a] { a["C"]->transform()->SetParent(a["B"]->transform()); };
     },
     FULL " | " FULL},
    {"a parent deactivated mid-pass takes its children's later steps away until it is back", 2,
     [](Actors& a) {
         a["A"] = MakeActor("A");
         a["B"] = MakeActor("B", a["A"]->transform());
         a["C"] = MakeActor("C", a["A"]->transform());
         a["D"] = MakeActor("D");
         // Puts a second behaviour without steps on the object being toggled; it must leave no
         // trace in the journal.
         a["A"]->gameObject()->AddComponent<Quiet>();
         // B switches off its own parent from inside its step. A has had its FixedUpdate and C has
         // not, so C loses that one, and all three lose Update.
         a["B"]->on["FixedUpdate@1"] = [&a] { a["A"]->gameObject()->SetActive(false); };
         // D lies outside A's tree, so it keeps running and can bring the tree back. The Update
         // turns of A, B and C are over by then, so they rejoin at LateUpdate.
         a["D"]->on["Update@1"] = [&a] { a["A"]->gameObject()->SetActive(true); };
     },
     "A.FixedUpdate B.FixedUpdate A.OnDisable B.OnDisable C.OnDisable D.FixedUpdate D.Update A.OnEnable "
     "B.OnEnable C.OnEnable A.LateUpdate B.LateUpdate C.LateUpdate D.LateUpdate | "
     "A.FixedUpdate B.FixedUpdate C.FixedUpdate D.FixedUpdate A.Update B.Update C.Update D.Update "
     "A.LateUpdate "
     "B.LateUpdate C.LateUpdate D.LateUpdate"},
};
#undef FULL

class StepOrder : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        Journal().clear();
        // The counter is static and still holds the last frame of the case before; left alone,
        // "@1" or "@2" actions could fire while the new actors start.
        Actor::frame = 0;
    }
    // A frame as long as the fixed step gives one FixedUpdate per frame, which the expected texts
    // count on.
    engine::testing::Harness h{engine::testing::Harness::Options{.frameStep = World::kFixedStep}};
};

TEST_P(StepOrder, EveryStepCallsWhatTheFullWalkWouldInCreationOrder) {
    const Case& c = GetParam();
    // Declared outside the frame loop because the hung actions hold a reference to it.
    Actors actors;
    c.setup(actors);
    h.Step();  // everything made so far starts
    // Drops the Awake, OnEnable and Start entries of frame 0, which the expected text leaves out.
    Journal().clear();
    std::vector<std::vector<std::string>> frames;
    for (int f = 1; f <= c.frames; ++f) {
        Actor::frame = f;
        h.Step();
        frames.push_back(Journal());
        Journal().clear();
    }
    EXPECT_EQ(Render(frames), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, StepOrder, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // Test names may not contain spaces or punctuation, so only letters and digits are kept. Names
    // are cut at 60 characters and could then coincide; the index added below keeps them distinct.
    for (const char* p = info.param.name; *p && name.size() < 60; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
});

TEST(StepCounts, ManyBehavioursSwitchedEveryFrameTakeExactlyTheStepsTheyQualifyFor) {
    // A crowd of behaviours toggled by a fixed pattern: each frame's calls are counted against what a
    // behaviour qualified for at its turn (enabled, active, started), so a list that misses or doubles an
    // entry shows.
    engine::testing::Harness h{engine::testing::Harness::Options{.frameStep = World::kFixedStep}};
    struct Counter : Behaviour {
        int updates = 0, lates = 0, fixed = 0;
        void FixedUpdate() override { ++fixed; }
        void Update() override { ++updates; }
        void LateUpdate() override { ++lates; }
    };
    constexpr int kCount = 60, kFrames = 40;
    std::vector<Counter*> all;
    for (int k = 0; k < kCount; ++k)
        all.push_back(GameObject::Create("c" + std::to_string(k))->AddComponent<Counter>());
    h.Step();  // all start
    std::vector<int> expected(kCount, 0);
    // The starting frame may already have counted steps, so the tally begins from zero after it.
    for (auto* c : all) c->updates = c->lates = c->fixed = 0;
    for (int f = 0; f < kFrames; ++f) {
        for (int k = 0; k < kCount; ++k) {
            // Between frames: switch a share off and on again by both means.
            bool enabled = (k * 7 + f * 3) % 5 != 0;
            // With k = 1 and f = 0, 7 % 5 = 2 and 11 % 7 = 4, so the behaviour is on by both means
            // and one step is expected. With k = 5, 35 % 5 = 0 disables it although 55 % 7 = 6
            // leaves its object active. The two patterns repeat every 5 and 7 frames, so within 35
            // of the 40 frames each behaviour meets all four combinations.
            bool active = (k * 11 + f) % 7 != 0;
            all[static_cast<size_t>(k)]->SetEnabled(enabled);
            all[static_cast<size_t>(k)]->gameObject()->SetActive(active);
            // Nothing switches during the step itself, so the state set here decides all three
            // calls of the coming frame.
            if (enabled && active) ++expected[static_cast<size_t>(k)];
        }
        h.Step();
    }
    for (int k = 0; k < kCount; ++k) {
        auto* c = all[static_cast<size_t>(k)];
        EXPECT_EQ(c->updates, expected[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(c->lates, expected[static_cast<size_t>(k)]) << k;
        // The fixed count can share the same expectation because each frame holds one fixed step.
        EXPECT_EQ(c->fixed, expected[static_cast<size_t>(k)]) << k;
    }
}

}  // namespace
