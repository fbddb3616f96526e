// Transform helpers: one-axis setters leave the other axes, the subtree searches go depth first over
// active objects from the transform itself, FindOrCreate makes a child once, and the scale counteraction
// divides out every ancestor (a zero ancestor scale leaves that axis 1).

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"
#include "ui/widgets/TransformExtensionMethods.h"

using namespace engine;
using TEM = TesselUI::TransformExtensionMethods;

namespace {

// Each row of the table runs one setter on the same child and compares all three components with
// those read just before, so a setter that writes the wrong axis or disturbs another one fails
// under its own name.
TEST(TransformHelpers, AxisSettersChangeOneComponentOnly) {
    engine::testing::Harness h;
    Transform* parent = GameObject::Create("Parent")->transform();
    // The offset keeps world and local apart on x: local (1, 2, 3) reads as world (11, 2, 3).
    // SetPositionX that wrote the local value would give world 17 instead of 7.
    parent->SetPosition({10, 0, 0});
    Transform* t = GameObject::Create("Item", parent)->transform();
    using Getter = std::function<Vector3(Transform*)>;
    using Setter = void (*)(Transform*, float);
    struct Case {
        const char* what;
        Setter set;
        Getter get;
        int axis;
    };
    Getter world = [](Transform* x) { return x->position(); };
    Getter local = [](Transform* x) { return x->localPosition(); };
    Getter localEuler = [](Transform* x) { return x->localEulerAngles(); };
    Getter scale = [](Transform* x) { return x->localScale(); };
    const Case cases[] = {
        {"SetPositionX", TEM::SetPositionX, world, 0},
        {"SetPositionY", TEM::SetPositionY, world, 1},
        {"SetPositionZ", TEM::SetPositionZ, world, 2},
        {"SetLocalPositionX", TEM::SetLocalPositionX, local, 0},
        {"SetLocalPositionY", TEM::SetLocalPositionY, local, 1},
        {"SetLocalPositionZ", TEM::SetLocalPositionZ, local, 2},
        {"SetLocalEulerAngleZ", TEM::SetLocalEulerAngleZ, localEuler, 2},
        {"SetLocalScaleX", TEM::SetLocalScaleX, scale, 0},
        {"SetLocalScaleY", TEM::SetLocalScaleY, scale, 1},
        {"SetLocalScaleZ", TEM::SetLocalScaleZ, scale, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Position, angles and scale are put back before each row, so no row sees the 7 written by
        // the one before it.
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalEulerAngles({0, 0, 0});
        // Three different values, none of them 7, so that a component copied from another axis
        // shows.
        t->SetLocalScale({2, 3, 4});
        Vector3 before = c.get(t);
        c.set(t, 7);
        Vector3 after = c.get(t);
        for (int a = 0; a < 3; ++a) {
            // Only the row's own axis may become 7. For SetLocalPositionY the start (1, 2, 3) must
            // end as (1, 7, 3).
            float want = a == c.axis ? 7 : (a == 0 ? before.x : a == 1 ? before.y : before.z);
            float got = a == 0 ? after.x : a == 1 ? after.y : after.z;
            EXPECT_NEAR(got, want, 1e-4) << "axis " << a;
        }
    }
    TEM::SetEulerAngleZ(t, 90);
    EXPECT_NEAR(t->eulerAngles().z, 90, 1e-3);
    TEM::SetUniformLocalScale(t, 0.5f);
    EXPECT_EQ(t->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    // By now the item is at local (1, 2, 3), turned 90 degrees about z and scaled by 0.5, so all
    // three parts have something to reset.
    TEM::ResetLocal(t);
    EXPECT_EQ(t->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
    // The identity rotation has w = 1; the 90 degree turn left in place would give about 0.707.
    EXPECT_NEAR(t->localRotation().w, 1, 1e-6);
}

TEST(TransformHelpers, SearchesGoDepthFirstOverActiveObjectsFromTheTransformItself) {
    engine::testing::Harness h;
    Transform* root = GameObject::Create("Panel")->transform();
    Transform* a = GameObject::Create("Row", root)->transform();
    Transform* deep = GameObject::Create("Star_1", a)->transform();
    Transform* hidden = GameObject::Create("Star", root)->transform();
    // The inactive Star comes before the active one among the siblings, so a search that ignored
    // the active state would return it first.
    hidden->gameObject()->SetActive(false);
    Transform* later = GameObject::Create("Star", root)->transform();
    EXPECT_EQ(TEM::FindInAllChild(root, "Panel"), root);
    EXPECT_EQ(TEM::FindInAllChild(root, "Star"), later) << "the inactive one is skipped";
    // The fuzzy search accepts Star_1 for "Star". Going level by level it would meet the active
    // Star under Panel before Star_1, which lies one level deeper.
    EXPECT_EQ(TEM::FindInAllChildFuzzy(root, "Star"), deep) << "depth first: Row's child comes before";
    EXPECT_EQ(TEM::FindInAllChild(root, "star"), nullptr) << "exact, with case";
    EXPECT_EQ(TEM::FindInAllChildFuzzy(root, "nothing"), nullptr);

    // Nothing under Panel is called Mask yet, so this call has to create it, and the same call
    // below must return that object and not a second one.
    Transform* made = TEM::FindOrCreate(root, "Mask");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(TEM::FindOrCreate(root, "Mask"), made);
    // A name with a slash is followed as a path: Row, then its child Star_1, which exists already.
    EXPECT_EQ(TEM::FindOrCreate(root, "Row/Star_1"), deep);
    // Counted after Mask was added, so the created child has to go as well.
    int before = root->childCount();
    TEM::DestroyAllChildren(root);
    EXPECT_EQ(root->childCount(), before) << "destroyed at the end of the frame";
    // Destruction takes effect only when the frame ends, so code that clears and refills a parent
    // within one frame still counts the old children.
    h.Step();
    EXPECT_EQ(root->childCount(), 0);
}

TEST(TransformHelpers, CounteractLocalScaleDividesOutTheAncestors) {
    engine::testing::Harness h;
    struct Case {
        const char* what;
        // All per axis. In the first row x is 0.5 * 2 = 1, so 1 is wanted, and y is 1 * 2 = 2, so
        // 0.5 is wanted. In the zero row x is 0 * 4 = 0, which cannot be divided out and stays 1.
        Vector3 grandparent, parent, want;
    };
    const Case cases[] = {
        {"two ancestors", {0.5f, 1, 1}, {2, 2, 1}, {1, 0.5f, 1}},
        {"plain", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {"zero axis stays 1", {0, 1, 1}, {4, 2, 1}, {1, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* g = GameObject::Create("G")->transform();
        g->SetLocalScale(c.grandparent);
        Transform* p = GameObject::Create("P", g)->transform();
        p->SetLocalScale(c.parent);
        Transform* t = GameObject::Create("Hole", p)->transform();
        // A starting scale that must be replaced, not multiplied: if it counted, y in the first
        // row would come out as 1.5 instead of 0.5.
        t->SetLocalScale({3, 3, 3});
        Vector3 got = TEM::CounteractLocalScale(t);
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(t->localScale(), c.want);
        // The recursion starts from the scale passed in and divides by the ancestors only, not by
        // the transform's own scale: (2, 2, 2) gives (2, 1, 2) in the first row.
        EXPECT_EQ(TEM::CounteractLocalScaleRecursion(t, {2, 2, 2}), (c.want * 2));
    }
    // Without a parent there is nothing to divide by, so the result is plain 1 and the object's
    // own 5 is overwritten.
    Transform* root = GameObject::Create("Root")->transform();
    root->SetLocalScale({5, 5, 5});
    EXPECT_EQ(TEM::CounteractLocalScale(root), (Vector3{1, 1, 1}));
}

TEST(TransformHelpers, ScreenPositionGoesThroughTheMainCamera) {
    engine::testing::Harness h;
    Screen::SetSize(1080, 1920);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // The orthographic size is half the visible height in units: 1920 / (2 * 9.6) = 100 pixels a
    // unit.
    cam->orthographicSize = 9.6f;  // 100 pixels a unit
    Transform* t = GameObject::Create("Coin")->transform();
    // One unit right and two down from the screen centre (540, 960) is (640, 760), with y counted
    // upwards.
    t->SetPosition({1, -2, 0});
    Vector2 p = TEM::ScreenPos(t);
    EXPECT_NEAR(p.x, 540 + 100, 1e-2);
    EXPECT_NEAR(p.y, 960 - 200, 1e-2);
    // The rate is the same point as a fraction of the screen size, each axis by its own length.
    Vector2 rate = TEM::ScreenPosRate(t);
    EXPECT_NEAR(rate.x, 640.0f / 1080, 1e-4);
    EXPECT_NEAR(rate.y, 760.0f / 1920, 1e-4);
    // The screen size is static and would otherwise carry over into later tests.
    Screen::Reset();
}

}  // namespace
