// Transform placement, re-parenting and sibling order.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Compares each component with a tolerance, because rotation and scaling in floats leave small
// residues.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, WorldPlacementComposesParentTranslationRotationAndScale) {
    engine::testing::Harness h;
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({1, 2, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees
    // to (0, 2, 0) and moves by (1, 2, 0) to (1, 4, 0).
    ExpectNear(child->transform()->position(), {1, 4, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 1});
    ExpectNear(parent->transform()->InverseTransformPoint({1, 4, 0}), {1, 0, 0});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);
}

TEST(TransformTest, KeepWorldReparentingKeepsWhereTheObjectIs) {
    engine::testing::Harness h;
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 0, 0});
    a->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 1, 0});
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 0});
    // The local position is worked back through the parent: (1 - 5) / 0.5 = -8 and (1 - 0) / 0.5 =
    // 2.
    ExpectNear(b->transform()->localPosition(), {-8, 2, 0});
    ExpectNear(b->transform()->lossyScale(), {1, 1, 1});

    auto* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 1, 0});
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 1, 0});
    // Without keeping the world place the local values stay and the object moves: 5 + 1 * 0.5 =
    // 5.5 and 0 + 1 * 0.5 = 0.5.
    ExpectNear(c->transform()->position(), {5.5f, 0.5f, 0});
}

TEST(TransformTest, SiblingOrderIsKeptAndCanBeChanged) {
    engine::testing::Harness h;
    auto* root = GameObject::Create("root");
    std::vector<GameObject*> kids;
    for (const char* n : {"k0", "k1", "k2", "k3"}) kids.push_back(GameObject::Create(n, root->transform()));
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name, "k2");
    kids[3]->transform()->SetAsFirstSibling();
    // The index counts after the child is taken out: k3 k0 k1 k2 loses k0, and inserting it at 2
    // gives k3 k1 k0 k2.
    kids[0]->transform()->SetSiblingIndex(2);
    std::vector<std::string> order;
    for (int i = 0; i < root->transform()->childCount(); ++i) order.push_back(root->transform()->GetChild(i)->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"k3", "k1", "k0", "k2"}));
    EXPECT_EQ(kids[2]->transform()->GetSiblingIndex(), 3);
    // An index past the last child gives null.
    EXPECT_EQ(root->transform()->GetChild(9), nullptr);
}

TEST(TransformTest, FindWalksNamesAndRefusesCycles) {
    engine::testing::Harness h;
    auto* canvas = GameObject::Create("Canvas");
    auto* top = GameObject::Create("UITop", canvas->transform());
    auto* moves = GameObject::Create("Moves", top->transform());
    // A path on a transform starts below it and leaves its own name out; GameObject::Find takes
    // the root's name too, or a bare name at any depth.
    EXPECT_EQ(canvas->transform()->Find("UITop/Moves"), moves->transform());
    EXPECT_EQ(canvas->transform()->Find("UITop/None"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/UITop/Moves"), moves);
    EXPECT_EQ(GameObject::Find("Moves"), moves);
    // Moves is a grandchild of Canvas, so this would close a loop. The call is refused and Canvas
    // stays a root.
    canvas->transform()->SetParent(moves->transform());
    EXPECT_EQ(canvas->transform()->parent(), nullptr);
    EXPECT_TRUE(h.log().Contains("descendant", LogLevel::Error));
}

TEST(TransformTest, EulerAnglesReadBackAsSet) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("r");
    go->transform()->SetLocalEulerAngles({0, 0, 360});
    // 360 and 0 degrees are the same rotation, so reading 360 back means the angles are returned
    // as set, not normalised.
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 360);
    for (float z : {0.0f, 15.0f, 90.0f, 180.0f, 270.0f, 345.0f}) {
        Quaternion q = Quaternion::Euler(0, 0, z);
        EXPECT_NEAR(q.eulerAngles().z, z, 1e-3) << z;
    }
    Vector3 e{30, 40, 50};
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    // Several angle triples can describe one rotation, so the test compares what the rotations do
    // to a vector and not the angles.
    ExpectNear(Quaternion::Euler(back) * Vector3{1, 2, 3}, Quaternion::Euler(e) * Vector3{1, 2, 3});
}

}  // namespace
