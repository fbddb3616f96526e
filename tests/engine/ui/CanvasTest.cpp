// Canvas sizing and scaling, and what the canvas pass puts on the render queue: geometry, order, clips,
// alpha and text effects.

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/ui/Bevel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/world/Camera.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Bounds start inverted (min huge, max hugely negative), so the first vertex folded in by BoxOf
// replaces all four. With no vertices they stay inverted and the area is 0. Test tables also fill
// the struct directly, in field order: {440, 910, 540, 1010, 10000} is a 100 x 100 box with area
// 10000.
struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    float area = 0;  // summed triangle area
};

// Reads cmd.triangles unchecked, so pass only commands that carry triangles, such as those
// Triangles() returns. The vertices are taken as a plain list, three to a triangle with no index
// buffer.
Box BoxOf(const RenderCommand& cmd) {
    Box b;
    const auto& v = cmd.triangles->vertices;
    for (const auto& p : v) {
        b.x0 = std::min(b.x0, p.position.x);
        b.y0 = std::min(b.y0, p.position.y);
        b.x1 = std::max(b.x1, p.position.x);
        b.y1 = std::max(b.y1, p.position.y);
    }
    // Writing i + 2 < size() keeps the unsigned arithmetic from wrapping on an empty list, which
    // size() - 2 would do.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vector2 a = v[i].position, c = v[i + 1].position, d = v[i + 2].position;
        // Half the cross product of two edges. The absolute value makes winding irrelevant, and
        // overlapping triangles add up instead of cancelling, so comparing the sum with the
        // expected area shows gaps and overlaps that the bounds alone would hide.
        b.area += std::fabs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) / 2;
    }
    return b;
}

// The pointers refer to elements of q.commands, so the queue must outlive them and must not grow
// while they are in use. Queue order is kept, which the draw order test relies on.
std::vector<const RenderCommand*> Triangles(const RenderQueue& q) {
    std::vector<const RenderCommand*> out;
    for (auto& c : q.commands)
        if (c.triangles) out.push_back(&c);
    return out;
}

// The factor is the width ratio and the height ratio blended as powers: ratioW^(1 - match) *
// ratioH^match. At 2160 x 1920 the ratios are 2 and 1, so match 0.5 gives sqrt(2) = 1.414, where a
// linear blend would give 1.5.
TEST(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float want;
    };
    // The expected values rest on a reference size of 1080 x 1920, which the test leaves at the
    // scaler's default. 1080 x 2400 with match 1 gives 2400 / 1920 = 1.25. At 720 x 1280 both
    // ratios are 2/3, so the match value makes no difference.
    const Case cases[] = {
        {1080, 1920, 0, 1},
        {1080, 1920, 1, 1},
        {540, 960, 0.5f, 0.5f},
        {2160, 1920, 0, 2},
        {2160, 1920, 1, 1},
        {2160, 1920, 0.5f, 1.41421356f},
        {720, 1280, 0.3f, 0.6666667f},
        {1080, 2400, 1, 1.25f},
        {1440, 1920, 0.5f, 1.15470054f},
    };
    for (const Case& c : cases) {
        // Each case gets its own harness and canvas, so no scale or layout carries over from the
        // case before.
        engine::testing::Harness h;
        RegisterUiTypes();
        Screen::SetSize(c.w, c.h);
        GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->matchWidthOrHeight = c.match;
        h.Step();
        std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor, c.want, 1e-4) << what;
        // The canvas rect covers the screen in canvas units.
        Rect r = canvas->rectTransform()->rect();
        // Canvas units times the factor must give pixels again: 2160 x 1920 at 1.41421 is a rect
        // of about 1527.35 x 1357.65 units. The tolerance is wider than the factor's because its
        // rounding error is multiplied by the size.
        EXPECT_NEAR(r.width * c.want, c.w, 0.05) << what;
        EXPECT_NEAR(r.height * c.want, c.h, 0.05) << what;
        Vector3 corners[4];
        canvas->rectTransform()->GetWorldCorners(corners);
        // World corners of this canvas are in screen pixels, not canvas units: corner 0 lies on
        // the left edge and corner 2 on the top edge at the full screen height.
        EXPECT_NEAR(corners[0].x, 0, 0.05) << what;
        EXPECT_NEAR(corners[2].y, c.h, 0.05) << what;
    }
}

TEST(CanvasScalerTest, ConstantPixelSizeAndScreenChangesAreFollowed) {
    engine::testing::Harness h;
    RegisterUiTypes();
    Screen::SetSize(800, 600);
    GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    // The scale mode is left at its default, in which this fixed factor is used whatever the
    // screen size: 800 pixels / 2 = 400 units.
    scaler->scaleFactor = 2;
    auto* child = GameObject::CreateWith<RectTransform>("stretch", go->transform());
    auto* rt = static_cast<RectTransform*>(child->transform());
    // Anchors at opposite corners of the parent with a zero size delta make the child's rect equal
    // to the parent's, so its width shows the canvas width directly.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    h.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2);
    EXPECT_FLOAT_EQ(rt->rect().width, 400);
    // Nothing on the canvas or the scaler is touched here. One frame must be enough for the new
    // size to reach the child: 1000 / 2 = 500 units.
    Screen::SetSize(1000, 600);
    h.Step();
    EXPECT_FLOAT_EQ(rt->rect().width, 500) << "a stretched child follows a resized screen";
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // The child is 500 units wide, but its right-hand corner lies at 1000, because world corners
    // include the canvas scale.
    EXPECT_NEAR(c[3].x, 1000, 1e-3);
}

TEST_F(UiFixture, HalfFilledHorizontalImageCoversHalfItsRect) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Box want;  // queue pixels (origin top left) of a 200 x 100 image centred at (540, 960)
    };
    // The image spans x 440 to 640 and y 910 to 1010. Horizontal from origin 1 at 0.25 keeps the
    // right-hand 50 pixels, x 590 to 640, with area 50 * 100 = 5000. Queue y grows downwards, so a
    // vertical fill from the bottom at 0.5 covers y 960 to 1010.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {440, 910, 540, 1010, 10000}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {590, 910, 640, 1010, 5000}},
        {Image::FillMethod::Vertical, 0, 0.5f, {440, 960, 640, 1010, 10000}},  // from the bottom
        {Image::FillMethod::Vertical, 1, 0.3f, {440, 910, 640, 940, 6000}},    // from the top
        {Image::FillMethod::Radial360, 0, 1.0f, {440, 910, 640, 1010, 20000}},
        {Image::FillMethod::Radial360,
         0,
         0.5f,
         {440, 910, 540, 1010, 10000}},  // from the bottom, clockwise: left half
        {Image::FillMethod::Radial180,
         0,
         0.5f,
         {440, 910, 540, 1010, 10000}},  // around the bottom middle: left half
        {Image::FillMethod::Radial90, 0, 1.0f, {440, 910, 640, 1010, 20000}},
        // From the bottom-left corner, clockwise from straight up: half the sweep is the triangle left of the
        // corner's 45 degree ray, which leaves the 200 x 100 rect at the top 100 in.
        {Image::FillMethod::Radial90, 0, 0.5f, {440, 910, 540, 1010, 5000}},
    };
    // One image serves all the cases, so each pass must set method, origin and amount; a field
    // left out would keep the previous case's value.
    Image* img = ImageAt("fill", {540, 960}, {200, 100});
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        // The queue is held in a variable because tris points into it until the end of the pass.
        RenderQueue q = Draw();
        auto tris = Triangles(q);
        ASSERT_EQ(tris.size(), 1u);
        Box b = BoxOf(*tris[0]);
        std::string what =
            "method " + std::to_string(static_cast<int>(c.method)) + " amount " + std::to_string(c.amount);
        EXPECT_NEAR(b.x0, c.want.x0, 0.01) << what;
        EXPECT_NEAR(b.y0, c.want.y0, 0.01) << what;
        EXPECT_NEAR(b.x1, c.want.x1, 0.01) << what;
        EXPECT_NEAR(b.y1, c.want.y1, 0.01) << what;
        // For the last Radial90 case the bounds are those of a full 100 x 100 square. Only the
        // area, 100 * 100 / 2 = 5000, tells the triangle from the square.
        EXPECT_NEAR(b.area, c.want.area, 0.5) << what;
    }
    // At zero there must be no triangle command at all, not one with an empty vertex list.
    img->fillAmount = 0;
    EXPECT_TRUE(Triangles(Draw()).empty()) << "nothing filled draws nothing";
}

TEST_F(UiFixture, PreserveAspectFitsTheSpriteInsideTheRect) {
    auto sprite = std::make_shared<Sprite>();
    // The sprite has no texture, so the 2:1 aspect has to come from this rect. The fit uses the
    // smaller of 200 / 100 and 200 / 50, which is 2, and gives 200 x 100: the full width, with 50
    // units left free above and below.
    sprite->rect = {0, 0, 100, 50};
    Image* img = ImageAt("logo", {540, 960}, {200, 200});
    img->sprite = sprite;
    img->preserveAspect = true;
    RenderQueue q = Draw();
    Box b = BoxOf(*Triangles(q)[0]);
    EXPECT_NEAR(b.x0, 440, 0.01);
    EXPECT_NEAR(b.x1, 640, 0.01);
    EXPECT_NEAR(b.y0, 910, 0.01) << "centred on the pivot";
    EXPECT_NEAR(b.y1, 1010, 0.01);
}

// An eighth of a turn from the middle of a side cuts off a 50 x 50 right triangle, 1250 or an
// eighth of the square. Between those angles the area is not proportional: 0.6 is 36 degrees past
// half, which adds 50 * 50 * tan(36) / 2, about 908, and gives 5908 where proportion would give
// 6000. Hence the looser check for that amount.
TEST_F(UiFixture, RadialFillGrowsItsAreaWithTheAmount) {
    Image* img = ImageAt("dial", {540, 960}, {100, 100});
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    for (float amount : {0.125f, 0.25f, 0.375f, 0.6f, 0.875f}) {
        img->fillAmount = amount;
        // The box is computed and returned by value within this one expression, so no command
        // pointer is used after the drawn queue is gone.
        Box b = BoxOf(*Triangles(Draw())[0]);
        // The sweep from the centre covers the square's area in proportion only at multiples of 1/8.
        if (amount == 0.125f || amount == 0.25f || amount == 0.375f || amount == 0.875f)
            EXPECT_NEAR(b.area, 10000 * amount, 0.5) << amount;
        else
            EXPECT_GT(b.area, 5000) << amount;
    }
}

TEST_F(UiFixture, SlicedImageKeepsBordersAndSimpleMapsSpriteUvs) {
    auto tex = std::make_shared<Texture2D>();
    tex->width = 64;
    tex->height = 32;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    // The sprite takes up x 16 to 48 of a 64 wide texture, so a uv computed from the sprite alone,
    // without its offset in the texture, would fail the checks below.
    sprite->rect = {16, 0, 32, 32};
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 8;
    Image* img = ImageAt("panel", {540, 960}, {300, 200});
    img->sprite = sprite;
    img->type = Image::Type::Sliced;
    RenderQueue q = Draw();
    auto tris = Triangles(q);
    ASSERT_EQ(tris.size(), 1u);
    // Nine pieces, each two triangles of three vertices, make 54 vertices in a single command.
    EXPECT_EQ(tris[0]->triangles->vertices.size(), 9u * 6u);
    Box b = BoxOf(*tris[0]);
    // The sum equals the whole rect only if the nine pieces neither overlap nor leave gaps.
    EXPECT_NEAR(b.area, 300 * 200, 0.5);
    // The top-left corner piece is 8 x 8 units and maps to the sprite's top-left 8 x 8 texels.
    bool foundCorner = false;
    // The panel spans x 390 to 690 and y 860 to 1060, so the inner corner of the top-left piece is
    // at (398, 868). Several triangles meet there, and each vertex at that point must carry the
    // same uv: (16 + 8) / 64 = 0.375 and 8 / 32 = 0.25.
    for (size_t i = 0; i < tris[0]->triangles->vertices.size(); ++i) {
        const auto& v = tris[0]->triangles->vertices[i];
        if (std::fabs(v.position.x - 398) < 1e-3 && std::fabs(v.position.y - 868) < 1e-3) {
            EXPECT_NEAR(v.uv.x, (16.0f + 8) / 64, 1e-5);
            EXPECT_NEAR(v.uv.y, 8.0f / 32, 1e-5);
            foundCorner = true;
        }
    }
    // Without this flag the loop would pass silently if no vertex lay at that position.
    EXPECT_TRUE(foundCorner);
    img->type = Image::Type::Simple;
    RenderQueue q2 = Draw();
    auto simple = Triangles(q2);
    // This relies on the vertex order of a simple quad, whose second vertex is the top-left one. A
    // change to that order breaks the check even when the picture is the same.
    EXPECT_NEAR(simple[0]->triangles->vertices[1].uv.x, 16.0f / 64, 1e-5) << "top left of the sprite";
    EXPECT_NEAR(simple[0]->triangles->vertices[1].uv.y, 0, 1e-5);
    img->SetNativeSize();
    // The native width is the sprite's rect, 32, not the 64 of its texture.
    EXPECT_FLOAT_EQ(img->rectTransform()->rect().width, 32);
}

// Each image has its own colour, so the first vertex colour of each command identifies the image
// and the list of colours reads as the draw order.
TEST_F(UiFixture, SiblingOrderIsDrawOrderAndCanvasesSortByOrder) {
    Image* a = ImageAt("a", {100, 100}, {10, 10});
    Image* b = ImageAt("b", {200, 100}, {10, 10});
    a->color = Color::red();
    b->color = Color::blue();
    GameObject* top = GameObject::CreateWith<RectTransform>("TopCanvas");
    auto* topCanvas = top->AddComponent<Canvas>();
    topCanvas->sortingOrder = 5;
    Image* c = ImageAt("c", {300, 100}, {10, 10}, top->transform());
    c->color = Color::green();
    // Both canvases get explicit orders, 1 and 5, so the first expectation does not depend on the
    // fixture's default order.
    canvas->sortingOrder = 1;
    // Draws afresh on every call and copies the colours out, so nothing returned points into the
    // local queue.
    auto colours = [&] {
        std::vector<Color> out;
        RenderQueue q = Draw();
        for (auto* t : Triangles(q)) out.push_back(t->triangles->vertices[0].color);
        return out;
    };
    EXPECT_EQ(colours(), (std::vector<Color>{Color::red(), Color::blue(), Color::green()}));
    // Two changes are checked by one draw: moving a behind b swaps red and blue within their
    // canvas, and order -1 puts the green canvas below order 1.
    a->transform()->SetAsLastSibling();
    topCanvas->sortingOrder = -1;
    EXPECT_EQ(colours(), (std::vector<Color>{Color::green(), Color::blue(), Color::red()}));
    // An inactive object and a disabled component are two separate ways to stop drawing; both must
    // leave no command behind.
    b->gameObject()->SetActive(false);
    c->SetEnabled(false);
    EXPECT_EQ(colours(), (std::vector<Color>{Color::red()}));
}

TEST_F(UiFixture, MasksClipChildrenAndGroupsMultiplyAlpha) {
    // The viewport covers x 440 to 640 and the inner mask x 490 to 590, both over y 910 to 1010.
    // Their intersection is the inner rect, which is the clip expected on the 400 x 400 leaf.
    GameObject* viewport = Node("viewport", {540, 960}, {200, 100});
    viewport->AddComponent<RectMask2D>();
    auto* group = viewport->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    GameObject* inner = Node("inner", {540, 960}, {100, 100}, viewport->transform());
    inner->AddComponent<Mask>()->showMaskGraphic = false;
    inner->AddComponent<Image>();
    Image* leaf = ImageAt("leaf", {540, 960}, {400, 400}, inner->transform());
    leaf->color = {1, 1, 1, 0.8f};
    // With a duration of 0 the fade's end value must apply at once, since the test steps no frame
    // itself before drawing.
    leaf->CrossFadeAlpha(0.5f, 0, true);
    auto* leafGroup = leaf->gameObject()->AddComponent<CanvasGroup>();
    leafGroup->alpha = 0.5f;
    RenderQueue q = Draw();
    auto tris = Triangles(q);
    ASSERT_EQ(tris.size(), 1u) << "the hidden mask graphic is not drawn";
    // A fatal check, because the optional clip is dereferenced right below.
    ASSERT_TRUE(tris[0]->clip.has_value());
    EXPECT_FLOAT_EQ(tris[0]->clip->x, 490);
    EXPECT_FLOAT_EQ(tris[0]->clip->y, 910);
    EXPECT_FLOAT_EQ(tris[0]->clip->width, 100);
    EXPECT_FLOAT_EQ(tris[0]->clip->height, 100);
    // Four factors multiply: colour alpha 0.8, cross-fade 0.5, the leaf's group 0.5 and the
    // viewport's group 0.5, which makes 0.1.
    EXPECT_NEAR(tris[0]->triangles->vertices[0].color.a, 0.8f * 0.5f * 0.5f * 0.5f, 1e-5);
    // Only the groups above drop out. The leaf's own group and the cross-fade still count, so the
    // result doubles to 0.2.
    leafGroup->ignoreParentGroups = true;
    EXPECT_NEAR(Triangles(Draw())[0]->triangles->vertices[0].color.a, 0.8f * 0.5f * 0.5f, 1e-5);
}

TEST_F(UiFixture, CrossFadeAlphaRunsOnTheChosenClock) {
    Image* img = ImageAt("img", {540, 960}, {10, 10});
    // A time scale of 0 stops game time while frames keep running, which separates the two clocks
    // the last argument of CrossFadeAlpha chooses between.
    h.world().SetTimeScale(0);
    img->CrossFadeAlpha(0, 0.5f, false);
    h.RunFor(1);
    EXPECT_FLOAT_EQ(img->crossFadeAlpha(), 1) << "game time is paused";
    // The second fade must take over from the stalled one. After 0.25 of its 0.5 seconds it is
    // halfway, give or take the frame step; after 0.55 seconds in all it has to rest at exactly 0.
    img->CrossFadeAlpha(0, 0.5f, true);
    h.RunFor(0.25);
    EXPECT_NEAR(img->crossFadeAlpha(), 0.5f, 0.05f);
    h.RunFor(0.3);
    EXPECT_FLOAT_EQ(img->crossFadeAlpha(), 0);
    EXPECT_FLOAT_EQ(img->color.a, 1) << "the colour field is left for tweens";
}

TEST_F(UiFixture, TextEffectsOnTheObjectGoIntoTheDrawCommand) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    Screen::SetSize(2160, 3840);
    // Lets the scaler apply factor 2 on the larger screen before the label is built and drawn. The
    // pixel values below are the canvas values doubled.
    h.Step();
    GameObject* go = GameObject::CreateWith<RectTransform>("label", canvas->transform());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({300, 50});
    auto* text = go->AddComponent<Text>();
    text->text = "Level 12";
    text->fontSize = 20;
    text->alignment = TextAnchor::MiddleCenter;
    auto* outline = go->AddComponent<Outline>();
    outline->effectColor = Color::blue();
    outline->effectDistance = {2, -3};
    auto* shadow = go->AddComponent<Shadow>();
    shadow->effectDistance = {1, -1};
    auto* gradient = go->AddComponent<Gradient>();
    gradient->topColor = Color::yellow();
    gradient->bottomColor = Color::red();
    auto* bevel = go->AddComponent<Bevel>();
    bevel->distance = {1, -2};
    RenderQueue q = Draw();
    // Points into q.commands, so q has to stay alive for all the checks. If several commands
    // carried text, the last one would be kept.
    const DrawText* d = nullptr;
    for (auto& c : q.commands)
        if (c.text) d = &*c.text;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text, "Level 12");
    EXPECT_FLOAT_EQ(d->size, 40) << "canvas units times the scale";
    EXPECT_EQ(d->align, TextAlign::MiddleCenter);
    EXPECT_FLOAT_EQ(d->rect.width, 600);
    // The label is centred on the 2160 wide screen at 1080 and is 600 pixels wide, so its left
    // edge is 1080 - 300 = 780.
    EXPECT_FLOAT_EQ(d->rect.x, 1080 - 300);
    EXPECT_TRUE(d->effects.outline);
    EXPECT_EQ(d->effects.outlineColor, Color::blue());
    // The width is one unsigned number made from a two-part distance: of {2, -3} the larger
    // magnitude is 3, and times the scale 2 that is 6. Shadow and bevel offsets keep their sign
    // instead.
    EXPECT_FLOAT_EQ(d->effects.outlineWidth, 6);
    EXPECT_TRUE(d->effects.shadow);
    EXPECT_FLOAT_EQ(d->effects.shadowOffset.x, 2);
    EXPECT_FLOAT_EQ(d->effects.shadowOffset.y, -2);
    EXPECT_TRUE(d->effects.gradient);
    EXPECT_EQ(d->effects.gradientTop, Color::yellow());
    EXPECT_EQ(d->effects.gradientBottom, Color::red());
    EXPECT_TRUE(d->effects.bevel);
    EXPECT_FLOAT_EQ(d->effects.bevelOffset.y, -4);
    // Disabling the components must take effect on the next draw, with the text itself left
    // unchanged.
    outline->SetEnabled(false);
    shadow->SetEnabled(false);
    RenderQueue q2 = Draw();
    for (auto& c : q2.commands)
        if (c.text) {
            EXPECT_FALSE(c.text->effects.outline);
            EXPECT_FALSE(c.text->effects.shadow);
        }
}

TEST_F(UiFixture, TextSizesComeThroughTheMeasuringSeam) {
    struct FixedMeasurer : ITextMeasurer {
        Vector2 Measure(const std::string& s, const Font*, float size, float, float wrap) override {
            float w = static_cast<float>(s.size()) * size * 0.5f;
            int lines = wrap > 0 ? static_cast<int>(std::ceil(w / wrap)) : 1;
            return {wrap > 0 ? std::min(w, wrap) : w, lines * size};
        }
    };
    // The measurer is shared through a static setter, so it stays in force for other texts until
    // it is replaced. The reset further down puts the built-in estimate back.
    TextMeasurer::Set(std::make_shared<FixedMeasurer>());
    GameObject* go = Node("label", {540, 960}, {100, 60});
    auto* text = go->AddComponent<Text>();
    text->text = "abcdefghij";  // 10 glyphs
    text->fontSize = 20;
    EXPECT_FLOAT_EQ(text->preferredWidth(), 100);
    text->text = "abcdefghijkl";
    // 12 glyphs at size 20 are 120 wide. Wrapped at the rect's 100 that is ceil(1.2) = 2 lines of
    // 20, so 40.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40) << "wrapped to two lines of the rect's width";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 5;
    text->resizeTextMaxSize = 40;
    // 12 glyphs at size s are 6s wide: two lines up to s = 33, and two lines of s fit 60 high up to s = 30.
    EXPECT_EQ(text->fontSizeUsed(), 30);
    // At 25 the text is 150 wide and takes two lines, 50 high, which fits in 60. The upper limit
    // now decides, not the rect.
    text->resizeTextMaxSize = 25;
    EXPECT_EQ(text->fontSizeUsed(), 25);
    // Passing null does not leave the seam empty: Get() must still return a measurer that works,
    // as the comparison below uses it straight away.
    TextMeasurer::Set(nullptr);
    EXPECT_GT(TextMeasurer::Get().Measure("\xe4\xb8\xad\xe6\x96\x87", nullptr, 10, 1, 0).x,
              TextMeasurer::Get().Measure("ab", nullptr, 10, 1, 0).x)
        << "the estimate gives wide glyphs a full em";
}

}  // namespace

namespace {

TEST_F(UiFixture, CameraCanvasSharesWorldSpaceWithTheCamerasView) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // The orthographic size is half the view's height, so the full height is 19.2 units for 1920
    // pixels.
    cam->orthographicSize = 9.6f;  // 100 screen pixels a world unit
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    Image* img = ImageAt("hud", {0, 0}, {200, 100});
    // Replaces the position ImageAt gave with an offset from the anchor, 100 units to the right of
    // the centre.
    img->rectTransform()->SetAnchoredPosition({100, 0});
    h.Step();
    Vector3 world = img->transform()->position();
    EXPECT_NEAR(world.x, 1, 1e-4) << "100 canvas units right of the centre is one world unit";
    EXPECT_NEAR(world.y, 0, 1e-4);
    // The camera is at z -10 and the plane distance is 100, so the canvas plane lies at z 90.
    EXPECT_NEAR(world.z, 90, 1e-3) << "planeDistance in front of the camera";
    RenderQueue q = Draw();
    auto tris = Triangles(q);
    ASSERT_EQ(tris.size(), 1u);
    Box b = BoxOf(*tris[0]);
    // The centre is at pixel 540 + 100 = 640 and the image is 200 wide, so it spans 540 to 740,
    // the same pixels an overlay canvas would give.
    EXPECT_NEAR(b.x0, 540, 0.01);
    EXPECT_NEAR(b.x1, 740, 0.01);
    EXPECT_NEAR(b.y0, 910, 0.01);
    // The camera moves: the canvas goes with the view, so the element keeps its place on the screen.
    camObj->transform()->SetPosition({5, 2, -10});
    // The canvas follows the camera in a frame step, so the new world position must not be read
    // before it: camera x 5 plus 1 unit gives 6.
    h.Step();
    EXPECT_NEAR(img->transform()->position().x, 6, 1e-4);
    Vector2 screen = canvas->WorldToScreen(img->transform()->position());
    EXPECT_NEAR(screen.x, 640, 0.01);
    EXPECT_NEAR(screen.y, 960, 0.01);
    std::vector<RaycastResult> hits;
    // Hit testing has to go through the moved camera too. Pixel 700 lies within the element's 540
    // to 740.
    events->RaycastAll({700, 960}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject.Get(), img->gameObject());
}

}  // namespace
