// The small display widgets: slider colours along their list (ends, one colour, none, out of range), the
// loop-end notice once per loop on the virtual clock, scrolling texture offsets that stop while paused, the
// wind colours on real time, and the stencil inspector's readings.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/world/MeshRenderer.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/AnimatorCheckEnd.h"
#include "ui/widgets/DebugStencilInfo.h"
#include "ui/widgets/SliderColors.h"
#include "ui/widgets/UVMove.h"
#include "ui/widgets/VegetationWind.h"

using namespace engine;
using namespace TesselUI;

namespace {

// Compares channel by channel with a tolerance of 1e-4, because interpolated colours carry float
// rounding that an exact comparison would reject. The text in `what` names the failing case.
void ExpectColor(Color got, Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-4) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

// Calls the static `ColorAt` directly, so no scene, slider or frame is involved. The default list
// is read from a freshly built component, which ties these cases to its order of red, yellow,
// green.
TEST(SliderColorsAt, RunsThroughTheListAndClampsOutsideZeroToOne) {
    const std::vector<Color> defaults = SliderColors().colors;
    const Color red{1, 0, 0, 1}, yellow{1, 0.9215686f, 0.0156863f, 1}, green{0, 1, 0, 1};
    struct Case {
        std::vector<Color> colors;
        float value;
        Color want;
    };
    // Three colours make two equal segments. A value of 0.25 lies at 0.25 * 2 = 0.5, half way from
    // red to yellow, and 0.75 lies at 1.5, half way from yellow to green. Values below 0 or above
    // 1 take the end colours, and a single colour is returned for whatever value is asked.
    const Case cases[] = {
        {defaults, 0, red},
        {defaults, 0.25f, Color::Lerp(red, yellow, 0.5f)},  // orange
        {defaults, 0.5f, yellow},
        {defaults, 0.75f, Color::Lerp(yellow, green, 0.5f)},
        {defaults, 1, green},
        {defaults, -0.5f, red},
        {defaults, 7, green},
        {{Color::blue()}, 0, Color::blue()},
        {{Color::blue()}, 0.6f, Color::blue()},
        {{Color::blue()}, 1, Color::blue()},
        {{Color::black(), Color::white()}, 0.3f, Color{0.3f, 0.3f, 0.3f, 1}},
    };
    for (const Case& c : cases)
        ExpectColor(SliderColors::ColorAt(c.colors, c.value), c.want,
                    std::to_string(c.colors.size()) + " colours at " + std::to_string(c.value));
}

// Keeps the fill image of the last slider made in `fill`, so a test can compare its colour after
// `MakeSlider` returns.
struct Widgets : uitest::UiFixture {
    Widgets() { ::RegisterUiTypes(); }

    // A slider with a child fill image; the component is added while inactive, set up, then activated.
    SliderColors* MakeSlider(float value, const std::function<void(SliderColors&)>& setup = {}) {
        GameObject* go = Node("Slider", {540, 960}, {400, 40});
        go->SetActive(false);
        auto* slider = go->AddComponent<Slider>();
        slider->value = value;
        fill = ImageAt("Fill", {540, 960}, {400, 40}, go->transform());
        // A dark grey that is not in the default colour list, so an image that was never
        // recoloured can be told from one that was.
        fill->color = Color{0.2f, 0.2f, 0.2f, 1};
        auto* colors = go->AddComponent<SliderColors>();
        // Runs while the object is still inactive, so a changed list is in place before the
        // component first starts. Clearing the colours after activation would come too late for
        // the test without colours.
        if (setup) setup(*colors);
        go->SetActive(true);
        h.Step();
        return colors;
    }
    Image* fill = nullptr;
};

TEST_F(Widgets, SliderColorsTakesTheChildImageAndFollowsTheValue) {
    SliderColors* sc = MakeSlider(0.5f);
    // The test never assigns `target`, so the component has to find the image on the child by
    // itself.
    EXPECT_EQ(sc->target.Get(), fill);
    ExpectColor(fill->color, Color{1, 0.9215686f, 0.0156863f, 1}, "the value at start is applied once");
    sc->mSlider->SetValue(1);
    h.Step();
    ExpectColor(fill->color, Color::green(), "a value change recolours");
}

// With an empty list there is nothing to interpolate. The fill keeps its grey of 0.2 even though
// the slider stands at 0.5.
TEST_F(Widgets, SliderColorsWithoutColoursLeavesTheImageAlone) {
    MakeSlider(0.5f, [](SliderColors& s) { s.colors.clear(); });
    ExpectColor(fill->color, Color{0.2f, 0.2f, 0.2f, 1}, "untouched");
}

// The object has an image but no slider. The component has to log the missing slider as an error
// and leave the blue image as it was.
TEST_F(Widgets, SliderColorsWithoutASliderSaysSoAndStops) {
    GameObject* go = Node("Loose", {540, 960}, {100, 100});
    Image* img = go->AddComponent<Image>();
    img->color = Color::blue();
    go->AddComponent<SliderColors>();
    h.Step();
    EXPECT_TRUE(h.log().Contains("Slider null", LogLevel::Error));
    ExpectColor(img->color, Color::blue(), "untouched");
}

TEST_F(Widgets, AnimatorCheckEndNotifiesOncePerLoopNinetyPercentThrough) {
    std::string error;
    auto controller = AnimatorController::FromJson(
        R"({"states": [{"name": "Spin", "clip": {"length": 1, "loop": true, "tracks": []}}]})", error);
    ASSERT_TRUE(controller) << error;
    GameObject* go = GameObject::Create("Anim");
    go->AddComponent<Animator>()->controller = controller;
    auto* check = go->AddComponent<AnimatorCheckEnd>();
    std::vector<float> at;
    // Starts as a question mark so that a callback that never ran differs from one that ran with a
    // null clip, which writes "none".
    std::string clipName = "?";
    check->OnAnimatorStateEnd = [&](const AnimatorStateInfo& info, const AnimationClip* clip) {
        at.push_back(Time::time());
        EXPECT_EQ(info.name, "Spin");
        clipName = clip ? "clip" : "none";
    };
    h.RunFor(3.05);
    ASSERT_EQ(at.size(), 3u) << "one a second";
    // The tolerance of 0.04 allows for the notice coming on the first frame at or past the mark
    // and not exactly on it.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.9 + static_cast<double>(i), 0.04) << i;
    EXPECT_EQ(clipName, "clip");
}

TEST_F(Widgets, AnimatorCheckEndCatchesAFrameThatSkipsPastTheEnd) {
    // This component belongs to no object. It serves here as the holder of the callback, which is
    // copied to the attached component further down.
    AnimatorCheckEnd check;
    // Times as a slow frame would show them: from 0.5 straight into the next loop.
    struct Step {
        float t;
        bool notified;
    };
    // At 0.5 the mark is still ahead. The jump to 1.2 skips 0.9 to 1.0, so the end of the first
    // loop is reported late. At 1.5 the second loop is half way, and 1.95 is past its mark. At
    // 2.05 the loop has changed, but its end was already reported at 1.95 and must not be reported
    // twice.
    const Step steps[] = {{0.5f, false}, {1.2f, true}, {1.5f, false}, {1.95f, true}, {2.05f, false}};
    int count = 0;
    check.OnAnimatorStateEnd = [&](const AnimatorStateInfo&, const AnimationClip*) { ++count; };
    // Without an animator nothing is read: drive the rule through a real one instead.
    std::string error;
    auto controller = AnimatorController::FromJson(
        R"({"states": [{"name": "S", "clip": {"length": 1, "loop": true, "tracks": []}}]})", error);
    GameObject* go = GameObject::Create("Anim");
    auto* anim = go->AddComponent<Animator>();
    anim->controller = controller;
    // With the animator disabled its time does not run on with the frame, so the time seen by the
    // checker is the one given to `Play`.
    anim->SetEnabled(false);
    auto* c = go->AddComponent<AnimatorCheckEnd>();
    c->OnAnimatorStateEnd = check.OnAnimatorStateEnd;
    h.Step();
    for (const Step& s : steps) {
        // Taking the count before each step makes the check independent of earlier notices,
        // including one from the frame run before the loop.
        int before = count;
        anim->Play("S", s.t);
        // `Update` is called by hand straight after `Play`, with no frame in between, so each row
        // of the table is one reading. The order of the rows matters, because the component
        // remembers what it saw before.
        c->Update();
        EXPECT_EQ(count - before, s.notified ? 1 : 0) << "t = " << s.t;
    }
}

// Two seconds at 0.5 a second give an offset of 1.0, which is not wrapped back to 0. A time scale
// of 0 then holds it there for a further second.
TEST_F(Widgets, UVMoveScrollsTheSharedMaterialOnGameTimeOnly) {
    GameObject* go = GameObject::Create("Belt");
    auto* r = go->AddComponent<MeshRenderer>();
    auto mat = std::make_shared<Material>(Shader::Find("Unlit/Sprite/Transparent"));
    r->sharedMaterial = mat;
    go->SetActive(false);
    auto* uv = go->AddComponent<UVMove>();
    uv->Speed = {0.5f, 0};
    go->SetActive(true);
    h.RunFor(2);
    EXPECT_NEAR(mat->GetTextureOffset("_MainTex").x, 1.0f, 0.02f) << "0.5 a second";
    h.world().SetTimeScale(0);
    h.RunFor(1);
    EXPECT_NEAR(mat->GetTextureOffset("_MainTex").x, 1.0f, 0.02f) << "paused: still";
    h.world().SetTimeScale(1);
    // From here the component scrolls a copy of its own, which replaces the renderer's material.
    // The copy starts from the offset already reached, so one second brings it to 1.0 + 0.5 = 1.5
    // while `mat` stays at 1.0.
    uv->SharedMaterial = false;
    h.RunFor(1);
    EXPECT_NEAR(mat->GetTextureOffset("_MainTex").x, 1.0f, 0.02f) << "the shared material stays";
    EXPECT_NEAR(r->sharedMaterial->GetTextureOffset("_MainTex").x, 1.5f, 0.02f) << "the own copy scrolls";
}

// Time scale 0 stops game time, so a wind driven by it would stand still and fail. Both colours
// are shader globals, which is why they are read from `Shader` and not from a material.
TEST_F(Widgets, VegetationWindSwingsOnRealTime) {
    GameObject* go = GameObject::Create("Wind");
    auto* w = go->AddComponent<Game::VegetationWind>();
    h.world().SetTimeScale(0);
    h.RunFor(1);
    // Read after the last frame. The narrow tolerance of `ExpectColor` holds because the widget's
    // last write used this same clock value.
    float t = Time::realtimeSinceStartup();
    Color wind = Shader::GetGlobalColor("_Wind"), grass = Shader::GetGlobalColor("_GrassWind");
    // Red, green and blue share one sine and differ in amplitude, while alpha stays at 0.5. The
    // grass below uses the same amplitudes at twice the rate, 1.5 against 0.75.
    ExpectColor(
        wind,
        Color{0.85f * std::sin(t * 0.75f), 0.075f * std::sin(t * 0.75f), 0.4f * std::sin(t * 0.75f), 0.5f},
        "wind");
    ExpectColor(
        grass,
        Color{0.85f * std::sin(t * 1.5f), 0.075f * std::sin(t * 1.5f), 0.4f * std::sin(t * 1.5f), 0.5f},
        "grass");
    EXPECT_GT(t, 0.9f) << "real time runs while paused";
    (void)w;
}

// Two separate sources are read here: the material's stencil floats, and the enabled masks among
// the parents. `_Stencil` is 3 while the count is 2, so mixing up the two would show.
TEST_F(Widgets, DebugStencilInfoReadsTheMaterialAndCountsMasksUpToTheCanvas) {
    GameObject* outer = Node("Outer", {540, 960}, {500, 500});
    outer->AddComponent<Image>();
    outer->AddComponent<Mask>();
    GameObject* inner = Node("Inner", {540, 960}, {300, 300}, outer->transform());
    inner->AddComponent<Image>();
    inner->AddComponent<Mask>();
    Image* leaf = ImageAt("Leaf", {540, 960}, {100, 100}, inner->transform());
    auto mat = std::make_shared<Material>(Shader::Find("UI/Default"));
    mat->name = "Masked";
    mat->SetFloat("_Stencil", 3);
    // A fraction is given on purpose: 3.7 is cut to 3, which is `Equal`, where rounding would give
    // 4 and another comparison.
    mat->SetFloat("_StencilComp", 3.7f);
    mat->SetFloat("_StencilOp", 2);
    leaf->material = mat;
    auto* info = leaf->gameObject()->AddComponent<DebugStencilInfo>();
    h.Step();
    EXPECT_EQ(info->matName, "Masked");
    EXPECT_EQ(info->stencil, 3);
    EXPECT_EQ(info->comp, CompareFunction::Equal);
    EXPECT_EQ(info->compF, 3) << "truncated";
    EXPECT_EQ(info->pass, StencilOp::Replace);
    EXPECT_EQ(info->w, 0) << "unset values read 0";
    EXPECT_EQ(info->stencil_Calc, 2);
    // The object stays active and just the mask component is switched off. The count drops to 1
    // after a step, so it is taken again while running and not once at the start.
    inner->GetComponent<Mask>()->SetEnabled(false);
    h.Step();
    EXPECT_EQ(info->stencil_Calc, 1) << "a disabled mask does not count";
}

}  // namespace
