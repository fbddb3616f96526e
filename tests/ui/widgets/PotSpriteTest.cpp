// The mesh sprite's quad (corners, texture coordinates, colours, shader by transparency), when its
// properties mark a rebuild, and the raw image that takes a fixed pixel size.

#include <gtest/gtest.h>

#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/PotSprite.h"
#include "ui/widgets/RawImagePot.h"

using namespace engine;
using Tessel::PotSprite;

namespace {

struct Pot : ::testing::Test {
    engine::testing::Harness h;
    Pot() { ::RegisterUiTypes(); }
    // Applies `setup` while the object is inactive, so the first quad is already built from the
    // wanted values. The step afterwards lets the mesh and material be finished before a test
    // reads them.
    PotSprite* Make(const std::function<void(PotSprite&)>& setup = {}) {
        GameObject* go = GameObject::Create("Pot");
        go->SetActive(false);
        auto* p = go->AddComponent<PotSprite>();
        if (setup) setup(*p);
        go->SetActive(true);
        h.Step();
        return p;
    }
};

// A hundred pixels make one unit and the quad is centred on the origin. A size of 200 x 50 is 2 x
// 0.5 units, so its corners lie at 1 and 0.25 from the centre. A width of 0 still yields four
// vertices, in pairs at the same place.
TEST_F(Pot, QuadSizeFollowsPixelsAtOneHundredAUnit) {
    struct Case {
        Vector2 size;
        float halfW, halfH;
    };
    const Case cases[] = {{{100, 100}, 0.5f, 0.5f}, {{200, 50}, 1, 0.25f}, {{0, 30}, 0, 0.15f}};
    for (const Case& c : cases) {
        PotSprite* p = Make([&](PotSprite& s) { s.SetSize(c.size); });
        ASSERT_TRUE(p->mesh());
        const auto& v = p->mesh()->vertices();
        ASSERT_EQ(v.size(), 4u);
        const Vector3 want[4] = {
            {-c.halfW, -c.halfH, 0}, {-c.halfW, c.halfH, 0}, {c.halfW, c.halfH, 0}, {c.halfW, -c.halfH, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[i].x, want[i].x, 1e-6f) << "corner " << i << " of " << c.size.x;
            EXPECT_NEAR(v[i].y, want[i].y, 1e-6f) << "corner " << i << " of " << c.size.y;
            EXPECT_EQ(v[i].z, 0);
        }
        // The corners run bottom-left, top-left, top-right, bottom-right, and the two triangles
        // share the diagonal from 0 to 2. The texture coordinates below follow the same order, so
        // changing one list means changing all three.
        EXPECT_EQ(p->mesh()->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
        EXPECT_EQ(p->mesh()->uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
        EXPECT_EQ(p->gameObject()->GetComponent<MeshFilter>()->sharedMesh, p->mesh());
    }
}

TEST_F(Pot, DefaultsAreAWhiteOpaqueQuadOwnedByTheSprite) {
    PotSprite* p = Make();
    EXPECT_EQ(p->mesh()->colors(), std::vector<Color>(4, Color::white()));
    auto* renderer = p->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMaterial, p->material());
    EXPECT_EQ(p->material()->shader->name(), "Unlit/Sprite/Opaque");
    EXPECT_FALSE(p->material()->blend());
}

// The setters leave the material alone until the late step, so several changes in one frame are
// applied together. `Color` is assigned as a plain member here, and its new value still has to
// reach the vertex colours in that step.
TEST_F(Pot, ChangesShowInTheNextLateStep) {
    PotSprite* p = Make();
    p->SetTransparent(true);
    p->Color = Color{1, 0, 0, 0.5f};
    auto tex = std::make_shared<Texture2D>();
    p->SetTexture(tex);
    EXPECT_EQ(p->material()->shader->name(), "Unlit/Sprite/Opaque") << "not before the late step";
    h.Step();
    EXPECT_EQ(p->material()->shader->name(), "Unlit/Sprite/Transparent");
    EXPECT_EQ(p->material()->mainTexture, tex);
    EXPECT_EQ(p->mesh()->colors()[2], (Color{1, 0, 0, 0.5f})) << "a direct colour change shows";
}

// The first three calls pass the default values, so they must not mark a rebuild. One more pixel
// of height does. The object is never activated, so no late step can clear the mark and no mesh
// exists yet.
TEST(PotProperties, AnEqualValueLeavesTheUpdateMarkAsItWas) {
    // This is a plain test without the fixture, so it needs a harness of its own before it creates
    // objects.
    engine::testing::Harness h;
    // Before the object is active the setters only store and mark.
    GameObject* go = GameObject::Create("Pot");
    go->SetActive(false);
    auto* p = go->AddComponent<PotSprite>();
    p->SetSize({100, 100});
    p->SetTransparent(false);
    p->SetTexture(nullptr);
    EXPECT_FALSE(p->needUpdate()) << "every value was the one it had";
    p->SetSize({100, 101});
    EXPECT_TRUE(p->needUpdate());
    EXPECT_FALSE(p->mesh()) << "no mesh before the first activation";
}

struct RawPot : uitest::UiFixture {};

// The anchors span 0.75 of the width and 0.5 of the height, which stretches the rectangle to 450 x
// 200 in its 600 x 400 parent. Moving the maximum anchor onto the minimum one removes that share,
// so the size becomes exactly 120 x 80. With the anchors left apart, the parent's share would be
// added to it.
TEST_F(RawPot, SetOriginSizeStopsStretchingAndTakesItsPixels) {
    GameObject* parent = Node("Parent", {540, 960}, {600, 400});
    GameObject* go = GameObject::CreateWith<RectTransform>("Raw", parent->transform());
    auto* rt = Rt(go);
    rt->SetAnchorMin({0.25f, 0.5f});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* raw = go->AddComponent<TesselUI::RawImagePot>();
    raw->OriginSize = {120, 80};
    raw->SetOriginSize();
    EXPECT_EQ(rt->anchorMax(), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(rt->rect().width, 120);
    EXPECT_EQ(rt->rect().height, 80);
}

}  // namespace
