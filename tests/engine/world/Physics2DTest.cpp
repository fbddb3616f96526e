// Physics2D point queries: ranking by draw order, shapes under scale and rotation, what is never hit.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"

using namespace engine;

namespace {

// Builds small scenes of colliders and asks Physics2D, or a collider itself, which points are hit
// and in what order. The fixture's constructor declares the sorting layers that ranking depends
// on, and its destructor resets them because the list is shared beyond one test. Box and SortedBox
// make colliders at the origin so that they overlap, and Names turns a hit list into object names
// while keeping its order, topmost first. No test steps the world, so the queries must see changes
// to transforms, enabled flags and active flags at once.
class Physics2DTest : public ::testing::Test {
protected:
    Physics2DTest() { SortingLayer::SetLayers({"Background", "Default", "Item", "Effect"}); }
    ~Physics2DTest() override { SortingLayer::Reset(); }

    static BoxCollider2D* Box(const std::string& name, Vector2 size, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    // The renderer gets no sprite: its layer and order alone are enough to rank the collider.
    static BoxCollider2D* SortedBox(const std::string& name, const std::string& layer, int order) {
        BoxCollider2D* box = Box(name, {1, 1});
        auto* sr = box->gameObject()->AddComponent<SpriteRenderer>();
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return box;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (auto* c : hits) out.push_back(c->gameObject()->name);
        return out;
    }

    engine::testing::Harness h;
};

TEST_F(Physics2DTest, TopmostBySortingLayerThenOrderThenHierarchy) {
    struct Piece {
        const char* name;
        const char* layer;
        int order;
    };
    struct Case {
        std::vector<Piece> pieces;
        std::vector<std::string> topFirst;
    };
    // The last case shows that an unknown layer ranks as Default: "a" beats "b" by order 2 over 1,
    // and "c" stays last in Background despite its order of 7.
    const Case cases[] = {
        {{{"a", "Default", 5}, {"b", "Item", 0}, {"c", "Default", 0}}, {"b", "a", "c"}},
        {{{"a", "Effect", -3}, {"b", "Item", 40}, {"c", "Background", 99}}, {"a", "b", "c"}},
        {{{"a", "Default", 1}, {"b", "Default", 1}, {"c", "Default", 1}},
         {"c", "b", "a"}},  // later drawn is on top
        {{{"a", "NoSuchLayer", 2}, {"b", "Default", 1}, {"c", "Background", 7}}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that boxes from the case before do not turn up among the
        // hits.
        engine::testing::Harness local;
        for (const Piece& p : c.pieces) SortedBox(p.name, p.layer, p.order);
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, -0.1f})), c.topFirst);
        ASSERT_NE(Physics2D::OverlapPoint({0.2f, -0.1f}), nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint({0.2f, -0.1f})->gameObject()->name, c.topFirst.front());
    }
}

TEST_F(Physics2DTest, RendererOfAParentOrChildRanksTheCollider) {
    // A piece whose hit box sits on a child of the object that draws it, above a plain sprite.
    auto* piece = GameObject::Create("piece");
    piece->AddComponent<SpriteRenderer>()->sortingOrder = 3;
    // This object has no renderer of its own, so it takes the rank of its parent's, and order 3
    // puts it above "under" with 2.
    Box("hit", {1, 1}, piece->transform());
    auto* under = SortedBox("under", "Default", 2);
    (void)under;
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"hit", "under"}));
}

TEST_F(Physics2DTest, BoxesFollowScaleRotationAndOffset) {
    // A 2 x 1 box, scaled by 2 on x and turned a quarter: it stands 1 wide and 4 tall in the world.
    BoxCollider2D* box = Box("box", {2, 1});
    box->transform()->SetLocalScale({2, 1, 1});
    box->transform()->SetEulerAngles({0, 0, 90});
    struct Probe {
        Vector2 point;
        bool hit;
    };
    const Probe upright[] = {{{0, 1.9f}, true},  {{0.45f, -1.95f}, true}, {{1.9f, 0}, false},
                             {{0.6f, 0}, false}, {{0, 2.1f}, false},      {{-0.49f, 1.99f}, true}};
    for (const Probe& p : upright)
        EXPECT_EQ(box->OverlapPoint(p.point), p.hit) << p.point.x << "," << p.point.y;

    // The offset is in local units: 1 along local x is 2 along world y after scale and rotation.
    box->offset = {1, 0};
    // The centre is now at (0, 2), so the box covers y from 0 to 4 and no longer reaches below the
    // origin.
    EXPECT_TRUE(box->OverlapPoint({0, 3.9f}));
    EXPECT_FALSE(box->OverlapPoint({0, -1}));

    // Through a scaled, moved parent, and at 45 degrees.
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({3, 3, 1});
    BoxCollider2D* diamond = Box("diamond", {1, 1}, parent->transform());
    diamond->transform()->SetLocalEulerAngles({0, 0, 45});
    // The side is 1 * 3 = 3 units, so a corner lies 1.5 * 1.414, about 2.12, from the centre. A
    // point is inside when its x and y distances add up to less than that: (11, 1) gives 2 and is
    // hit, (11.4, 1.4) gives 2.8 and is not.
    const float reach = 1.5f * std::sqrt(2.0f);  // centre to corner, in world units
    const Probe turned[] = {{{10 + reach - 0.05f, 0}, true},
                            {{10 + reach + 0.05f, 0}, false},
                            {{10, reach - 0.05f}, true},
                            {{11.4f, 1.4f}, false},
                            {{11, 1}, true}};
    for (const Probe& p : turned)
        EXPECT_EQ(diamond->OverlapPoint(p.point), p.hit) << p.point.x << "," << p.point.y;

    // Squashed flat, it covers nothing.
    diamond->transform()->SetLocalScale({0, 1, 1});
    // Even the box's own centre is missed.
    EXPECT_FALSE(diamond->OverlapPoint({10, 0}));
}

TEST_F(Physics2DTest, CirclesStayRoundUnderScale) {
    auto* go = GameObject::Create("ball");
    go->transform()->SetPosition({1, 1, -12});
    go->transform()->SetLocalScale({2, 0.5f, 1});
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {0.5f, 0};
    // The larger of the two axis scales sets the radius, 0.5 * 2 = 1, while the offset follows its
    // own axis: 0.5 * 2 moves the centre from x = 1 to x = 2. The z of -12 plays no part in the
    // hits.
    EXPECT_FLOAT_EQ(circle->worldRadius(), 1);
    // Centre at (2, 1) in the world, radius 1 in every direction.
    struct Probe {
        Vector2 point;
        bool hit;
    };
    // The slanted probes test roundness: (1.25, 1.6) is 0.96 from the centre and hit, (1.2, 1.7)
    // is 1.06 away and missed.
    const Probe probes[] = {{{2, 1}, true},      {{2.95f, 1}, true},    {{2, 1.95f}, true},
                            {{2, 2.05f}, false}, {{1.25f, 1.6f}, true}, {{1.2f, 1.7f}, false},
                            {{0.9f, 1}, false}};
    for (const Probe& p : probes)
        EXPECT_EQ(circle->OverlapPoint(p.point), p.hit) << p.point.x << "," << p.point.y;
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 1.5f}), circle);
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    BoxCollider2D* disabled = Box("disabled", {1, 1});
    BoxCollider2D* inactive = Box("inactive", {1, 1});
    auto* parent = GameObject::Create("parent");
    BoxCollider2D* underInactive = Box("underInactive", {1, 1}, parent->transform());
    BoxCollider2D* doomed = Box("doomed", {1, 1});
    BoxCollider2D* live = Box("live", {1, 1});
    live->isTrigger = true;  // triggers are hit too

    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    parent->SetActive(false);
    // No step runs between Destroy and the query, so a destroyed object must drop out of the
    // results straight away.
    Destroy(doomed->gameObject());
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"live"}));

    live->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Only the child's parent was switched off, so waking the parent brings the child's collider
    // back, while the other switched-off boxes stay out.
    parent->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), underInactive);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

}  // namespace
