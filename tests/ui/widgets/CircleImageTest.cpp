// The circle image's shapes as vertex and triangle counts (disc, ring, partial, too few segments), its rim
// radii and texture mapping, the thickness clamp, hit tests as a table, and the two corner modifiers on a
// simple image (and their refusal of any other mesh).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Sprite.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/CircleImage.h"
#include "ui/widgets/ClipImageByMoveVert.h"
#include "ui/widgets/CutCornerClipEffect.h"

using namespace engine;
using namespace TesselUI;

namespace {

// Builds circle images and modified plain images and checks their geometry at three levels: the
// mesh from BuildMesh, the rim lists it fills, and the triangles that reach the draw queue. Hit
// tests depend on the same shape, so a hole or an unfilled part must let touches through. The
// modifiers work on the six-vertex mesh of a simple image, which they move or cut, and they must
// leave a mesh of another kind alone. Tests that build several images destroy each before making
// the next.
struct Circles : uitest::UiFixture {
    Circles() { ::RegisterUiTypes(); }
    // A 100 x 100 circle image, centred pivot, at the screen point (540, 960).
    CircleImage* Make(const std::function<void(CircleImage&)>& setup = {}, bool withSprite = true) {
        GameObject* go = Node("Circle", {540, 960}, {100, 100});
        auto* c = go->AddComponent<CircleImage>();
        if (withSprite) c->sprite = Sprite::FromTexture(Texture2D::Solid(4, 4, 0xFFFFFFFF));
        if (setup) setup(*c);
        return c;
    }
};

TEST_F(Circles, ShapesHaveTheVertexAndTriangleCountsOfTheirRims) {
    struct Case {
        const char* what;
        bool fill;
        float percent;
        int segments;
        int vertices, triangles, outer, inner;
    };
    // A full shape closes on its first point, so 20 segments give 20 rim points plus a centre and
    // 20 triangles, and a ring gives 2 * 20 vertices and 40 triangles. A partial shape stays open
    // and loses one step: at 0.5 there are 10 points and 9 triangles. The point count is cut to a
    // whole number, so 0.999 * 20 = 19.98 gives 19 points and 18 triangles.
    const Case cases[] = {
        {"disc", true, 1, 20, 21, 20, 20, 0},
        {"ring", false, 1, 20, 40, 40, 20, 20},
        {"half pie", true, 0.5f, 20, 11, 9, 10, 0},
        {"half ring", false, 0.5f, 20, 20, 18, 10, 10},
        {"almost whole", true, 0.999f, 20, 20, 18, 19, 0},
        {"one segment", true, 1, 1, 2, 1, 1, 0},
        {"no segments count one", true, 1, 0, 2, 1, 1, 0},
        {"negative segments count one", false, 1, -3, 2, 2, 1, 1},
        {"nothing filled", true, 0, 20, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CircleImage* img = Make([&](CircleImage& i) {
            i.fill = c.fill;
            i.fillPercent = c.percent;
            i.segements = c.segments;
        });
        VertexHelper vh;
        img->BuildMesh(vh);
        EXPECT_EQ(vh.currentVertCount(), c.vertices) << c.what;
        EXPECT_EQ(vh.currentIndexCount(), c.triangles * 3) << c.what;
        EXPECT_EQ(static_cast<int>(img->outterVertices.size()), c.outer) << c.what;
        EXPECT_EQ(static_cast<int>(img->innerVertices.size()), c.inner) << c.what;
        DestroyImmediate(img->gameObject());
    }
}

TEST_F(Circles, RimsLieOnTheirRadiiAndTheTextureLiesOverTheShape) {
    // The radii below rest on the component's defaults: the outer rim is half the width, 50, and
    // the inner one is smaller by a thickness of 5.
    CircleImage* ring = Make([](CircleImage& i) { i.fill = false; });
    VertexHelper vh;
    ring->BuildMesh(vh);
    for (const Vector2& p : ring->outterVertices) EXPECT_NEAR(p.magnitude(), 50, 1e-3);
    for (const Vector2& p : ring->innerVertices) EXPECT_NEAR(p.magnitude(), 45, 1e-3);
    // 360 / 20 = 18 degrees a step, so point 5 lies at 90 degrees.
    EXPECT_NEAR(ring->outterVertices[5].x, 0, 1e-3) << "a quarter turn at point 5 of 20, counter-clockwise";
    EXPECT_NEAR(ring->outterVertices[5].y, 50, 1e-3);
    // In a ring's mesh the outer rim holds the odd places, so outer point i is vertex 2 * i + 1:
    // point 0 is vertex 1 and point 5 is vertex 11.
    const UiVertex& right = vh.vertices()[1];  // outer rim point 0, at (50, 0)
    EXPECT_NEAR(right.uv.x, 1, 1e-4);
    EXPECT_NEAR(right.uv.y, 0.5f, 1e-4);
    const UiVertex& top = vh.vertices()[11];  // outer rim point 5, at (0, 50): the texture's top
    EXPECT_NEAR(top.uv.x, 0.5f, 1e-4);
    EXPECT_NEAR(top.uv.y, 0, 1e-4);

    CircleImage* half = Make([](CircleImage& i) { i.fillPercent = 0.5f; });
    VertexHelper hv;
    half->BuildMesh(hv);
    // Half of 20 segments gives points 0 to 9, and the last lies at 9 * 18 = 162 degrees.
    float last = std::atan2(half->outterVertices.back().y, half->outterVertices.back().x) * Mathf::Rad2Deg;
    EXPECT_NEAR(last, 162, 1e-3) << "one step short of half a turn";
}

TEST_F(Circles, ThicknessIsClampedToHalfTheWidthEachFrame) {
    CircleImage* img = Make([](CircleImage& i) {
        i.fill = false;
        i.thickness = 80;
    });
    // The clamp is applied by the frame and not by the assignment, so a step must come between
    // setting the thickness and reading it. The limit is 100 / 2 = 50.
    h.Step();
    EXPECT_EQ(img->thickness, 50);
    VertexHelper vh;
    img->BuildMesh(vh);
    EXPECT_NEAR(img->innerVertices[3].magnitude(), 0, 1e-4) << "the inner radius becomes 0";
    img->thickness = -4;
    h.Step();
    EXPECT_EQ(img->thickness, 0);
}

TEST_F(Circles, TouchesHitOnlyTheShape) {
    struct Case {
        const char* what;
        bool fill;
        float percent;
        bool sprite;
        Vector2 local;
        bool hit;
    };
    // Distances from the centre decide the full shapes: (30, 30) is 42.4 away, inside the disc but
    // also inside the ring's inner rim at 45, while (30, 35) is 46.1 away and lies between the
    // rims. The half pie is closed by a chord from (50, 0) to its last point near (-47.6, 15.5),
    // which passes x = 0 at about y = 7.9, so (0, 20) hits and (0, 5) misses. Without a sprite the
    // whole rect takes the touch.
    const Case cases[] = {
        {"disc centre", true, 1, true, {0, 0}, true},
        {"disc inside", true, 1, true, {30, 30}, true},
        {"disc corner of the rect", true, 1, true, {45, 45}, false},
        {"ring centre", false, 1, true, {0, 0}, false},
        {"between the rims", false, 1, true, {30, 35}, true},
        {"inside the inner rim", false, 1, true, {30, 30}, false},
        {"half pie above the chord", true, 0.5f, true, {0, 20}, true},
        {"half pie below the chord", true, 0.5f, true, {0, 5}, false},
        {"half pie lower half", true, 0.5f, true, {0, -20}, false},
        {"no sprite: ring centre", false, 1, false, {0, 0}, true},
        {"no sprite: rect corner", true, 1, false, {45, 45}, true},
        {"no sprite: outside the rect", true, 1, false, {60, 0}, false},
    };
    for (const Case& c : cases) {
        CircleImage* img = Make(
            [&](CircleImage& i) {
                i.fill = c.fill;
                i.fillPercent = c.percent;
            },
            c.sprite);
        // Touch points have y pointing up, so the local offset is simply added to the centre.
        EXPECT_EQ(img->Raycast({540 + c.local.x, 960 + c.local.y}), c.hit) << c.what;
        DestroyImmediate(img->gameObject());
    }
}

TEST(RayCrossingTest, CountsEdgesToTheRightOfThePoint) {
    const std::vector<Vector2> square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Case {
        Vector2 p;
        int crossings;
    };
    // An odd count means the point is inside. An edge counts its lower end but not its upper one,
    // so y = 0 crosses the right side and y = 10 doesn't. This keeps a corner shared by two edges
    // from being counted twice.
    const Case cases[] = {{{5, 5}, 1}, {{-5, 5}, 2}, {{15, 5}, 0}, {{5, 15}, 0}, {{5, 0}, 1}, {{5, 10}, 0}};
    for (const Case& c : cases) {
        int n = 0;
        CircleImage::RayCrossing(c.p, square, n);
        EXPECT_EQ(n, c.crossings) << c.p.x << "," << c.p.y;
    }
    // Adding to the count lets one number gather several outlines: a point within both rims of a
    // ring gets 1 + 1 = 2, which is even and so outside.
    int n = 3;
    CircleImage::RayCrossing({5, 5}, square, n);
    EXPECT_EQ(n, 4) << "adds to the caller's count";
}

struct Modifiers : uitest::UiFixture {
    Modifiers() { ::RegisterUiTypes(); }
    // The drawn triangles of the only image, in local units relative to its lower-left corner.
    std::vector<Vector2> Drawn(Vector2 size) {
        RenderQueue q = Draw();
        std::vector<Vector2> out;
        for (auto& c : q.commands)
            if (c.triangles)
                for (auto& v : c.triangles->vertices)
                    out.push_back({v.position.x - (540 - size.x / 2), (960 + size.y / 2) - v.position.y});
        return out;
    }
};

TEST_F(Modifiers, MoveVertShiftsACornerInBothTrianglesThatShareIt) {
    Image* img = ImageAt("Img", {540, 960}, {100, 40});
    auto* clip = img->gameObject()->AddComponent<ClipImageByMoveVert>();
    clip->LB = {10, 0};
    std::vector<Vector2> v = Drawn({100, 40});
    // The six vertices run lower left, upper left, upper right, then upper right, lower right,
    // lower left. The lower-left corner stands at places 0 and 5, and moving only one of them
    // would tear the image along its diagonal.
    const std::vector<Vector2> want = {{10, 0}, {0, 40}, {100, 40}, {100, 40}, {100, 0}, {10, 0}};
    EXPECT_EQ(v, want);
    // The offset is cleared so that only the right-hand corners differ next. The upper-right one
    // becomes (100 - 5, 40 + 3) = (95, 43) at places 2 and 3, and the lower-right one occurs once,
    // at place 4.
    clip->LB = {};
    clip->RT = {-5, 3};
    clip->RB = {0, 7};
    v = Drawn({100, 40});
    EXPECT_EQ(v, (std::vector<Vector2>{{0, 0}, {0, 40}, {95, 43}, {95, 43}, {100, 7}, {0, 0}}));
    clip->SetEnabled(false);
    EXPECT_EQ(Drawn({100, 40})[2], (Vector2{100, 40})) << "a disabled modifier leaves the image";
}

TEST_F(Modifiers, CutCornerLeavesEightVerticesInFourTriangles) {
    Image* img = ImageAt("Img", {540, 960}, {100, 40});
    img->sprite = Sprite::FromTexture(Texture2D::Solid(8, 8, 0xFFFFFFFF));
    auto* cut = img->gameObject()->AddComponent<CutCornerClipEffect>();
    std::vector<Vector2> v = Drawn({100, 40});
    // The lower-left and upper-right corners are cut by 25 across and 10 up or down. The six-sided
    // outline is drawn as two four-cornered pieces that meet along the line from (25, 0) to (75,
    // 40).
    const std::vector<Vector2> want = {{0, 10},  {0, 40},   {75, 40}, {75, 40}, {25, 0}, {0, 10},
                                       {75, 40}, {100, 30}, {100, 0}, {100, 0}, {25, 0}, {75, 40}};
    EXPECT_EQ(v, want);

    // The modifier is called directly on a hand-made mesh here because Drawn returns positions
    // only, and this part checks texture coordinates and colours.
    std::vector<UiVertex> stream;
    const Vector2 corners[6] = {{0, 0}, {0, 40}, {100, 40}, {100, 40}, {100, 0}, {0, 0}};
    for (Vector2 p : corners) stream.push_back({p, {p.x / 100, 1 - p.y / 40}, Color::red()});
    VertexHelper vh(stream);
    cut->ModifyMesh(vh);
    // Each of the two pieces has its own four vertices, so the ends of the shared line are stored
    // twice: 8 vertices, 4 triangles, 12 indices.
    ASSERT_EQ(vh.currentVertCount(), 8);
    EXPECT_EQ(vh.currentIndexCount(), 12);
    EXPECT_NEAR(vh.vertices()[5].uv.x, 1, 1e-5) << "(100, 30) takes the texture as the whole rect would";
    // The texture's v runs downwards from the top, so a height of 30 in 40 gives 1 - 30 / 40 =
    // 0.25.
    EXPECT_NEAR(vh.vertices()[5].uv.y, 0.25f, 1e-5);
    EXPECT_EQ(vh.vertices()[3].color, Color::red());
}

TEST_F(Modifiers, AnyOtherMeshIsLeftAloneWithOneLineWhileItStaysSo) {
    auto sprite = Sprite::FromTexture(Texture2D::Solid(30, 30, 0xFFFFFFFF));
    // A border of 10 on every side of the 30 x 30 sprite makes the sliced image draw as nine
    // quads, 9 * 6 = 54 vertices.
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 10;
    Image* img = ImageAt("Sliced", {540, 960}, {100, 40});
    img->sprite = sprite;
    img->type = Image::Type::Sliced;
    auto* cut = img->gameObject()->AddComponent<CutCornerClipEffect>();
    (void)cut;
    size_t before = Drawn({100, 40}).size();
    EXPECT_EQ(before, 54u) << "nine quads, untouched";
    // A second draw of the unchanged sliced image must not add a second log line.
    Drawn({100, 40});
    EXPECT_EQ(h.log().Count("这个组件只能用在simple的image上", LogLevel::Error), 1);
    img->type = Image::Type::Simple;
    // Four triangles of three vertices show that the cut works again. Passing through a simple
    // mesh also rearms the message, so the next sliced draw logs it a second time.
    EXPECT_EQ(Drawn({100, 40}).size(), 12u) << "simple again: cut";
    img->type = Image::Type::Sliced;
    Drawn({100, 40});
    EXPECT_EQ(h.log().Count("这个组件只能用在simple的image上", LogLevel::Error), 2)
        << "said again after a change";
}

}  // namespace
