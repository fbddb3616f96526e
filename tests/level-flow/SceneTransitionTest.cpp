// Changes of scene: one at a time, the banner switched for the target scene, the loading picture over the
// screen for half the time before the load and half after (a frame each at least), the random loading tip,
// and the background stretched over the camera's view.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "ScreensFixture.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/UResources.h"
#include "FlowServices.h"
#include "level-flow/LoadingTipsRandom.h"
#include "level-flow/ScaleToScreenSize.h"
#include "level-flow/SceneTransition.h"
#include "level-flow/SplashScene.h"
#include "level-flow/Transition.h"

namespace screens {
namespace {

using engine::GameObject;

// isLoading is static and outlives a test, so it is cleared both before and after each one. A flag
// left true would make the next test's change be ignored as a second tap.
struct SceneTransitionTest : ScreensFixture {
    FakeClient client;
    FakeVIP vip;

    // The scene builders run later, at each load, long after the loop has ended, so they capture
    // name by value. The pointer stays good because it points to a string literal.
    SceneTransitionTest() {
        SceneTransition::isLoading = false;
        // Each scene leaves a marker and a canvas, so the loading picture is seen over it.
        for (const char* name : {"Splash", "Map", "Play"})
            h.world().RegisterScene(name, [name] {
                GameObject::Create(std::string("In ") + name);
                MakeCanvas();
            });
    }
    ~SceneTransitionTest() override { SceneTransition::isLoading = false; }

    // The object belongs to the scene active at the call and goes with it at the next load, so the
    // returned pointer must not be used after a change has loaded its scene.
    SceneTransition* MakeChange(const std::string& scene, float duration) {
        GameObject* go = GameObject::Create("Change to " + scene);
        auto* change = go->AddComponent<SceneTransition>();
        change->scene = scene;
        change->duration = duration;
        return change;
    }
    static bool PictureShown() { return GameObject::Find(std::string(Transition::kCanvasName) + "/Loading Image"); }
    std::string Scene() { return h.world().activeScene().name; }
};

// One target scene with the exact banner calls expected for it, in order; an empty list means that
// no call may be made.
struct BannerCase {
    const char* scene;
    bool vip;
    std::vector<std::string> calls;
};

TEST_F(SceneTransitionTest, TheBannerShowsForPlayUnlessVipAndHidesForTheMap) {
    const BannerCase cases[] = {
        {"Play", false, {"show:"}}, {"Play", true, {}},    {"Map", false, {"hide"}},
        {"Map", true, {"hide"}},    {"Splash", false, {}},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.vip ? " as a VIP" : ""));
        // The fake client is shared by all the cases, so calls of the previous one would otherwise
        // be compared too.
        client.ads.calls.clear();
        vip.vip = c.vip;
        MakeChange(c.scene, 0.2f)->PerformTransition();
        // No frame has run since PerformTransition, so this also requires the banner to be
        // switched at once and not at the load.
        EXPECT_EQ(client.ads.calls, c.calls);
        // Waiting for the end matters beyond this case: a change started while isLoading is true
        // is dropped, and the next case would then see no calls.
        ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 2));
        EXPECT_EQ(Scene(), c.scene);
    }
}

TEST_F(SceneTransitionTest, OneChangeAtATime) {
    SceneTransition* toPlay = MakeChange("Play", 1);
    SceneTransition* toMap = MakeChange("Map", 1);
    toPlay->PerformTransition();
    // Three frames are about 0.05 s, well inside the 0.5 s before the load, so both change objects
    // still exist for the taps below.
    h.Step(3);
    toPlay->PerformTransition();  // a second tap on the same button
    toMap->PerformTransition();   // and one on another
    EXPECT_EQ(client.ads.calls, std::vector<std::string>{"show:"}) << "the later taps switch no banner";
    int canvases = 0;
    // Each comparison adds 0 or 1. The roots are counted because Find returns a single object and
    // could not reveal a second canvas.
    for (GameObject* root : h.world().Roots()) canvases += root->name == Transition::kCanvasName;
    EXPECT_EQ(canvases, 1);

    ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 3));
    EXPECT_EQ(Scene(), "Play");
    EXPECT_FALSE(GameObject::Find(Transition::kCanvasName));
    // The static reference must be empty as well as the object gone, since it is shared by all
    // later changes.
    EXPECT_FALSE(Transition::m_canvas);
    // Once it ended, the next change starts.
    toMap = MakeChange("Map", 0.5f);
    toMap->PerformTransition();
    EXPECT_TRUE(SceneTransition::isLoading);
    ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 3));
    EXPECT_EQ(Scene(), "Map");
}

TEST_F(SceneTransitionTest, ThePictureCoversHalfTheTimeBeforeTheLoadAndHalfAfterAtLeastAFrameEach) {
    const double frame = 1.0 / 60;
    for (float duration : {0.0f, 0.1f, 1.0f, 2.0f}) {
        SCOPED_TRACE(duration);
        // Each round starts from Splash again, because the hook tells the frames before the load
        // from those after it by the scene's name.
        ASSERT_TRUE(h.LoadScene("Splash"));
        h.Step();
        // What each drawn frame showed: the scene under it and whether the picture was over it.
        int before = 0, after = 0, plainAfter = 0;
        // The hook captures this round's counters by reference, so it has to be removed before the
        // round ends and they go out of scope.
        int hook = h.world().AddHook(engine::FramePhase::Render, [&] {
            bool picture = PictureShown();
            if (Scene() == "Splash") {
                before += picture;
                // Frames without the picture are accepted only until it is first seen; before was
                // already raised above, so a later gap in Splash fails.
                EXPECT_TRUE(picture || before == 0) << "the picture stays until the load";
            } else if (picture) {
                after += 1;
                EXPECT_EQ(plainAfter, 0) << "the picture comes off once";
            } else {
                plainAfter += 1;
            }
        });
        MakeChange("Map", duration)->PerformTransition();
        ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 5));
        // One more drawn frame lets the hook see the new scene uncovered, which the plainAfter
        // check needs.
        h.Step();
        h.world().RemoveHook(hook);
        // Frames in half the duration, rounded up: 0.1 s gives 0.05 s, or 3 frames. As a float 0.1
        // is slightly too large and would round up to 4 without the 1e-6. A duration of 0 gives 0,
        // which max raises to 1 below, so 1 to 2 frames are accepted there and 3 to 5 for 0.1 s.
        const int half = static_cast<int>(std::ceil(duration * 0.5 / frame - 1e-6));
        EXPECT_GE(before, std::max(1, half));
        EXPECT_LE(before, half + 2);
        EXPECT_GE(after, std::max(1, half));
        EXPECT_LE(after, half + 2);
        EXPECT_GE(plainAfter, 1);
        EXPECT_TRUE(GameObject::Find("In Map"));
    }
}

TEST_F(SceneTransitionTest, TheOverlayDrawsOverTheScenesAndSurvivesTheLoad) {
    ASSERT_TRUE(h.LoadScene("Splash"));
    MakeChange("Map", 1)->PerformTransition();
    GameObject* overlay = GameObject::Find(Transition::kCanvasName);
    ASSERT_NE(overlay, nullptr);
    auto* overlayCanvas = overlay->GetComponent<engine::Canvas>();
    ASSERT_NE(overlayCanvas, nullptr);
    GameObject* sceneCanvas = GameObject::Find("Canvas");
    ASSERT_NE(sceneCanvas, nullptr);
    EXPECT_GT(overlayCanvas->sortingOrder, sceneCanvas->GetComponent<engine::Canvas>()->sortingOrder);
    // The transition object is the canvas's last child, after the loading picture.
    ASSERT_EQ(overlay->transform()->childCount(), 2);
    EXPECT_EQ(overlay->transform()->GetChild(0)->gameObject()->name, "Loading Image");
    EXPECT_EQ(overlay->transform()->GetChild(1)->gameObject()->name, Transition::kObjectName);
    // This stops as soon as Map is active, with the second half of the time still to run. Finding
    // the same pointer then proves that the overlay was carried over the load, not built anew.
    ASSERT_TRUE(h.RunUntil([this] { return Scene() == "Map"; }, 2));
    EXPECT_EQ(GameObject::Find(Transition::kCanvasName), overlay);
    EXPECT_TRUE(PictureShown());
}

TEST_F(SceneTransitionTest, TheSplashTouchStartsTheChangeOfItsObject) {
    GameObject* go = GameObject::Create("StartButton");
    auto* change = go->AddComponent<SceneTransition>();
    change->scene = "Map";
    auto* splash = go->AddComponent<SplashScene>();
    // The touch has to start the change within the call itself, as no frame runs before the
    // checks.
    splash->TouchStartClick();
    EXPECT_TRUE(SceneTransition::isLoading);
    EXPECT_EQ(client.ads.calls, std::vector<std::string>{"hide"});
    ASSERT_TRUE(h.RunUntil([this] { return Scene() == "Map"; }, 2));

    // Without a change on its object the touch only says so.
    GameObject* lone = GameObject::Create("Lone");
    // The first change must have ended, or isLoading would still be true from it and the check
    // below would fail for the wrong reason.
    ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 2));
    h.log().Clear();
    lone->AddComponent<SplashScene>()->TouchStartClick();
    EXPECT_FALSE(SceneTransition::isLoading);
    EXPECT_EQ(h.log().ErrorCount(), 1);
}

// ---- the loading tip --------------------------------------------------------------------------------------

struct TipsTest : ScreensFixture {
    /// A loading picture whose tip object shows `own` until a tip replaces it.
    LoadingTipsRandom* MakeTips(int count, GameObject** tipObject) {
        // Waking is put off while this lives, so the count and the tip object are set before the
        // component wakes. Tests that need it awake call Wake themselves.
        engine::World::DeferAwake defer;
        GameObject* root = GameObject::CreateWith<engine::RectTransform>("Loading Image", canvas->transform());
        GameObject* tip = GameObject::CreateWith<engine::RectTransform>("Tips", root->transform());
        // Hidden at first, so that a tip found active later was shown by the waking component.
        tip->SetActive(false);
        tip->AddComponent<engine::Image>()->sprite = own;
        auto* tips = root->AddComponent<LoadingTipsRandom>();
        tips->TipsCount = count;
        tips->tips = tip;
        *tipObject = tip;
        return tips;
    }
    void Wake(GameObject* root) { h.world().AwakeTree(root); }

    std::shared_ptr<engine::Sprite> own = UResources::Load<engine::Sprite>("Sprites/UI/panel");
};

TEST_F(TipsTest, TipsAreDrawnFromOneToTheirCountOnly) {
    for (int count : {1, 3, 5}) {
        std::set<int> seen;
        GameObject* tip = nullptr;
        LoadingTipsRandom* tips = MakeTips(count, &tip);
        // With even draws, the chance that 300 of them miss one of 5 tips is below 1 in 10^28, so
        // the size check below does not fail by chance.
        for (int i = 0; i < 300; ++i) {
            int n = tips->DrawTip();
            EXPECT_GE(n, 1);
            EXPECT_LE(n, count);
            seen.insert(n);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), count) << "every tip comes up";
        engine::DestroyImmediate(tips->gameObject());
    }
    GameObject* tip = nullptr;
    // With a count of 0 the range from 1 is empty, and 0 stands for no tip.
    EXPECT_EQ(MakeTips(0, &tip)->DrawTip(), 0) << "no tip to draw";
}

TEST_F(TipsTest, WithoutTheDrawnTipTheImageKeepsItsPictureAndTheTipStillShows) {
    // No atlas can be read at this level (the UI framework is not registered here): the tip is missing.
    for (int count : {0, 3}) {
        // A count of 0 draws no tip, while 3 draws a number whose picture cannot be found; both
        // must end with the tip shown and its own sprite kept.
        GameObject* tip = nullptr;
        LoadingTipsRandom* tips = MakeTips(count, &tip);
        Wake(tips->gameObject());
        EXPECT_TRUE(tip->activeSelf());
        EXPECT_EQ(tip->GetComponent<engine::Image>()->sprite, own);
        engine::DestroyImmediate(tips->gameObject());
    }
}

// ---- the stretched background -----------------------------------------------------------------------------

struct StretchCase {
    // Screen size in pixels; orthographicSize is half the height of the view in world units.
    int width, height;
    float orthographicSize;
};

TEST_F(ScreensFixture, ABackgroundIsStretchedOverTheWholeViewOfTheCamera) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    auto sprite = UResources::Load<engine::Sprite>("Sprites/UI/map_bg_1");
    ASSERT_TRUE(sprite);
    // Portrait, landscape and square. The first gives a view 19.2 high and 19.2 * 1080 / 1920 =
    // 10.8 wide.
    const StretchCase cases[] = {{1080, 1920, 9.6f}, {1920, 1080, 5}, {800, 800, 12}};
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        camera->orthographicSize = c.orthographicSize;
        GameObject* bg = GameObject::Create("Background");
        // Starting from 3 shows that the scale is replaced: multiplying the old one would give
        // three times the size, and z has to come back to 1.
        bg->transform()->SetLocalScale({3, 3, 3});
        bg->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        bg->AddComponent<ScaleToScreenSize>();
        h.Step();
        const engine::Vector3 scale = bg->transform()->localScale();
        const float viewHeight = 2 * c.orthographicSize;
        EXPECT_NEAR(sprite->bounds().y * scale.y, viewHeight, 1e-3);
        // viewHeight is a float and comes first, so the ratio of the two integers is not cut to a
        // whole number.
        EXPECT_NEAR(sprite->bounds().x * scale.x, viewHeight * c.width / c.height, 1e-3);
        EXPECT_FLOAT_EQ(scale.z, 1);
        engine::DestroyImmediate(bg);
    }
    // Without a sprite renderer nothing is touched.
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetLocalScale({2, 2, 2});
    plain->AddComponent<ScaleToScreenSize>();
    h.Step();
    EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 2);
    // The screen size is set through a static call and outlives this test, so it is not left at
    // the last case's 800 x 800.
    engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace screens
