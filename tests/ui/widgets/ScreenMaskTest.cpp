// The screen masks: the view corners of a camera (orthographic, turned, relative, as viewport points), the
// frame's vertices and indices, holes by screen rectangle and by world point (whole screen, centred, partly
// outside), the missing camera of each, the dark hole's colours and last instance, and the pointer
// followers.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/DarkHole.h"
#include "ui/widgets/HoleFollowers.h"
#include "ui/widgets/QuadMask.h"

using namespace engine;
using Game::DarkHole;
using Tessel::QuadMask;

namespace {

void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// A 1000 x 500 screen and a camera of size 5: the view is 20 x 10 units, 50 pixels a unit.
struct Masks : ::testing::Test {
    engine::testing::Harness h;
    Camera* cam = nullptr;
    Masks() {
        ::RegisterUiTypes();
        // Input and screen size are static and outlive a test, so they are reset here and again in
        // the destructor.
        InputDevice::Reset();
        // The size is set before the camera is made. At 1000 x 500 the aspect is 2, and the
        // expected numbers throughout this fixture depend on it.
        Screen::SetSize(1000, 500);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        cam = go->AddComponent<Camera>();
    }
    // This body runs before the member harness is destroyed. It keeps the 1000 x 500 screen and
    // the moved pointer from leaking into later tests.
    ~Masks() override {
        InputDevice::Reset();
        Screen::Reset();
    }

    QuadMask* MakeQuadMask(bool withCamera = true) {
        GameObject* go = GameObject::Create("Mask", cam->transform());
        // The camera and material have to be set before activation, since the mask looks for its
        // camera when it starts.
        go->SetActive(false);
        auto* m = go->AddComponent<QuadMask>();
        if (withCamera) m->Camera = Ref<Camera>(cam);
        m->Material = std::make_shared<Material>(Shader::Find("Unlit/Sprite/Transparent"));
        go->SetActive(true);
        h.Step();
        return m;
    }
    static std::shared_ptr<Mesh> Frame() {
        auto m = std::make_shared<Mesh>();
        // Every vertex starts at (7, 7, 7), a point that no expected result uses. A vertex that
        // still holds it was not written.
        m->SetVertices(std::vector<Vector3>(DarkHole::kVertexCount, Vector3{7, 7, 7}));
        m->SetTriangles({0, 1, 5, 0, 5, 4});
        return m;
    }
    DarkHole* MakeDarkHole(bool withCamera = true, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Dark", parent ? parent : cam->transform());
        go->SetActive(false);
        // The mesh is on the filter before activation because the dark hole writes into a mesh it
        // is given, where the quad mask builds its own.
        go->AddComponent<MeshFilter>()->sharedMesh = Frame();
        go->AddComponent<MeshRenderer>();
        auto* d = go->AddComponent<DarkHole>();
        if (withCamera) d->cam = Ref<Camera>(cam);
        go->SetActive(true);
        h.Step();
        return d;
    }
    // Looks the mesh up anew on each call. The result refers to the mesh's own list, so call this
    // again after a `Set` and do not rely on an older reference.
    static const std::vector<Vector3>& Verts(Component* c) {
        return c->gameObject()->GetComponent<MeshFilter>()->sharedMesh->vertices();
    }
};

// The corners come as bottom-left, top-left, top-right, bottom-right. The camera stands at z =
// -10, so a distance of 0.3 puts them at z = -9.7.
TEST_F(Masks, WorldCornersOfTheViewInEveryForm) {
    auto& first = QuadMask::GetWorldCorners(*cam, 0.3f, nullptr);
    const Vector3 plain[4] = {{-10, -5, -9.7f}, {-10, 5, -9.7f}, {10, 5, -9.7f}, {10, -5, -9.7f}};
    for (int i = 0; i < 4; ++i) ExpectNear(first[i], plain[i], "plain " + std::to_string(i));

    GameObject* rel = GameObject::Create("Rel");
    rel->transform()->SetPosition({1, 2, 0});
    // Rel stands at (1, 2, 0), so the bottom-left corner (-10, -5) becomes (-11, -7) in its space.
    // The result is the same array as before, so a caller that needs the earlier corners has to
    // copy them first.
    auto& relative = QuadMask::GetWorldCorners(*cam, 0.3f, rel->transform());
    EXPECT_EQ(&relative, &first) << "one shared array";
    ExpectNear(first[0], {-11, -7, -9.7f}, "overwritten by the second call, in Rel's space");

    cam->transform()->SetLocalEulerAngles({0, 0, 90});
    auto& turned = QuadMask::GetWorldCorners(*cam, 1, nullptr);
    // A quarter turn takes (x, y) to (-y, x), so (-10, -5) becomes (5, -10). The distance of 1
    // gives z = -9.
    ExpectNear(turned[0], {5, -10, -9}, "bottom-left turned a quarter");

    cam->transform()->SetLocalEulerAngles({0, 0, 0});
    // A camera that is not orthographic takes the other path, where the corners must equal the
    // four viewport corners at the given distance.
    cam->orthographic = false;
    auto& viewport = QuadMask::GetWorldCorners(*cam, 2, nullptr);
    for (int i = 0; i < 4; ++i) {
        const Vector2 vp[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        ExpectNear(viewport[i], cam->ViewportToWorldPoint({vp[i].x, vp[i].y, 2}),
                   "viewport " + std::to_string(i));
    }
    // Half of 1000 pixels by 500 is a square view. The half width shrinks from 10 to 5 while the
    // half height stays 5, so the camera's own rectangle counts and not the whole screen.
    cam->rect = Rect{0, 0, 0.5f, 1};
    cam->orthographic = true;
    ExpectNear(QuadMask::GetWorldCorners(*cam, 0, nullptr)[2], {5, 5, -10}, "half the width: aspect 1");
}

// Vertices 0 to 3 are the view and 4 to 7 the hole. Both start equal, so the four sides, with two
// triangles each and 24 indices in all, cover nothing until the first `Set`. The pixel rate is
// 1000 / 20 = 50.
TEST_F(Masks, QuadMaskStartsAsAFrameWithoutArea) {
    QuadMask* m = MakeQuadMask();
    ExpectNear(m->transform()->localPosition(), {0, 0, 0.3f}, "at the near clip plane");
    const auto& v = Verts(m);
    ASSERT_EQ(v.size(), 8u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], v[i + 4]) << "the hole is the whole view";
    ExpectNear(v[0], {-10, -5, 0}, "bottom-left");
    ExpectNear(v[2], {10, 5, 0}, "top-right");
    EXPECT_EQ(m->mesh->triangles().size(), 24u);
    EXPECT_EQ(m->cornerScreen, (Vector2{20, 10}));
    EXPECT_NEAR(m->screenRate, 50, 1e-4);
    EXPECT_EQ(m->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial, m->Material);
}

// Pixels turn into units by taking off the screen centre (500, 250) and dividing by 50. The
// centred rectangle starts at (400 - 500) / 50 = -2 and (200 - 250) / 50 = -1. A hole partly
// outside is not clamped: its left edge is (-100 - 500) / 50 = -12, beyond the view edge at -10.
TEST_F(Masks, QuadMaskHolesByScreenRectangle) {
    struct Case {
        const char* what;
        Rect screen;
        Vector3 bl, tr;
    };
    const Case cases[] = {
        {"whole screen", {0, 0, 1000, 500}, {-10, -5, 0}, {10, 5, 0}},
        {"centred", {400, 200, 200, 100}, {-2, -1, 0}, {2, 1, 0}},
        {"partly outside", {-100, -50, 200, 100}, {-12, -6, 0}, {-8, -4, 0}},
        {"empty", {500, 250, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    QuadMask* m = MakeQuadMask();
    for (const Case& c : cases) {
        m->Set(c.screen);
        const auto& v = Verts(m);
        ExpectNear(v[4], c.bl, std::string(c.what) + " bottom-left");
        ExpectNear(v[5], {c.bl.x, c.tr.y, 0}, std::string(c.what) + " top-left");
        ExpectNear(v[6], c.tr, std::string(c.what) + " top-right");
        ExpectNear(v[7], {c.tr.x, c.bl.y, 0}, std::string(c.what) + " bottom-right");
        ExpectNear(v[0], {-10, -5, 0}, std::string(c.what) + ": the view stays");
    }
    // The size is in pixels although the centre is in world units. 100 pixels are 2 units, so the
    // hole reaches 1 unit to each side of (2, 1).
    m->SetByWorld({2, 1, 0}, {100, 100});
    ExpectNear(Verts(m)[4], {1, 0, 0}, "100 px around the world point (2, 1)");
    ExpectNear(Verts(m)[6], {3, 2, 0}, "by world");
}

// The mask is neither given a camera nor placed under one. Both setters must still be callable,
// and neither the mesh nor the mesh filter may be created.
TEST_F(Masks, QuadMaskWithoutACameraSaysSoAndStaysInert) {
    GameObject* loose = GameObject::Create("Loose");
    loose->SetActive(false);
    auto* m = loose->AddComponent<QuadMask>();
    loose->SetActive(true);
    h.Step();
    EXPECT_TRUE(h.log().Contains("camera not found", LogLevel::Error));
    m->Set({0, 0, 10, 10});
    m->SetByWorld({0, 0, 0}, {10, 10});
    EXPECT_FALSE(m->mesh);
    EXPECT_FALSE(loose->GetComponent<MeshFilter>());
}

// The parent is scaled by 2, so the dark hole has to undo that to keep a world scale of one;
// otherwise its unit coordinates would cover twice the view. Its outer corners run top-right,
// top-left, bottom-right, bottom-left, which is not the order of the quad mask.
TEST_F(Masks, DarkHoleWritesTheViewIntoItsOwnMeshAtScaleOne) {
    GameObject* scaled = GameObject::Create("Scaled", cam->transform());
    scaled->transform()->SetLocalScale({2, 2, 2});
    DarkHole* d = MakeDarkHole(true, scaled->transform());
    ExpectNear(d->transform()->localPosition(), {0, 0, 1.3f}, "one past the near clip plane");
    ExpectNear(d->transform()->lossyScale(), {1, 1, 1}, "world scale one");
    const auto& v = Verts(d);
    ExpectNear(v[0], {10, 5, 0}, "top-right");
    ExpectNear(v[1], {-10, 5, 0}, "top-left");
    ExpectNear(v[2], {10, -5, 0}, "bottom-right");
    ExpectNear(v[3], {-10, -5, 0}, "bottom-left");
    ExpectNear(v[4], {7, 7, 7}, "the scene's own hole until the first Set");
    const auto& colors = d->gameObject()->GetComponent<MeshFilter>()->sharedMesh->colors();
    EXPECT_EQ(colors, std::vector<Color>(12, (Color{1, 1, 1, 0.5f})));
}

// Vertices 4 to 7 and 8 to 11 are two rings at the same points. They run top-right, top-left,
// bottom-left, bottom-right, so their last two corners are swapped against the outer ones. The new
// alpha is checked after `Set`, which rewrites the colours as well.
TEST_F(Masks, DarkHoleSetMovesBothHoleRingsAndRewritesTheAlpha) {
    DarkHole* d = MakeDarkHole();
    auto shared = d->gameObject()->GetComponent<MeshFilter>()->sharedMesh;
    d->Alpha = 0.8f;
    d->Set({400, 200, 200, 100});
    const auto& v = Verts(d);
    const Vector3 want[4] = {{2, 1, 0}, {-2, 1, 0}, {-2, -1, 0}, {2, -1, 0}};  // TR, TL, BL, BR
    for (int i = 0; i < 4; ++i) {
        ExpectNear(v[4 + i], want[i], "hole " + std::to_string(4 + i));
        ExpectNear(v[8 + i], want[i], "hole " + std::to_string(8 + i));
    }
    EXPECT_EQ(d->gameObject()->GetComponent<MeshFilter>()->sharedMesh->colors()[11], (Color{1, 1, 1, 0.8f}));
    d->SetByWorld({0, 0, 0}, {50, 50});
    ExpectNear(Verts(d)[6], {-0.5f, -0.5f, 0}, "by world");
}

TEST_F(Masks, DarkHoleWithoutACameraLeavesItsMeshAndPutsItselfAway) {
    DarkHole* d = MakeDarkHole(false);
    EXPECT_TRUE(h.log().Contains("camera is null ,darkhole will be disable!", LogLevel::Error));
    EXPECT_FALSE(d->gameObject()->activeSelf());
    // Drops the message from the start, so the error count at the end covers the two setters
    // alone.
    h.log().Clear();
    d->Set({0, 0, 100, 100});
    d->SetByWorld({0, 0, 0}, {10, 10});
    for (const Vector3& p : Verts(d)) EXPECT_EQ(p, (Vector3{7, 7, 7}));
    EXPECT_EQ(h.log().ErrorCount(), 0) << "Set says nothing more";
}

// The hole needs twelve vertices and this mesh has four. The error must appear once in total,
// although both the start and a later `Set` meet the short mesh, and the mesh must not be
// enlarged.
TEST_F(Masks, DarkHoleWithAShortMeshLeavesIt) {
    GameObject* go = GameObject::Create("Short", cam->transform());
    go->SetActive(false);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::vector<Vector3>(4));
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<DarkHole>()->cam = Ref<Camera>(cam);
    go->SetActive(true);
    h.Step();
    go->GetComponent<DarkHole>()->Set({0, 0, 10, 10});
    EXPECT_EQ(h.log().Count("needs 12 vertices", LogLevel::Error), 1);
    EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh->vertexCount(), 4);
}

// A new dark hole takes over `ins`, and one that goes clears it just when it is the current one.
// Without that condition, destroying `a` would drop the reference to `b`.
TEST_F(Masks, InsIsTheLastDarkHoleAndClearsWhenItGoes) {
    DarkHole* a = MakeDarkHole();
    DarkHole* b = MakeDarkHole();
    EXPECT_EQ(DarkHole::ins.Get(), b);
    Destroy(a->gameObject());
    h.Step();
    EXPECT_EQ(DarkHole::ins.Get(), b) << "an older one going changes nothing";
    Destroy(b->gameObject());
    h.Step();
    EXPECT_FALSE(DarkHole::ins);
    // A reference to a destroyed object already tests false, so the id is compared too, to prove
    // that `ins` was reset.
    EXPECT_EQ(DarkHole::ins.Id(), ObjectId{}) << "cleared, not merely stale";
}

// The pointer at (750, 375) is the world point (5, 2.5). The quad mask's 100 pixels reach 1 unit
// to each side, from (4, 1.5) to (6, 3.5), so `radius` acts as the full side. The dark hole uses
// 50 pixels, or 0.5 to each side. Its follower sits on a separate object and is handed no
// reference to the hole.
TEST_F(Masks, TheFollowersCentreTheHoleOnThePointer) {
    QuadMask* q = MakeQuadMask();
    q->gameObject()->AddComponent<Game::QuadMaskTest>()->radius = 100;
    DarkHole* d = MakeDarkHole();
    GameObject::Create("Follower")->AddComponent<Game::DarkHoleTest>();
    InputDevice::MouseMove({750, 375});
    h.Step(2);
    ExpectNear(Verts(q)[4], {4, 1.5f, 0}, "quad mask: 100 px square around (750, 375)");
    ExpectNear(Verts(q)[6], {6, 3.5f, 0}, "quad mask top-right");
    ExpectNear(Verts(d)[6], {4.5f, 2, 0}, "dark hole: 50 px square, bottom-left");
}

}  // namespace
