// The world pass: where sprites land on screen, their texture coordinates, draw order, culling, sliced
// drawing, lines, and the pass's place in the renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderPass.h"

using namespace engine;

namespace {

// Runs the world pass over small scenes and checks the draw commands it puts into a RenderQueue.
// The usual path is to set the Screen size, make a camera and renderers through the fixture, call
// Render, then measure a command's vertices with BoundsOf and Nearest. Box2 holds such bounds in
// queue pixels, where y grows downward, so min is the top left corner. The Screen size has to be
// set before Render, which copies it into the queue. The fixture declares the sorting layers and
// resets them afterwards; the last test goes through Renderer instead, and so has to attach and
// detach the pass.
struct Box2 {
    Vector2 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 centre() const { return (min + max) * 0.5f; }
};

Box2 BoundsOf(const RenderCommand& cmd) {
    // Starts inside out, so the first vertex sets both corners. A command without vertices would
    // leave the box in that state, with a negative width and height.
    Box2 b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const RenderVertex& v : cmd.triangles->vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y)};
    }
    return b;
}

// The vertex nearest to a queue-space point (corners of a quad).
const RenderVertex& Nearest(const RenderCommand& cmd, Vector2 p) {
    const RenderVertex* best = &cmd.triangles->vertices.front();
    for (const RenderVertex& v : cmd.triangles->vertices)
        if ((v.position - p).sqrMagnitude() < (best->position - p).sqrMagnitude()) best = &v;
    return *best;
}

// Calls the pass directly, so it works without the pass being attached to the renderer. The result
// is a new queue on every call, which lets a test change a field and render again.
RenderQueue Render() {
    RenderQueue q;
    q.width = Screen::width();
    q.height = Screen::height();
    WorldRenderPass::Build(q);
    return q;
}

class WorldRenderPassTest : public ::testing::Test {
protected:
    WorldRenderPassTest() { SortingLayer::SetLayers({"Background", "Default", "Item", "Effect"}); }
    ~WorldRenderPassTest() override { SortingLayer::Reset(); }

    // The size is half the height of the view in world units: a size of 5 shows 10 units, which on
    // a screen 1000 pixels high makes 100 pixels per unit. The default place is 10 units in front
    // of the sprites at z = 0.
    static Camera* MakeCamera(float size, Vector3 position = {0, 0, -10}) {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    // The side in world units is pixels divided by ppu, so 100 pixels at the default 100 are one
    // unit.
    static std::shared_ptr<Sprite> MakeSprite(int w, int h, float ppu = 100) {
        return Sprite::FromTexture(Texture2D::Solid(w, h, 0xFFFFFFFFu), ppu);
    }
    static SpriteRenderer* MakeSpriteObject(const std::string& name, std::shared_ptr<Sprite> sprite,
                                            Vector3 position = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = std::move(sprite);
        return sr;
    }

    engine::testing::Harness h;
};

TEST_F(WorldRenderPassTest, SpriteAtTheOriginLandsAtTheScreenCentreWithItsPixelSize) {
    struct Case {
        int width, height;
        float orthoSize;
        int spritePixels;
        float ppu;
        float expectedPixels;  // on screen
    };
    // Expected pixels are screen height / (2 * orthoSize) * spritePixels / ppu. In the fourth case
    // that is 1920 / 20 = 96 pixels per unit times 256 / 128 = 2 units, or 192. The screen width
    // has no part in it, as the second case shows with 1080 / 10 = 108.
    const Case cases[] = {
        {1080, 1920, 5, 100, 100, 192},  {1920, 1080, 5, 100, 100, 108}, {1080, 1920, 8, 100, 100, 120},
        {1080, 1920, 10, 256, 128, 192}, {640, 480, 2, 50, 100, 60},
    };
    for (const Case& c : cases) {
        engine::testing::Harness local;
        Screen::SetSize(c.width, c.height);
        MakeCamera(c.orthoSize);
        SpriteRenderer* sr = MakeSpriteObject("s", MakeSprite(c.spritePixels, c.spritePixels, c.ppu));
        sr->color = Color{1, 0.5f, 0.25f, 0.8f};
        RenderQueue q = Render();
        ASSERT_EQ(q.commands.size(), 1u);
        const RenderCommand& cmd = q.commands[0];
        ASSERT_TRUE(cmd.triangles);
        EXPECT_EQ(cmd.triangles->texture, sr->sprite->texture);
        EXPECT_EQ(cmd.triangles->vertices.size(), 6u);
        Box2 b = BoundsOf(cmd);
        EXPECT_NEAR(b.centre().x, c.width / 2.0f, 0.01f);
        EXPECT_NEAR(b.centre().y, c.height / 2.0f, 0.01f);
        EXPECT_NEAR(b.width(), c.expectedPixels, 0.01f);
        EXPECT_NEAR(b.height(), c.expectedPixels, 0.01f);
        for (const RenderVertex& v : cmd.triangles->vertices) EXPECT_EQ(v.color, sr->color);
    }
}

TEST_F(WorldRenderPassTest, QueueIsTopDownAndFollowsTheCameraAndTransform) {
    Screen::SetSize(1000, 1000);
    MakeCamera(5, {2, 0, -10});  // 100 pixels per unit
    // The sprite shares the camera's x of 2, so it lands in the middle column, at 500. Its scale
    // of 2 on x doubles the width alone.
    SpriteRenderer* sr = MakeSpriteObject("s", MakeSprite(100, 100), {2, 3, 0});
    sr->transform()->SetLocalScale({2, 1, 1});
    RenderQueue q = Render();
    ASSERT_EQ(q.commands.size(), 1u);
    Box2 b = BoundsOf(q.commands[0]);
    // Three units above the camera is 300 pixels above the centre: y grows downward in the queue.
    EXPECT_NEAR(b.centre().x, 500, 0.01f);
    EXPECT_NEAR(b.centre().y, 200, 0.01f);
    EXPECT_NEAR(b.width(), 200, 0.01f);
    EXPECT_NEAR(b.height(), 100, 0.01f);
    // The top left corner of the picture is drawn at the top left.
    EXPECT_EQ(Nearest(q.commands[0], b.min).uv, (Vector2{0, 0}));
}

TEST_F(WorldRenderPassTest, PivotPlacesTheSpriteAndFlipsMirrorTheTexture) {
    Screen::SetSize(1000, 1000);
    MakeCamera(5);
    // The right half of a 200 x 100 texture: u runs 0.5..1.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture2D::Solid(200, 100, 0xFF0000FFu);
    // The rect is in texture pixels: 100 to 200 of 200 gives u from 0.5 to 1, and the full height
    // of 100 gives v from 0 to 1.
    sprite->rect = Rect{100, 0, 100, 100};
    sprite->pivot = {0, 0};  // bottom left on the object
    SpriteRenderer* sr = MakeSpriteObject("s", sprite);

    struct Case {
        bool flipX, flipY;
        Box2 where;         // expected bounds
        Vector2 topLeftUv;  // texture coordinate drawn at the top left corner
    };
    // The object sits at (500, 500) on screen. With the pivot at the bottom left the sprite runs
    // right and up from there, to x 600 and y 400. A flip mirrors it about the pivot and not about
    // its own middle, so the bounds move to the other side and the texture coordinate at the top
    // left changes to the other end of its range.
    const Case cases[] = {
        {false, false, {{500, 400}, {600, 500}}, {0.5f, 0}},
        {true, false, {{400, 400}, {500, 500}}, {1, 0}},
        {false, true, {{500, 500}, {600, 600}}, {0.5f, 1}},
        {true, true, {{400, 500}, {500, 600}}, {1, 1}},
    };
    for (const Case& c : cases) {
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        RenderQueue q = Render();
        ASSERT_EQ(q.commands.size(), 1u);
        Box2 b = BoundsOf(q.commands[0]);
        std::string what =
            std::string("flipX ") + (c.flipX ? "on" : "off") + " flipY " + (c.flipY ? "on" : "off");
        EXPECT_NEAR(b.min.x, c.where.min.x, 0.01f) << what;
        EXPECT_NEAR(b.min.y, c.where.min.y, 0.01f) << what;
        EXPECT_NEAR(b.max.x, c.where.max.x, 0.01f) << what;
        EXPECT_NEAR(b.max.y, c.where.max.y, 0.01f) << what;
        Vector2 uv = Nearest(q.commands[0], b.min).uv;
        EXPECT_FLOAT_EQ(uv.x, c.topLeftUv.x) << what;
        EXPECT_FLOAT_EQ(uv.y, c.topLeftUv.y) << what;
        Vector2 opposite = Nearest(q.commands[0], b.max).uv;
        // The far corner must hold the other end of each range: u is either 0.5 or 1, v either 0
        // or 1. Together with the top left corner this shows that the picture is mirrored and not
        // merely moved.
        EXPECT_FLOAT_EQ(opposite.x, c.topLeftUv.x == 1 ? 0.5f : 1) << what;
        EXPECT_FLOAT_EQ(opposite.y, 1 - c.topLeftUv.y) << what;
    }
}

TEST_F(WorldRenderPassTest, SortingLayerOrderAndHierarchyDecideCommandOrder) {
    struct Entry {
        const char* name;
        const char* layer;
        int order;
        int parent;  // index of an earlier entry, or -1 for a root
    };
    struct Case {
        std::vector<Entry> entries;
        std::vector<std::string> drawn;
    };
    // Commands run from back to front, so the last name is on top. In the last case the three
    // objects are nested, yet "c" is drawn before its ancestors because its lower order counts
    // before the hierarchy.
    const Case cases[] = {
        {{{"a", "Default", 0, -1}, {"b", "Default", -1, -1}, {"c", "Default", 2, -1}}, {"b", "a", "c"}},
        {{{"a", "Effect", 0, -1},
          {"b", "Background", 10, -1},
          {"c", "Item", -5, -1},
          {"d", "Default", 0, -1}},
         {"b", "d", "c", "a"}},
        // Equal keys: depth first through the hierarchy, so a child follows its parent, before later roots.
        {{{"root1", "Default", 0, -1}, {"root2", "Default", 0, -1}, {"child", "Default", 0, 0}},
         {"root1", "child", "root2"}},
        {{{"a", "Item", 1, -1}, {"b", "Item", 1, 0}, {"c", "Item", 0, 1}}, {"c", "a", "b"}},
    };
    for (const Case& c : cases) {
        engine::testing::Harness local;
        Screen::SetSize(1000, 1000);
        MakeCamera(5);
        std::vector<SpriteRenderer*> made;
        std::map<const Texture2D*, std::string> names;
        for (const Entry& e : c.entries) {
            // A parent is looked up among the objects made so far, so an entry may name only an
            // earlier index.
            auto* parent = e.parent >= 0 ? made[static_cast<size_t>(e.parent)]->transform() : nullptr;
            auto* go = GameObject::Create(e.name, parent);
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = MakeSprite(10, 10);
            sr->sortingLayerName = e.layer;
            sr->sortingOrder = e.order;
            // Commands carry no object name, so each is traced back through its texture. This
            // needs a separate texture per entry, which is why the sprite is made inside the loop.
            names[sr->sprite->texture.get()] = e.name;
            made.push_back(sr);
        }
        RenderQueue q = Render();
        std::vector<std::string> drawn;
        for (const auto& cmd : q.commands) drawn.push_back(names[cmd.triangles->texture.get()]);
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(WorldRenderPassTest, HiddenAndOffScreenRenderersAreLeftOut) {
    Screen::SetSize(1000, 1000);
    MakeCamera(5);
    auto sprite = MakeSprite(100, 100);
    MakeSpriteObject("visible", sprite);
    // The view spans 5 units to each side. This sprite begins at 5.4 - 0.5 = 4.9, so 10 pixels
    // show, from 990 on. The next begins at 5.1 and is left out.
    MakeSpriteObject("edge", sprite, {5.4f, 0, 0});  // half a unit wide: pokes in at the right edge
    MakeSpriteObject("right", sprite, {5.6f, 0, 0});
    MakeSpriteObject("below", sprite, {0, -7, 0});
    MakeSpriteObject("disabled", sprite)->SetEnabled(false);
    MakeSpriteObject("inactive", sprite)->gameObject()->SetActive(false);
    MakeSpriteObject("no sprite", nullptr);
    RenderQueue q = Render();
    ASSERT_EQ(q.commands.size(), 2u);
    EXPECT_NEAR(BoundsOf(q.commands[0]).centre().x, 500, 0.01f);
    EXPECT_NEAR(BoundsOf(q.commands[1]).min.x, 990, 0.01f);
}

TEST_F(WorldRenderPassTest, PerLayerCullDistancesLeaveOutRenderersFartherAway) {
    Screen::SetSize(1000, 1000);
    Camera* cam = MakeCamera(5);  // at z -10
    // With the camera at z = -10, an object at z = 4 is 14 away and within the limit of 15, while
    // one at z = 6 is 16 away and dropped. Layer 0 is given no limit here, so even 60 units away
    // is drawn.
    cam->layerCullDistances[4] = 15;
    auto sprite = MakeSprite(100, 100);
    struct Case {
        const char* name;
        int layer;
        float z;
        bool drawn;
    };
    const Case cases[] = {
        {"near on the culled layer", 4, 4, true},
        {"far on the culled layer", 4, 6, false},
        {"far on an unlimited layer", 0, 50, true},
    };
    for (const Case& c : cases) {
        SpriteRenderer* sr = MakeSpriteObject(c.name, sprite, {0, 0, c.z});
        sr->gameObject()->layer = c.layer;
    }
    RenderQueue q = Render();
    size_t want = 0;
    // A bool adds as 0 or 1, so this counts the rows expected to be drawn.
    for (const Case& c : cases) want += c.drawn;
    EXPECT_EQ(q.commands.size(), want);
}

TEST_F(WorldRenderPassTest, SlicedSpritesKeepTheirBorders) {
    Screen::SetSize(1000, 1000);
    MakeCamera(5);                          // 100 pixels per unit
    auto sprite = MakeSprite(60, 60, 100);  // 0.6 units, borders of 20 pixels = 0.2 units
    // The four borders are equal, so the test does not depend on which index stands for which
    // side.
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 20;
    SpriteRenderer* sr = MakeSpriteObject("panel", sprite);
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {3, 2};
    RenderQueue q = Render();
    ASSERT_EQ(q.commands.size(), 1u);
    const auto& verts = q.commands[0].triangles->vertices;
    // Three columns by three rows of quads, with two triangles of three vertices in each quad.
    EXPECT_EQ(verts.size(), 9u * 6u);
    Box2 b = BoundsOf(q.commands[0]);
    EXPECT_NEAR(b.width(), 300, 0.01f);
    EXPECT_NEAR(b.height(), 200, 0.01f);
    // Every vertex sits on one of the slice lines, and each line carries its texture coordinate.
    const float xs[] = {350, 370, 630, 650}, us[] = {0, 1 / 3.0f, 2 / 3.0f, 1};
    const float ys[] = {400, 420, 580, 600}, vs[] = {0, 1 / 3.0f, 2 / 3.0f, 1};
    for (const RenderVertex& v : verts) {
        // -1 marks a vertex that matches no slice line, which the assertions below catch before
        // the index is used on us and vs.
        int xi = -1, yi = -1;
        for (int i = 0; i < 4; ++i) {
            if (std::fabs(v.position.x - xs[i]) < 0.01f) xi = i;
            if (std::fabs(v.position.y - ys[i]) < 0.01f) yi = i;
        }
        ASSERT_GE(xi, 0) << v.position.x;
        ASSERT_GE(yi, 0) << v.position.y;
        EXPECT_NEAR(v.uv.x, us[xi], 1e-5f);
        EXPECT_NEAR(v.uv.y, vs[yi], 1e-5f);
    }

    // Narrower than its two borders: the borders share the width, and the middle column vanishes.
    sr->size = {0.2f, 2};
    q = Render();
    ASSERT_EQ(q.commands.size(), 1u);
    EXPECT_EQ(q.commands[0].triangles->vertices.size(), 6u * 6u);
    EXPECT_NEAR(BoundsOf(q.commands[0]).width(), 20, 0.01f);
}

TEST_F(WorldRenderPassTest, LinesRunTheirWidthAndColourAlongTheirLength) {
    Screen::SetSize(1000, 1000);
    MakeCamera(5);
    auto* go = GameObject::Create("line");
    go->transform()->SetPosition({1, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    // Positions count as world coordinates at first, so the object's own x of 1 has no effect and
    // the line runs from 300 to 700. Three points make two segments, one quad each.
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = Color{1, 0, 0, 1};
    line->endColor = Color{0, 0, 1, 1};
    RenderQueue q = Render();
    ASSERT_EQ(q.commands.size(), 1u);
    EXPECT_EQ(q.commands[0].triangles->vertices.size(), 2u * 6u);
    Box2 b = BoundsOf(q.commands[0]);
    EXPECT_NEAR(b.min.x, 300, 0.01f);
    EXPECT_NEAR(b.max.x, 700, 0.01f);
    EXPECT_NEAR(b.height(), 60, 0.01f);  // the end is the widest
    // The middle point is half-way along the line, so its width is 0.4, reaching 20 pixels above y
    // = 500. Its colour is likewise half red and half blue.
    const RenderVertex& mid = Nearest(q.commands[0], {500, 480});
    EXPECT_NEAR(mid.position.y, 480, 0.01f);  // 0.4 wide half-way
    EXPECT_NEAR(mid.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.color.b, 0.5f, 1e-5f);

    // In local space the object's placement moves the line.
    line->useWorldSpace = false;
    q = Render();
    EXPECT_NEAR(BoundsOf(q.commands[0]).min.x, 400, 0.01f);

    // One point makes no segment, so there is no command at all. Index 3 is then beyond the count
    // and must be reported as an error in the log.
    line->SetPositionCount(1);
    EXPECT_TRUE(Render().commands.empty());
    line->SetPosition(3, {1, 1, 1});
    EXPECT_TRUE(h.log().Contains("SetPosition", LogLevel::Error));
}

TEST_F(WorldRenderPassTest, CamerasDrawByDepthAndAPartialViewIsClipped) {
    Screen::SetSize(1000, 1000);
    Camera* front = MakeCamera(5);
    // This camera is made first but has the higher depth, so its command comes second. The clear
    // colour comes from the other camera, which draws first.
    front->depth = 1;
    front->rect = Rect{0.5f, 0.5f, 0.5f, 0.5f};
    front->backgroundColor = Color::red();
    auto* backGo = GameObject::Create("back");
    backGo->transform()->SetPosition({0, 0, -10});
    Camera* back = backGo->AddComponent<Camera>();
    back->depth = -1;
    back->backgroundColor = Color::green();
    MakeSpriteObject("s", MakeSprite(100, 100));
    RenderQueue q = Render();
    // The single sprite is drawn once for each camera.
    ASSERT_EQ(q.commands.size(), 2u);
    EXPECT_EQ(q.clearColor, Color::green());
    EXPECT_FALSE(q.commands[0].clip.has_value());
    ASSERT_TRUE(q.commands[1].clip.has_value());
    EXPECT_FLOAT_EQ(q.commands[1].clip->x, 500);
    // A camera's rect counts y from the bottom, so its upper half, from 0.5 to 1, becomes y = 0 to
    // 500 in the queue. The sprite then lands in the middle of that quarter, at (750, 250).
    EXPECT_FLOAT_EQ(q.commands[1].clip->y, 0);  // the top right quarter in top-down pixels
    EXPECT_FLOAT_EQ(q.commands[1].clip->width, 500);
    EXPECT_NEAR(BoundsOf(q.commands[1]).centre().x, 750, 0.01f);
    EXPECT_NEAR(BoundsOf(q.commands[1]).centre().y, 250, 0.01f);
}

TEST_F(WorldRenderPassTest, AttachedPassFillsTheRenderersQueueOnce) {
    Screen::SetSize(800, 600);
    MakeCamera(3);
    MakeSpriteObject("s", MakeSprite(10, 10));
    WorldRenderPass::Attach();
    // A second Attach must not register the pass again, or the one sprite would give two commands
    // below.
    WorldRenderPass::Attach();
    EXPECT_TRUE(WorldRenderPass::attached());
    RenderQueue q;
    Renderer::BuildQueue(q);
    // Attachment is shared state that outlasts the harness's scene, so the pass is detached before
    // the count is checked. The second queue then shows that the renderer no longer calls it.
    WorldRenderPass::Detach();
    EXPECT_FALSE(WorldRenderPass::attached());
    EXPECT_EQ(q.commands.size(), 1u);
    RenderQueue after;
    Renderer::BuildQueue(after);
    EXPECT_TRUE(after.commands.empty());
}

}  // namespace
