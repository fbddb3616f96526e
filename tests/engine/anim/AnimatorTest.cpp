// The animator on the virtual clock: the default state on enable, transitions on triggers, bools and exit
// time, Play, normalised time, speed, and the tracks it drives.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/testing/Harness.h"
#include "tests/engine/tween/TweenFixtures.h"

using namespace engine;
using namespace tweentest;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The first frame at which the given time has been reached: 0.29 s is 17.4 frames, so 18. The
// small subtraction keeps a whole number such as 0.5 s = 30 from being rounded up to 31 by
// floating-point noise, and the result is at least 1.
int FrameAt(double seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
}

// A popup: "Open" scales up in 0.29 s (not a whole number of frames) and then idles; "Close" fades the panel
// out in 0.2 s and hides the title; "Pulse" loops; a trigger or a bool moves between them.
const char* kPopup = R"({
  "parameters": [ {"name": "Close", "type": "trigger"}, {"name": "Pressed", "type": "trigger"},
                  {"name": "Busy", "type": "bool"} ],
  "defaultState": "Open",
  "states": [
    { "name": "Idle", "clip": { "length": 1, "loop": true, "tracks": [] },
      "transitions": [ {"to": "Close", "when": [ {"trigger": "Close"} ]},
                       {"to": "Pulse", "when": [ {"bool": "Busy", "is": true} ]} ] },
    { "name": "Open",
      "clip": { "tracks": [ { "property": "scale", "keys": [ [0, 0, 0, 1], [0.29, 1, 1, 1] ] } ] },
      "transitions": [ {"to": "Idle", "exitTime": 1}, {"to": "Close", "when": [ {"trigger": "Close"} ]} ] },
    { "name": "Close", "speed": 2,
      "clip": { "length": 0.4, "tracks": [
        { "path": "Panel", "property": "alpha", "keys": [ [0, 1], [0.4, 0] ] },
        { "path": "Panel/Title", "property": "active", "keys": [ [0, 1], [0.2, 0] ] },
        { "path": "Panel", "property": "color", "interpolation": "step",
          "keys": [ [0, 1, 1, 1, 1], [0.2, 1, 0, 0, 1] ] } ] } },
    { "name": "Pulse", "clip": { "length": 0.5, "loop": true, "tracks": [
        { "property": "position", "keys": [ [0, 0, 0, 0], [0.25, 0, 10, 0], [0.5, 0, 0, 0] ] },
        { "property": "rotation", "keys": [ [0, 0, 0, 0], [0.5, 0, 0, 90] ] } ] },
      "transitions": [ {"to": "Idle", "when": [ {"bool": "Busy", "is": false} ]} ] }
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTypes();
        RegisterFixtures();
        std::string error;
        controller = AnimatorController::FromJson(kPopup, error);
        // A fatal failure in SetUp skips the test body, so no test runs on a null controller.
        ASSERT_TRUE(controller) << error;
    }

    /// A popup object with a panel (group and graphic) and a title under it; the animator starts disabled
    /// when asked, so a test can enable it.
    Animator* MakePopup(bool enabled = true) {
        GameObject* root = GameObject::Create("popup");
        GameObject* panel = GameObject::Create("Panel", root->transform());
        panel->AddComponent<FakeGroup>();
        panel->AddComponent<FakeGraphic>();
        GameObject::Create("Title", panel->transform());
        auto* animator = root->AddComponent<Animator>();
        // A component added to an active object is enabled at once, before it has a controller.
        // Switching it off and on around the assignment lets the enable find the controller and
        // enter the default state.
        animator->SetEnabled(false);
        animator->controller = controller;
        if (enabled) animator->SetEnabled(true);
        return animator;
    }
    // Resolves a path below the popup by name, so a test should have one popup alive at a time.
    GameObject* Part(const std::string& path) { return GameObject::Find("popup/" + path); }

    engine::testing::Harness h;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, EnablingEntersTheDefaultStateAndAppliesItsFirstPose) {
    Animator* a = MakePopup(false);
    EXPECT_EQ(a->GetCurrentStateName(), "") << "nothing before it is enabled";
    a->SetEnabled(true);
    EXPECT_EQ(a->GetCurrentStateName(), "Open");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // The values of Open's first scale key, in place before any frame has run.
    EXPECT_EQ(a->transform()->localScale(), (Vector3{0, 0, 1})) << "no frame at the wrong size";
    EXPECT_EQ(a->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, ClipPlaysOnGameTimeAndExitTimeMovesOnWithTheTimeLeftOver) {
    Animator* a = MakePopup();
    h.Step(9);
    EXPECT_NEAR(a->transform()->localScale().x, 9 * kFrame / 0.29, 1e-4);
    EXPECT_NEAR(a->normalizedTime(), 9 * kFrame / 0.29, 1e-4);
    // Nine frames have run and eight more make 17, or 0.283 s, just short of the clip's 0.29 s.
    // The single step after that is frame 18, which crosses it.
    h.Step(FrameAt(0.29) - 9 - 1);
    EXPECT_EQ(a->GetCurrentStateName(), "Open");
    h.Step();
    EXPECT_EQ(a->GetCurrentStateName(), "Idle") << "exit time 1 reached";
    EXPECT_EQ(a->transform()->localScale(), (Vector3{1, 1, 1})) << "the clip ends on its last key";
    // Open ended at 0.29 s inside frame 18 (0.3 s): Idle's one-second loop began with 0.01 s already run.
    h.Step(60);
    EXPECT_NEAR(a->normalizedTime(), 1.01f, 1e-4) << "the whole part counts finished plays";
    h.Step(30);
    // By now 108 frames, or 1.8 s, have run since the enable; less Open's 0.29 s that leaves 1.51
    // plays of the one-second clip.
    EXPECT_NEAR(a->normalizedTime(), 1.51f, 1e-4) << "a looping state keeps counting";
}

TEST_F(AnimatorTest, TriggersMoveOnceAndAreConsumed) {
    Animator* a = MakePopup();
    // Thirty frames, of which Open takes the first 18, so the popup is idling.
    h.Step(FrameAt(0.5));
    ASSERT_EQ(a->GetCurrentStateName(), "Idle");
    a->SetTrigger("Close");
    EXPECT_EQ(a->GetCurrentStateName(), "Idle") << "transitions are taken in the animator's update";
    h.Step();
    EXPECT_EQ(a->GetCurrentStateName(), "Close");
    // Close runs at twice the speed: its 0.4 s clip takes 0.2 s; it began at 0 in the trigger's frame.
    h.Step(7);
    // Seven frames at double speed are 0.233 s of clip time, so the alpha is 1 - 0.233 / 0.4 =
    // 0.417. That is also past the colour key at 0.2, which switches without blending.
    EXPECT_NEAR(Part("Panel")->GetComponent<FakeGroup>()->alpha, 1 - (7 * 2 * kFrame) / 0.4, 1e-4);
    EXPECT_EQ(Part("Panel")->GetComponent<FakeGraphic>()->color.a, 1.0f) << "the group takes the alpha first";
    EXPECT_EQ(Part("Panel")->GetComponent<FakeGraphic>()->color.g, 0.0f) << "the step key has been reached";
    // Twelve more frames bring the clip time to 0.633 s, beyond its 0.4 s, so the tracks rest on
    // their last keys.
    h.Step(FrameAt(0.2));
    EXPECT_EQ(Part("Panel")->GetComponent<FakeGroup>()->alpha, 0.0f);
    EXPECT_FALSE(GameObject::Find("popup/Panel/Title")) << "the title is hidden";
    EXPECT_GE(a->normalizedTime(), 1.0f);
    EXPECT_EQ(a->GetCurrentStateName(), "Close") << "no transition out of Close";

    // Close has no way out of its own, so the test goes back with Play. The trigger is then set
    // and reset before an update can see it.
    a->Play("Idle");
    a->SetTrigger("Close");
    a->ResetTrigger("Close");
    h.Step(5);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle") << "a reset trigger does nothing";
}

TEST_F(AnimatorTest, BoolsHoldWhileTheyAreSet) {
    Animator* a = MakePopup();
    h.Step(FrameAt(0.5));
    a->SetBool("Busy", true);
    EXPECT_TRUE(a->GetBool("Busy"));
    h.Step();
    EXPECT_EQ(a->GetCurrentStateName(), "Pulse");
    // Seven frames into Pulse, or 0.117 s: y is 0.117 / 0.25 * 10 = 4.67 and the angle 0.117 / 0.5
    // * 90 = 21, both inside the tolerances around the 0.125 s values.
    h.Step(FrameAt(0.125) - 1);
    EXPECT_NEAR(a->transform()->localPosition().y, 5, 0.5f);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 22.5f, 2.5f);
    // Half a second is one full round of the loop, so the state is seen to survive its clip's end.
    h.Step(30);
    EXPECT_EQ(a->GetCurrentStateName(), "Pulse") << "stays while the bool holds";
    a->SetBool("Busy", false);
    h.Step();
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesAreLogged) {
    Animator* a = MakePopup();
    h.Step(5);
    // The second argument is normalised time: half of the 0.4 s clip is 0.2 s, where the alpha is
    // halfway down. The state's speed plays no part in it.
    a->Play("Close", 0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "Close");
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-5);
    EXPECT_NEAR(Part("Panel")->GetComponent<FakeGroup>()->alpha, 0.5f, 1e-5) << "the pose is applied at once";
    a->Play("Nowhere");
    // A refused name leaves the current state as it was.
    EXPECT_EQ(a->GetCurrentStateName(), "Close");
    EXPECT_TRUE(h.log().Contains("has no state 'Nowhere'", LogLevel::Warning));
    a->SetTrigger("Missing");
    a->SetTrigger("Missing");
    // Two calls, one warning: a missing parameter is reported once and not on each use.
    EXPECT_EQ(h.log().Count("parameter 'Missing' does not exist", LogLevel::Warning), 1);
    // Close does exist, but as a trigger, so the lookup goes by type as well as by name.
    a->SetBool("Close", true);
    EXPECT_TRUE(h.log().Contains("parameter 'Close' does not exist as a bool", LogLevel::Warning));
}

TEST_F(AnimatorTest, SpeedDisablingAndReenabling) {
    Animator* a = MakePopup();
    a->speed = 0.5f;
    h.Step(12);
    // Twelve frames at half speed are 0.1 s of clip time, about 0.345 of the clip.
    float half = static_cast<float>(12 * kFrame * 0.5 / 0.29);
    EXPECT_NEAR(a->normalizedTime(), half, 1e-4) << "half speed";
    a->SetEnabled(false);
    h.Step(60);
    EXPECT_NEAR(a->normalizedTime(), half, 1e-4) << "a disabled animator holds";
    a->SetEnabled(true);
    EXPECT_EQ(a->GetCurrentStateName(), "Open");
    EXPECT_EQ(a->normalizedTime(), 0.0f) << "enabling starts over from the default state";
    h.world().SetTimeScale(0);
    h.Step(60);
    EXPECT_EQ(a->normalizedTime(), 0.0f) << "game time: a paused game holds the animator";
}

TEST_F(AnimatorTest, SameStepsGiveTheSamePoses) {
    // Runs one popup through Open, Idle and, from the 41st step on, Pulse, recording one number
    // per frame made up of position, scale and time.
    auto run = [&] {
        Animator* a = MakePopup();
        std::vector<float> trace;
        for (int i = 0; i < 90; ++i) {
            if (i == 40) a->SetBool("Busy", true);
            h.Step();
            trace.push_back(a->transform()->localPosition().y + a->transform()->localScale().x +
                            a->normalizedTime());
        }
        Destroy(a->gameObject());
        // The destroy takes effect at the end of a frame, so this step clears the popup away
        // before the next run makes another.
        h.Step();
        return trace;
    };
    // Exact equality is meant, with no tolerance. The second run begins later on the same clock,
    // so the poses may not depend on absolute time.
    EXPECT_EQ(run(), run());
}

TEST_F(AnimatorTest, RegisteredWithItsControllerFieldAndCalls) {
    const TypeInfo* type = TypeRegistry::Find("Animator");
    ASSERT_NE(type, nullptr);
    const FieldInfo* field = type->FindField("controller");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->type->kind, FieldKind::Asset);
    EXPECT_TRUE(field->type->target == std::type_index(typeid(AnimatorController)));
    Animator* a = MakePopup();
    const MethodInfo* play = type->FindMethod("Play");
    ASSERT_NE(play, nullptr);
    // Calls Play by its registered name with a boxed argument; the start time is left out, and the
    // state is entered at once as with a direct call.
    play->call(a, Value("Close"));
    EXPECT_EQ(a->GetCurrentStateName(), "Close");
    // Pressed is declared in the controller but no transition uses it, so this exercises the call
    // without changing state.
    type->FindMethod("SetTrigger")->call(a, Value("Pressed"));
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

}  // namespace
