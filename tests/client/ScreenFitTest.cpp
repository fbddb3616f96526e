// Screen fitting on a settable screen and safe area: which bars show and how big, the game area's size, the
// safe-area panel's placement and scale (with and without the bottom inset, and when the safe area misses
// the game area), the checks that hold the first fit back, one fit per screen size, and FullScreen panels
// over the game area or up to the safe edges.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/RegisterClientTypes.h"
#include "client/services/FullScreen.h"
#include "client/services/ScreenFit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game-data/RegisterGameDataTypes.h"

namespace clienttest {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using GameClient::FullScreen;
using GameClient::ScreenFit;

// Puts the fitting component on a settable screen and compares the resulting rectangles, in canvas
// units, with tables of expected numbers. A test sets the screen size, calls Build to lay out an
// inactive fitting object, adjusts its fields, then calls Start, which activates it and runs two
// frames. The layout pointers live in the fixture, so a table row that builds a new canvas
// destroys the old root first. Screen size and safe area are static state shared by the tests.
constexpr float kEps = 0.01f;

class ScreenFitTest : public ::testing::Test {
protected:
    ScreenFitTest() {
        RegisterGameDataTypes();
        RegisterClientTypes();
    }
    // Without the reset, the screen of one test would carry over into the next.
    ~ScreenFitTest() override { engine::Screen::Reset(); }

    static RectTransform* Rt(engine::GameObject* go) { return RectTransform::Of(go->transform()); }
    // Sets anchors and pivot only, so a size or position that a test reads later was put there by
    // the component under test.
    RectTransform* Child(const char* name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 pivot) {
        RectTransform* t = Rt(engine::GameObject::CreateWith<RectTransform>(name, parent));
        t->SetAnchorMin(anchorMin);
        t->SetAnchorMax(anchorMax);
        t->SetPivot(pivot);
        return t;
    }

    /// The layout: a canvas with the game area at its centre, the four bars at its edges and the safe-area
    /// panel in the game area. The fitting component stays inactive until Build's caller activates it.
    ScreenFit* Build(Vector2 design, bool withSafeArea = true) {
        root = engine::GameObject::CreateWith<RectTransform>("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        // The expected numbers follow from a scale of min(width / design width, height / design
        // height). On 1440 x 3200 with a 1080 x 1920 design that is min(1.333, 1.667) = 1.333, so
        // the canvas is 1080 x 2400 units.
        root->AddComponent<engine::CanvasScaler>()->referenceResolution = design;
        engine::Transform* c = root->transform();
        area = Child("GameArea", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        // The side bars stretch over the full height with the pivot on the outer edge, so
        // sizeDelta.x alone is their width and they grow inwards. The top and bottom bars do the
        // same with y.
        left = Child("Left", c, {0, 0}, {0, 1}, {0, 0.5f});
        right = Child("Right", c, {1, 0}, {1, 1}, {1, 0.5f});
        top = Child("Top", c, {0, 1}, {1, 1}, {0.5f, 1});
        bottom = Child("Bottom", c, {0, 0}, {1, 0}, {0.5f, 0});
        if (withSafeArea) safe = Child("SafeArea", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        engine::GameObject* holder = engine::GameObject::CreateWith<RectTransform>("Fit", c);
        // Switched off before the component is added, so it cannot run with half its references
        // set, and the caller can still change its fields.
        holder->SetActive(false);
        ScreenFit* fit = holder->AddComponent<ScreenFit>();
        fit->Canvas = canvas;
        fit->GameArea = area;
        fit->SafeArea = safe;
        fit->LeftEdge = left;
        fit->RightEdge = right;
        fit->TopEdge = top;
        fit->BottomEdge = bottom;
        fitObject = holder;
        return fit;
    }
    void Start() {
        fitObject->SetActive(true);
        h.Step(2);
    }

    static bool Shown(RectTransform* t) { return t->gameObject()->activeSelf(); }
    static Vector2 Size(RectTransform* t) { return {t->rect().width, t->rect().height}; }

    engine::testing::Harness h;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    RectTransform *area = nullptr, *left = nullptr, *right = nullptr, *top = nullptr, *bottom = nullptr,
                  *safe = nullptr;
    engine::GameObject* fitObject = nullptr;
};

TEST_F(ScreenFitTest, BarsAndTheGameAreaFollowTheScreensShape) {
    // On 1440 x 3200 the canvas is 1080 x 2400 and the 1125:2436 limit allows a height of 1080 *
    // 2436 / 1125 = 2338.56. The remaining 61.44 is 30.72 a side, which becomes a bar of 31. In
    // landscape the canvas is 3413.33 wide, the 3:4 limit leaves 1440, and (3413.33 - 1440) / 2 =
    // 986.67 becomes 987.
    struct Row {
        const char* what;
        int w, h;
        Vector2 design;
        bool topBottom, leftRight;
        float bar;
        Vector2 game;
    } rows[] = {
        {"16:9 on a taller design: no bars, the whole scaled screen",
         1080,
         1920,
         {1125, 2436},
         false,
         false,
         0,
         {1370.25f, 2436}},
        {"taller than Tall: top and bottom bars",
         1440,
         3200,
         {1080, 1920},
         true,
         false,
         31,
         {1080, 2338.56f}},
        {"between the design and Tall: no bars", 1080, 2160, {1080, 1920}, false, false, 0, {1080, 2160}},
        {"the design's own shape", 1080, 1920, {1080, 1920}, false, false, 0, {1080, 1920}},
        {"exactly 3:4: no side bars", 1200, 1600, {1080, 1920}, false, false, 0, {1440, 1920}},
        {"4:5: side bars", 1600, 2000, {1080, 1920}, false, true, 48, {1440, 1920}},
        {"landscape: wide side bars", 1920, 1080, {1080, 1920}, false, true, 987, {1440, 1920}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::Screen::SetSize(r.w, r.h);
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(r.w), static_cast<float>(r.h)});
        Build(r.design, false);
        Start();
        EXPECT_EQ(Shown(top), r.topBottom);
        EXPECT_EQ(Shown(bottom), r.topBottom);
        EXPECT_EQ(Shown(left), r.leftRight);
        EXPECT_EQ(Shown(right), r.leftRight);
        if (r.topBottom) {
            EXPECT_NEAR(top->sizeDelta().y, r.bar, kEps);
            EXPECT_NEAR(bottom->sizeDelta().y, r.bar, kEps);
        }
        if (r.leftRight) {
            EXPECT_NEAR(left->sizeDelta().x, r.bar, kEps);
            EXPECT_NEAR(right->sizeDelta().x, r.bar, kEps);
        }
        EXPECT_NEAR(Size(area).x, r.game.x, kEps);
        EXPECT_NEAR(Size(area).y, r.game.y, kEps);
        // Destroyed at once and not at the end of a frame, so the old component is gone before the
        // next row changes the screen.
        engine::DestroyImmediate(root);
    }
}

TEST_F(ScreenFitTest, TheSafeAreaPanelFitsTheDesignInsideTheDevicesSafeArea) {
    // Safe-area pixels are divided by the canvas scale and measured from the centre. In the first
    // row, y from 100 to 3100 becomes 75 to 2325 of 2400 units, or -1125 to 1125: height 2250,
    // centre 0.
    struct Row {
        const char* what;
        int w, h;
        Rect safeArea;
        // When false, the panel goes down to the game area's lower edge at -1169.28 while its top
        // stays at 1125. The height is then 2294.28 and the centre (1125 - 1169.28) / 2 = -22.14.
        bool bottomMargin;
        Vector2 centre;
        // The size is divided by this scale, so the scaled panel still fills the safe rectangle.
        // With 1800 of 1920 units free it is 0.9375 and the width 1080 / 0.9375 = 1152; with 960
        // of 1080 it is 0.8889 and the height 1920 / 0.8889 = 2160.
        float scale;
        Vector2 size;
    } rows[] = {
        {"insets above and below, room for the design",
         1440,
         3200,
         {0, 100, 1440, 3000},
         true,
         {0, 0},
         1,
         {1080, 2250}},
        {"without the bottom margin it reaches the screen's foot",
         1440,
         3200,
         {0, 100, 1440, 3000},
         false,
         {0, -22.14f},
         1,
         {1080, 2294.28f}},
        {"a notch at the top: scaled down by height",
         1080,
         1920,
         {0, 0, 1080, 1800},
         true,
         {0, -60},
         0.9375f,
         {1152, 1920}},
        {"insets at the sides: scaled down by width",
         1080,
         1920,
         {60, 0, 960, 1920},
         true,
         {0, 0},
         0.888889f,
         {1080, 2160}},
        {"a safe area off the game area: scale 1 over the game area",
         1080,
         1920,
         {2000, 0, 100, 100},
         true,
         {0, 0},
         1,
         {1080, 1920}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::Screen::SetSize(r.w, r.h);
        engine::Screen::SetSafeArea(r.safeArea);
        Build({1080, 1920})->BottomMargin = r.bottomMargin;
        Start();
        EXPECT_NEAR(safe->anchoredPosition().x, r.centre.x, kEps);
        EXPECT_NEAR(safe->anchoredPosition().y, r.centre.y, kEps);
        // Tighter than for lengths, because an error of 0.01 in the scale would be about 19 units
        // over a height of 1920.
        EXPECT_NEAR(safe->localScale().x, r.scale, 1e-4);
        EXPECT_NEAR(safe->localScale().y, r.scale, 1e-4);
        EXPECT_NEAR(safe->sizeDelta().x, r.size.x, 0.05f);
        EXPECT_NEAR(safe->sizeDelta().y, r.size.y, 0.05f);
        engine::DestroyImmediate(root);
    }
}

TEST_F(ScreenFitTest, TheFirstFitWaitsForACompleteSoundLayoutAndEachSizeIsFittedOnce) {
    engine::Screen::SetSize(1440, 3200);
    ScreenFit* fit = Build({1080, 1920});
    engine::Ref<RectTransform> edge = fit->TopEdge;
    fit->TopEdge = {};
    Start();
    EXPECT_FALSE(fit->fited) << "a bar is missing";
    // Height over width is 1.33 for 3:4 and 2.17 for 1125:2436, so the limits are the wrong way
    // round. The bar returns in the same step, which leaves this check as the one that holds the
    // fit back.
    fit->Tall = {3, 4};
    fit->Wide = {1125, 2436};
    fit->TopEdge = edge;
    h.Step();
    EXPECT_FALSE(fit->fited);
    EXPECT_TRUE(h.log().Contains("ScreenFit: Tall rate < Wide rate!", engine::LogLevel::Error));
    fit->Tall = {1125, 2436};
    fit->Wide = {3, 4};
    // The error shares the "ScreenFit: " prefix that is counted below, so it has to go first.
    h.log().Clear();
    h.Step();
    ASSERT_TRUE(fit->fited);
    EXPECT_EQ(h.log().Count("ScreenFit: 1440 x 3200"), 1);
    // Hidden by hand as a marker: a second fit at 1440 x 3200 would show this bar again.
    top->gameObject()->SetActive(false);
    fit->Resize();
    h.Step(3);
    EXPECT_EQ(h.log().Count("ScreenFit: "), 1) << "the same size is not fitted again";
    EXPECT_FALSE(Shown(top));
    engine::Screen::SetSize(1080, 1920);
    // No frame is run after this call, so the new size has to be fitted inside it.
    fit->OnRectTransformDimensionsChange();
    EXPECT_EQ(h.log().Count("ScreenFit: 1080 x 1920"), 1);
    EXPECT_NEAR(Size(area).y, 1920, kEps);
}

TEST_F(ScreenFitTest, FullScreenPanelsCoverTheGameAreaOrStopAtTheSafeEdges) {
    engine::Screen::SetSize(1440, 3200);
    engine::Screen::SetSafeArea({0, 100, 1440, 3000});
    Build({1080, 1920});
    Start();
    struct Row {
        const char* what;
        bool top, bottom, left, right;
        // With only the top held back, the panel spans -1169.28 to 1125. This screen has no side
        // insets, so the left and right flags do not affect these numbers.
        Vector2 centre, size;  // in the canvas (the game area sits at its centre)
    } rows[] = {
        {"all four sides: the game area", true, true, true, true, {0, 0}, {1080, 2338.56f}},
        {"not into the top inset", false, true, true, true, {0, -22.14f}, {1080, 2294.28f}},
        {"into no inset: the safe rectangle", false, false, false, false, {0, 0}, {1080, 2250}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        RectTransform* panel = Child("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        panel->gameObject()->SetActive(false);
        FullScreen* full = panel->gameObject()->AddComponent<FullScreen>();
        full->ExtendToTop = r.top;
        full->ExtendToBottom = r.bottom;
        full->ExtendToLeft = r.left;
        full->ExtendToRight = r.right;
        panel->gameObject()->SetActive(true);
        h.Step();
        EXPECT_NEAR(panel->anchoredPosition().x, r.centre.x, 0.05f);
        EXPECT_NEAR(panel->anchoredPosition().y, r.centre.y, 0.05f);
        EXPECT_NEAR(Size(panel).x, r.size.x, 0.05f);
        EXPECT_NEAR(Size(panel).y, r.size.y, 0.05f);
        engine::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(ScreenFitTest, FullScreenFollowsTheGameAreaWhenTheScreenChanges) {
    engine::Screen::SetSize(1440, 3200);
    engine::Screen::SetSafeArea({0, 0, 1440, 3200});
    ScreenFit* fit = Build({1080, 1920});
    RectTransform* panel = Child("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    // Enabled at once, while the fitting object is still inactive, so the game area has not been
    // fitted when the panel first sees it.
    panel->gameObject()->AddComponent<FullScreen>();
    Start();
    EXPECT_NEAR(Size(panel).y, 2338.56f, 0.05f) << "fitted after the first fit, not only when enabled";
    engine::Screen::SetSize(1600, 2000);
    engine::Screen::SetSafeArea({0, 0, 1600, 2000});
    // Nothing calls the panel here; the game area's change to 1440 x 1920 has to reach it within
    // the next frame.
    fit->Resize();
    h.Step();
    EXPECT_NEAR(Size(panel).x, 1440, 0.05f);
    EXPECT_NEAR(Size(panel).y, 1920, 0.05f);
}

}  // namespace
}  // namespace clienttest
