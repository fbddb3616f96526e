// RectTransform layout maths: anchors, pivots, size delta, offsets, nesting, re-parenting and world corners.

#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// CreateWith makes the object with a RectTransform as its transform, which is what makes the
// downcast valid. A null parent gives a root rect.
RectTransform* MakeRect(const std::string& name, Transform* parent = nullptr) {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
}

// Compares x and y and leaves z out, since layout works in the plane.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

void ExpectRect(const Rect& r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3) << what;
}

// One layout problem: the inputs set on parent and child, then the expected results. The child's
// pivot lands on the point its pivot marks within the anchor span, plus the anchored position. For
// the top bar that point is (0.5, 1) of the parent, or (0, 400), and -10 in y gives (0, 390).
struct PlacementCase {
    const char* name;
    Vector2 parentPivot;
    // The size is the anchor span plus sizeDelta. Full stretch has a span of 1000 x 800, so a
    // delta of (-20, -40) leaves 980 x 760. With both anchors on one point the span is zero and
    // sizeDelta is the size itself.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    // Where the child's pivot lies, measured from the parent's pivot and not from its centre. With
    // the parent pivot at the top right, the parent's centre is (-500, -400).
    Vector2 wantLocal;
    // The child's rect measured from its own pivot, so it starts at minus pivot times size. A 500
    // x 400 rect with pivot (0, 1) starts at (0, -400).
    Rect wantRect;
};

// Parent: 1000 x 800 at the origin.
const PlacementCase kPlacements[] = {
    {"centre point",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {10, 20},
     {10, 20},
     {-50, -25, 100, 50}},
    {"bottom-left point, pivot bottom-left",
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {10, 20},
     {-490, -380},
     {0, 0, 100, 50}},
    {"full stretch with margins",
     {0.5f, 0.5f},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -40},
     {0, 0},
     {0, 0},
     {-490, -380, 980, 760}},
    {"top bar stretched across",
     {0.5f, 0.5f},
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 100},
     {0, -10},
     {0, 390},
     {-500, -100, 1000, 100}},
    {"bottom-right corner",
     {0.5f, 0.5f},
     {1, 0},
     {1, 0},
     {1, 0},
     {200, 100},
     {-5, 5},
     {495, -395},
     {-200, 0, 200, 100}},
    {"middle half, pivot top-left",
     {0.5f, 0.5f},
     {0.25f, 0.25f},
     {0.75f, 0.75f},
     {0, 1},
     {0, 0},
     {0, 0},
     {-250, 200},
     {0, -400, 500, 400}},
    {"centre point, parent pivot bottom-left",
     {0, 0},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {10, 20},
     {510, 420},
     {-50, -25, 100, 50}},
    {"stretch, parent pivot top-right",
     {1, 1},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-500, -400},
     {-500, -400, 1000, 800}},
};

TEST(RectTransformTest, PlacementAgainstTheParentRect) {
    for (const PlacementCase& c : kPlacements) {
        // A fresh harness per case keeps the rects of one case out of the next.
        engine::testing::Harness h;
        RectTransform* parent = MakeRect("parent");
        parent->SetPivot(c.parentPivot);
        parent->SetSizeDelta({1000, 800});
        RectTransform* rt = MakeRect("child", parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        ExpectNear(rt->localPosition(), Vector3(c.wantLocal), c.name);
        ExpectRect(rt->rect(), c.wantRect, c.name);
        // Corners are the rect moved to the pivot's place, in the fixed order.
        Vector3 world[4];
        rt->GetWorldCorners(world);
        // The parent is neither turned nor scaled, so its corners follow by adding the rect's
        // edges to this one world point.
        Vector3 p = parent->TransformPoint(Vector3(c.wantLocal));
        // The order is bottom left, top left, top right, bottom right: clockwise from index 0.
        // Other tests here pick out corners 0 and 2 as the lower left and upper right.
        ExpectNear(world[0], {p.x + c.wantRect.x, p.y + c.wantRect.y}, std::string(c.name) + " bottom left");
        ExpectNear(world[1], {p.x + c.wantRect.x, p.y + c.wantRect.yMax()},
                   std::string(c.name) + " top left");
        ExpectNear(world[2], {p.x + c.wantRect.xMax(), p.y + c.wantRect.yMax()},
                   std::string(c.name) + " top right");
        ExpectNear(world[3], {p.x + c.wantRect.xMax(), p.y + c.wantRect.y},
                   std::string(c.name) + " bottom right");
    }
}

TEST(RectTransformTest, WorldCornersFollowParentPositionScaleAndRotation) {
    engine::testing::Harness h;
    RectTransform* root = MakeRect("root");
    root->SetSizeDelta({1080, 1920});
    root->SetAnchoredPosition({540, 960});
    // The scale halves what hangs below the root but leaves the sizes stored in the rects alone.
    root->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* panel = MakeRect("panel", root);
    panel->SetSizeDelta({200, 100});
    panel->SetAnchoredPosition({100, 0});
    Vector3 c[4];
    panel->GetWorldCorners(c);
    // The panel's pivot is at 540 + 0.5 * 100 = 590. Its half size of 100 x 50 shrinks to 50 x 25,
    // so it spans x 540 to 640 and y 935 to 985.
    ExpectNear(c[0], {540 + 0.5f * 0, 960 - 25}, "scaled bottom left");
    ExpectNear(c[2], {540 + 100, 960 + 25}, "scaled top right");

    // Corners keep their identity when turned: index 0 is still the rect's own bottom left. Its
    // offset from the pivot goes from (-50, -25) to (25, -50), so on screen it is now at the lower
    // right.
    panel->SetLocalEulerAngles({0, 0, 90});
    panel->GetWorldCorners(c);
    // Turned a quarter left about its pivot (local (100, 0), world (590, 960)).
    ExpectNear(c[0], {590 + 25, 960 - 50}, "rotated bottom left");
    ExpectNear(c[2], {590 - 25, 960 + 50}, "rotated top right");
    Vector3 local[4];
    panel->GetLocalCorners(local);
    // Neither the 90 degree turn nor the root's half scale shows here: index 1 is the top left at
    // half of the plain 200 x 100 size.
    ExpectNear(local[1], {-100, 50}, "local corners ignore the transform");
}

TEST(RectTransformTest, NestedStretchFollowsEveryAncestorResize) {
    engine::testing::Harness h;
    RectTransform* root = MakeRect("root");
    root->SetSizeDelta({1000, 1000});
    RectTransform* mid = MakeRect("mid", root);
    mid->SetAnchorMin({0, 0});
    mid->SetAnchorMax({1, 0.5f});
    mid->SetSizeDelta({-100, 0});  // 50 in from each side, lower half
    RectTransform* leaf = MakeRect("leaf", mid);
    leaf->SetAnchorMin({0, 0});
    leaf->SetAnchorMax({1, 1});
    leaf->SetSizeDelta({-10, -10});
    // mid is 1000 - 100 = 900 wide and 500 high, and leaf takes 10 off both.
    EXPECT_FLOAT_EQ(leaf->rect().width, 890);
    EXPECT_FLOAT_EQ(leaf->rect().height, 490);
    Vector3 c[4];
    leaf->GetWorldCorners(c);
    // mid is centred at (0, -250), so the leaf's corner is at -890 / 2 = -445 and -250 - 490 / 2 =
    // -495.
    ExpectNear(c[0], {-445, -495}, "leaf bottom left");

    // Just the root is written. mid becomes 1900 wide and leaf 1890, so the read on leaf has to
    // take in a change two levels up.
    root->SetSizeDelta({2000, 1000});
    // Read through the plain Transform, which sees only what was applied.
    EXPECT_FLOAT_EQ(leaf->rect().width, 1890);
    leaf->GetWorldCorners(c);
    ExpectNear(c[0], {-945, -495}, "after the root grew");
    ExpectNear(mid->position(), {0, -250}, "mid's pivot stays mid-lower-half");
}

TEST(RectTransformTest, OffsetsReadAndWriteTheEdges) {
    engine::testing::Harness h;
    RectTransform* root = MakeRect("root");
    root->SetSizeDelta({400, 300});
    RectTransform* rt = MakeRect("rt", root);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // An off-centre pivot matters here: moving one edge changes both the size and the pivot's
    // place, in shares of 0.25 and 0.75, and the opposite edge must still stay put.
    rt->SetPivot({0.25f, 0.75f});
    // offsetMin is the lower left corner measured from anchorMin, and offsetMax the upper right
    // corner measured from anchorMax. Negative values in offsetMax therefore pull the edges
    // inwards.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Both offsets are read after both writes, so a setter that disturbed the other corner would
    // show.
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-4);
    EXPECT_NEAR(rt->offsetMin().y, 20, 1e-4);
    EXPECT_NEAR(rt->offsetMax().x, -30, 1e-4);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-4);
    // 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240 high.
    EXPECT_NEAR(rt->rect().width, 360, 1e-4);
    EXPECT_NEAR(rt->rect().height, 240, 1e-4);
    Vector3 c[4];
    rt->GetWorldCorners(c);
    ExpectNear(c[0], {-200 + 10, -150 + 20}, "offset bottom left");
    ExpectNear(c[2], {200 - 30, 150 - 40}, "offset top right");
}

TEST(RectTransformTest, LocalPositionMovesTheAnchoredPosition) {
    engine::testing::Harness h;
    RectTransform* root = MakeRect("root");
    root->SetSizeDelta({1000, 800});
    RectTransform* rt = MakeRect("rt", root);
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    // The anchors sit at the parent's top right, (500, 400), so a local (400, 300) reads as an
    // anchored (-100, -100).
    rt->SetLocalPosition({400, 300, 5});
    EXPECT_NEAR(rt->anchoredPosition().x, -100, 1e-4);
    EXPECT_NEAR(rt->anchoredPosition().y, -100, 1e-4);
    // The world origin is the root's centre, 500 to the left of the anchor.
    rt->SetPosition({0, 0, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, -500, 1e-4);
    // A rotation leaves the place alone.
    rt->SetLocalEulerAngles({0, 0, 30});
    EXPECT_NEAR(rt->anchoredPosition().x, -500, 1e-4);
    rt->SetAnchoredPosition({-10, -10});
    ExpectNear(rt->localPosition(), {490, 390}, "anchored back to local");
    // z was 5 until SetPosition wrote 0. Setting the anchored position afterwards gives x and y
    // and no z.
    EXPECT_FLOAT_EQ(rt->localPosition().z, 0) << "z is the transform's own";
}

TEST(RectTransformTest, ReparentingKeepsWorldPlaceOrAnchoredPositionAsAsked) {
    engine::testing::Harness h;
    RectTransform* a = MakeRect("a");
    a->SetSizeDelta({1000, 1000});
    RectTransform* b = MakeRect("b");
    b->SetSizeDelta({500, 500});
    b->SetAnchoredPosition({300, 0});

    RectTransform* top = MakeRect("top", a);
    top->SetAnchorMin({0.5f, 1});
    top->SetAnchorMax({0.5f, 1});
    top->SetAnchoredPosition({0, -50});
    // The top edge of a is at y 500, and 50 below it is 450.
    ExpectNear(top->position(), {0, 450}, "under a");

    // With false the anchored values are kept and the world place follows the new parent: the top
    // edge of b is at 250, so the rect lands at 200, centred on x 300.
    top->SetParent(b, false);
    EXPECT_NEAR(top->anchoredPosition().y, -50, 1e-4) << "local values kept: still 50 below the top";
    ExpectNear(top->position(), {300, 200}, "under b");

    // With true it is the other way round: the world place stays and the anchored position is
    // worked out again. The anchor in a is (0, 500), so (300, 200) becomes (300, -300).
    top->SetParent(a, true);
    ExpectNear(top->position(), {300, 200}, "world place kept");
    EXPECT_NEAR(top->anchoredPosition().x, 300, 1e-4);
    EXPECT_NEAR(top->anchoredPosition().y, -300, 1e-4);
}

TEST(RectTransformTest, FieldsWrittenThroughReflectionApplyOnTheNextRead) {
    engine::testing::Harness h;
    // Needed before the lookup by name below, which is asserted to succeed.
    TypeRegistry::Register<RectTransform>("RectTransform");
    RectTransform* root = MakeRect("root");
    root->SetSizeDelta({1000, 800});
    RectTransform* rt = MakeRect("rt", root);
    const TypeInfo* type = TypeRegistry::Find("RectTransform");
    ASSERT_NE(type, nullptr);
    struct Write {
        const char* field;
        Vector2 value;
    };
    const Write writes[] = {{"anchorMin", {0, 0}},
                            {"anchorMax", {0, 0}},
                            {"pivot", {0, 0}},
                            {"sizeDelta", {40, 30}},
                            {"anchoredPosition", {5, 6}}};
    // These writes go straight to memory and call no setter, so nothing is told of the change. The
    // layout has to notice it when it is next read.
    for (const Write& w : writes) {
        const FieldInfo* f = type->FindField(w.field);
        ASSERT_NE(f, nullptr) << w.field;
        // The address is cast to Vector2 next, which is right just for a field of this kind.
        ASSERT_EQ(f->type->kind, FieldKind::Vector2);
        *static_cast<Vector2*>(f->address(static_cast<Component*>(rt))) = w.value;
    }
    ExpectRect(rt->rect(), {0, 0, 40, 30}, "after direct writes");
    // The anchor is the parent's lower left, (-500, -400), and the anchored (5, 6) is added to it.
    ExpectNear(rt->localPosition(), {-495, -394}, "local position follows");
    // A direct write of the parent's size reaches a child at the child's next read.
    RectTransform* stretch = MakeRect("stretch", root);
    stretch->SetAnchorMin({0, 0});
    stretch->SetAnchorMax({1, 1});
    // With full stretch and no size delta the child is exactly as large as its parent, so its
    // width shows at once which parent size was used.
    stretch->SetSizeDelta({0, 0});
    *static_cast<Vector2*>(type->FindField("sizeDelta")->address(static_cast<Component*>(root))) = {600, 600};
    EXPECT_FLOAT_EQ(stretch->rect().width, 600);
    // Brings the whole tree below the root up to date in one go. The parent's corner is now (-300,
    // -300), which puts rt at (-295, -294).
    root->SyncTree();
    ExpectNear(rt->localPosition(), {-295, -294}, "sibling placed after a tree sync");
}

TEST(RectTransformTest, ParentEdgeInsetsAndSizeWithAnchors) {
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        Vector2 wantMin, wantMax;  // world corners BL, TR with a 400 x 200 parent at the origin
    };
    // The other axis keeps its 100 size about the pivot (0.3, 0.8).
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 50, {-190, -80}, {-140, 20}},
        {RectTransform::Edge::Right, 10, 50, {140, -80}, {190, 20}},
        {RectTransform::Edge::Top, 20, 30, {-30, 50}, {70, 80}},
        {RectTransform::Edge::Bottom, 0, 40, {-30, -100}, {70, -60}},
    };
    // Left edge: the parent's left is at -200, an inset of 10 gives -190, and a size of 50 ends at
    // -140. In y the 100 size is split by the 0.8 pivot into -80 and 20. For the right edge the
    // inset runs inwards from 200, giving 140 to 190.
    for (const Case& c : cases) {
        engine::testing::Harness h;
        RectTransform* root = MakeRect("root");
        root->SetSizeDelta({400, 200});
        RectTransform* rt = MakeRect("rt", root);
        rt->SetPivot({0.3f, 0.8f});
        rt->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        Vector3 w[4];
        rt->GetWorldCorners(w);
        std::string what = "edge " + std::to_string(static_cast<int>(c.edge));
        // Nothing is rotated, so two opposite corners fix the whole rect.
        ExpectNear(w[0], Vector3(c.wantMin), what);
        ExpectNear(w[2], Vector3(c.wantMax), what);
    }
    engine::testing::Harness h;
    RectTransform* root = MakeRect("root");
    root->SetSizeDelta({400, 200});
    RectTransform* rt = MakeRect("rt", root);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0.5f, 1});
    // The size asked for is the final one, not the delta. The anchors span half of 400, or 200, so
    // the delta has to become 300 - 200 = 100.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 100);
}

}  // namespace
