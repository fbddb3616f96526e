// The tween components placed on templates: each kind drives its value, forward, back and from the
// beginning; finishing calls; play on enable; loop styles; registration by name.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/testing/Harness.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/UiAlphaTween.h"
#include "engine/tween/UiColorTween.h"
#include "engine/tween/UiMoveTween.h"
#include "engine/tween/UiScaleTween.h"
#include "engine/tween/UiSizeTween.h"
#include "tests/engine/tween/TweenFixtures.h"

using namespace engine;
using namespace tweentest;

namespace {

constexpr double kFrame = 1.0 / 60.0;
int FrameAt(double seconds) {
    // 0.25 s gives ceil(14.9999) = 15. The slack keeps a product that lands just above a whole
    // number from adding a frame, and the result is at least 1.
    return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
}

class UiTweenTest : public ::testing::Test {
protected:
    // Runs before each test, so the same types are registered repeatedly within one process. Names
    // must be known before any test looks one up.
    void SetUp() override {
        RegisterTweenTypes();
        RegisterFixtures();
    }
    engine::testing::Harness h;
};

/// One kind of tween component: how to put it on an object, and how far its value is from `from` to `to`
/// (0 at from, 1 at to).
struct KindCase {
    const char* name;
    std::function<UiTween*(GameObject*)> add;
    std::function<float(GameObject*)> progress;
};

// Takes each kind through the same sequence, with its value mapped to a progress from 0 to 1 so
// that the checks need not know what is animated. A new widget per case keeps one kind's
// components from affecting the next.
TEST_F(UiTweenTest, EveryKindPlaysForwardBackAndResets) {
    const KindCase cases[] = {
        {"move",
         [](GameObject* go) {
             auto* t = go->AddComponent<UiMoveTween>();
             t->from = {0, 0, 0}, t->to = {0, 200, 0};
             return t;
         },
         [](GameObject* go) { return go->transform()->localPosition().y / 200; }},
        {"scale",
         [](GameObject* go) {
             auto* t = go->AddComponent<UiScaleTween>();
             t->from = {1, 1, 1}, t->to = {3, 3, 1};
             return t;
         },
         [](GameObject* go) { return (go->transform()->localScale().x - 1) / 2; }},
        {"alpha of a group",
         [](GameObject* go) {
             // The object has both a graphic and a group, with the graphic added first. Progress
             // is read from the group, so the case fails if the tween drives the graphic's colour
             // instead.
             go->AddComponent<FakeGraphic>();
             go->AddComponent<FakeGroup>();
             auto* t = go->AddComponent<UiAlphaTween>();
             t->from = 0, t->to = 1;
             return t;
         },
         [](GameObject* go) { return go->GetComponent<FakeGroup>()->alpha; }},
        {"alpha of a graphic",
         [](GameObject* go) {
             go->AddComponent<FakeGraphic>();
             auto* t = go->AddComponent<UiAlphaTween>();
             // Runs downwards, from opaque to clear, and the progress reading is turned round to
             // match. This also covers a start value larger than the end.
             t->from = 1, t->to = 0;
             return t;
         },
         [](GameObject* go) { return 1 - go->GetComponent<FakeGraphic>()->color.a; }},
        {"colour",
         [](GameObject* go) {
             go->AddComponent<FakeGraphic>();
             auto* t = go->AddComponent<UiColorTween>();
             t->from = Color{1, 0, 0, 1}, t->to = Color{0, 0, 1, 1};
             return t;
         },
         [](GameObject* go) { return go->GetComponent<FakeGraphic>()->color.b; }},
        {"size",
         [](GameObject* go) {
             auto* t = go->AddComponent<UiSizeTween>();
             t->from = {100, 50}, t->to = {300, 50};
             return t;
         },
         [](GameObject* go) { return (static_cast<FakeRect*>(go->transform())->sizeDelta.x - 100) / 200; }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created with FakeRect as its transform because the size case casts the transform to that
        // type when reading; the other kinds work on it as on any transform.
        GameObject* go = GameObject::CreateWith<FakeRect>("widget");
        UiTween* tw = c.add(go);
        tw->duration = 0.5f;
        int finished = 0;
        tw->onFinished.AddListener([&] { ++finished; });
        // Must write the start value by itself: progress is read right after it, with no frame
        // stepped.
        tw->ResetToBeginning();
        EXPECT_NEAR(c.progress(go), 0, 1e-5);
        tw->PlayForward();
        h.Step(FrameAt(0.25));
        EXPECT_NEAR(c.progress(go), 0.5f, 1e-3);
        h.Step(FrameAt(0.5) - FrameAt(0.25));
        EXPECT_NEAR(c.progress(go), 1, 1e-5);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(tw->IsPlaying());
        // Back from the end, stopped half way and played forward again: the rest at the same speed.
        tw->PlayReverse();
        h.Step(FrameAt(0.25));
        EXPECT_NEAR(c.progress(go), 0.5f, 1e-3);
        // The reverse play stands at 0.5 after 15 frames, so 15 more at the same speed reach 1.
        // Spreading the remaining half over the full 0.5 s would only reach 0.75. The interrupted
        // reverse must not count as finished, hence 2 and not 3.
        tw->PlayForward();
        h.Step(FrameAt(0.25));
        EXPECT_NEAR(c.progress(go), 1, 1e-5);
        EXPECT_EQ(finished, 2);
        tw->ResetToBeginning();
        EXPECT_NEAR(c.progress(go), 0, 1e-5);
        Destroy(go);
        h.Step();
    }
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(UiTweenTest, DelayEaseAndLoopStyles) {
    GameObject* go = GameObject::Create("pulse");
    auto* scale = go->AddComponent<UiScaleTween>();
    scale->from = {1, 1, 1};
    scale->to = {2, 2, 2};
    scale->duration = 0.5f;
    scale->delay = 0.25f;
    scale->ease = Ease::InQuad;
    scale->style = UiTweenStyle::PingPong;
    scale->PlayForward();
    h.Step(FrameAt(0.25));
    EXPECT_EQ(go->transform()->localScale().x, 1.0f) << "waits its delay";
    // Frame 30 is 0.25 s past the delay, half of one play. In-quad squares that to 0.25, so a
    // scale from 1 to 2 stands at 1.25.
    h.Step(FrameAt(0.5) - FrameAt(0.25));
    EXPECT_NEAR(go->transform()->localScale().x, 1.25f, 1e-3)
        << "half the time, a quarter of the way in-quad";
    // Frame 60 is 0.75 s past the delay: one full play and half of the way back. The same 1.25
    // shows that the ease is mirrored on the return and that the delay is waited out only once.
    h.Step(FrameAt(1.0) - FrameAt(0.5));
    EXPECT_NEAR(go->transform()->localScale().x, 1.25f, 1e-3) << "coming back";
    h.Step(FrameAt(10));
    EXPECT_TRUE(scale->IsPlaying()) << "ping-pong has no end";

    auto* move = go->AddComponent<UiMoveTween>();
    move->to = {10, 0, 0};
    move->duration = 1;
    move->style = UiTweenStyle::Loop;
    move->PlayForward();
    // One and a half plays of a second each leave the move half way through its second play, at 5
    // of 10. The endless scale tween goes on beside it on the same object.
    h.Step(FrameAt(1.5));
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-3) << "starts again from the beginning";
}

TEST_F(UiTweenTest, PlayOnEnableStartsOverEachTimeAndDisablingStops) {
    GameObject* go = GameObject::Create("popup");
    // The object is switched off before the component is added, so that the fields, playOnEnable
    // among them, are filled in by the time it is first enabled.
    go->SetActive(false);
    auto* move = go->AddComponent<UiMoveTween>();
    move->from = {0, -100, 0};
    move->to = {0, 0, 0};
    move->duration = 0.5f;
    move->playOnEnable = true;
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition().y, -100.0f) << "at the beginning at once";
    h.Step(FrameAt(0.25));
    float mid = go->transform()->localPosition().y;
    EXPECT_NEAR(mid, -50, 1e-2);
    go->SetActive(false);
    h.Step(60);
    EXPECT_EQ(go->transform()->localPosition().y, mid) << "stopped where it stood";
    // Enabling again goes back to -100 instead of carrying on from about -50, and the full 30
    // frames are then needed to arrive at 0.
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition().y, -100.0f);
    h.Step(FrameAt(0.5));
    EXPECT_EQ(go->transform()->localPosition().y, 0.0f);
}

TEST_F(UiTweenTest, KindsAreRegisteredWithTheirFieldsAndCalls) {
    for (const char* name : {"UiMoveTween", "UiScaleTween", "UiColorTween", "UiAlphaTween", "UiSizeTween"}) {
        const TypeInfo* type = TypeRegistry::Find(name);
        // An assertion that leaves the test, because the pointer is used in the lines that follow;
        // the field and method checks only record a failure and go on.
        ASSERT_NE(type, nullptr) << name;
        for (const char* field :
             {"from", "to", "duration", "delay", "ease", "style", "playOnEnable", "onFinished"})
            EXPECT_NE(type->FindField(field), nullptr) << name << "." << field;
        for (const char* method : {"ResetToBeginning", "PlayForward", "PlayReverse"})
            EXPECT_NE(type->FindMethod(method), nullptr) << name << "." << method;
        EXPECT_TRUE(type->create != nullptr) << "templates can make a " << name;
    }
    // The eases are reached through the field's own type, whose value and name pairs are searched
    // for one known name.
    const FieldInfo* ease = TypeRegistry::Find("UiMoveTween")->FindField("ease");
    bool named = false;
    for (auto& [value, text] : ease->type->enumNames) named = named || text == "OutBack";
    EXPECT_TRUE(named) << "templates write eases by name";
}

TEST_F(UiTweenTest, SizeWithoutARectIsLeftAloneWithOneWarning) {
    // Made with the ordinary transform, which offers no size field to drive. The 12 frames stepped
    // are twice the tween's length, so a warning given on each update would push the count above
    // 1.
    GameObject* go = GameObject::Create("plain");
    auto* size = go->AddComponent<UiSizeTween>();
    size->to = {10, 10};
    size->duration = 0.1f;
    size->PlayForward();
    h.Step(FrameAt(0.2));
    EXPECT_EQ(h.log().Count("has no \"sizeDelta\"", LogLevel::Warning), 1);
}

}  // namespace
