// Camera: conversions between world, viewport and screen points, which camera is the main one, and shake.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

// Checks a camera through exact numbers: points are sent from world to screen and viewport and
// back, and known places such as the view centre and the edges must land on known pixels. Each
// test builds a Harness first, then its cameras through MakeCamera, then reads the results. Screen
// size is shared static state, so tests whose expected values are pixels set it before converting.
// The shake tests also advance game time through the harness, since the offset fades with that
// clock.
void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// The size is half the view's height in world units, so 5 shows ten units from bottom to top. The
// camera faces along +z, which is why callers who convert points put it at a negative z.
Camera* MakeCamera(const std::string& name, Vector3 position, float size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
}

// One camera set-up: screen pixels, half the view height, position, and roll about z in degrees.
struct ViewCase {
    int width, height;
    float size;
    Vector3 position;
    float rotationZ;
};

// Covers portrait, landscape and 4:3 screens, cameras away from the origin and one at another
// depth. Only the last is rolled, so it goes through the round trips but not the edge checks.
const ViewCase kViews[] = {
    {1080, 1920, 5, {0, 0, -10}, 0},  {1080, 1920, 10, {3.5f, -2, -10}, 0},
    {1920, 1080, 8, {0, 0, -10}, 0},  {1920, 1080, 8, {-7, 4.25f, -3}, 0},
    {800, 600, 2.5f, {1, 1, -10}, 0}, {1080, 1920, 5, {2, 1, -10}, 30},
};

TEST(CameraTest, ConversionsRoundTripAndMeetTheScreenEdges) {
    for (const ViewCase& v : kViews) {
        engine::testing::Harness h;
        Screen::SetSize(v.width, v.height);
        Camera* cam = MakeCamera("cam", v.position, v.size);
        cam->transform()->SetEulerAngles({0, 0, v.rotationZ});
        std::string what = std::to_string(v.width) + "x" + std::to_string(v.height) + " size " +
                           std::to_string(v.size) + " rot " + std::to_string(v.rotationZ);

        // The last point is placed relative to the camera, so it lies 12 units in front whatever
        // the view.
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1.25f, -3, 0}, Vector3{-6, 7.5f, 2},
                          v.position + Vector3{0.5f, 0.5f, 12}}) {
            Vector3 screen = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 2e-3f, what + " screen");
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 2e-3f, what + " viewport");
            ExpectNear(cam->ScreenToViewportPoint(screen), cam->WorldToViewportPoint(p), 1e-4f,
                       what + " s->v");
            // Screen z is the distance along the view axis, not a pixel value. A roll about z
            // leaves it alone, so this holds for the rotated view too. Without it
            // ScreenToWorldPoint could not recover the point's own z.
            EXPECT_NEAR(screen.z, p.z - v.position.z, 1e-3f) << what;
        }
        // The camera's own position is the screen centre; one orthographic size up is the top edge.
        ExpectNear(cam->WorldToScreenPoint(v.position), {v.width / 2.0f, v.height / 2.0f, 0}, 1e-2f,
                   what + " centre");
        // Only without roll does world up match screen up, so the edges are checked for those
        // views alone.
        if (v.rotationZ == 0) {
            ExpectNear(cam->WorldToScreenPoint(v.position + Vector3{0, v.size, 0}),
                       {v.width / 2.0f, static_cast<float>(v.height), 0}, 1e-2f, what + " top");
            // Half the width is half the height times the aspect: size 5 on 1080x1920 gives 5 *
            // 1080 / 1920 = 2.8125 units.
            float halfWidth = v.size * v.width / v.height;
            ExpectNear(cam->WorldToViewportPoint(v.position + Vector3{-halfWidth, -v.size, 0}), {0, 0, 0},
                       1e-4f, what + " bottom left");
        }
        EXPECT_NEAR(cam->aspect(), static_cast<float>(v.width) / v.height, 1e-6f) << what;
    }
}

TEST(CameraTest, RotatedCameraTurnsTheView) {
    engine::testing::Harness h;
    Screen::SetSize(1000, 1000);
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 5);
    cam->transform()->SetEulerAngles({0, 0, 90});
    // Rolled a quarter turn to the left, the camera sees the world's +x axis pointing down the screen and
    // +y pointing right.
    ExpectNear(cam->WorldToViewportPoint({5, 0, 10}), {0.5f, 0, 20}, 1e-4f, "rotated x");
    // The camera's right is now world +y. Five units along it is the whole half width, so x goes
    // from 0.5 to 1, and z is 0 - (-10) = 10.
    ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {1, 0.5f, 10}, 1e-4f, "rotated y");
}

// The pixel rect is the normalized rect times the screen: half of 1200 by half of 800, starting at
// x 600. Its centre is 600 + 300 across and 200 up, and the aspect comes from the rect, 600 / 400
// = 1.5, not from the whole screen.
TEST(CameraTest, AspectAndViewportRectShapeThePixelRect) {
    engine::testing::Harness h;
    Screen::SetSize(1200, 800);
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 4);
    cam->rect = Rect{0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(cam->pixelRect(), (Rect{600, 0, 600, 400}));
    EXPECT_EQ(cam->pixelWidth(), 600);
    EXPECT_NEAR(cam->aspect(), 1.5f, 1e-6f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {900, 200, 10}, 1e-3f, "centre of the rect");
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    // With size 4 and aspect 2 the half width is 8, so x = 8 sits on the right edge.
    ExpectNear(cam->WorldToViewportPoint({8, 0, 0}), {1, 0.5f, 10}, 1e-5f, "set aspect");
    cam->ResetAspect();
    EXPECT_NEAR(cam->aspect(), 1.5f, 1e-6f);
}

TEST(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    engine::testing::Harness h;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("a", {}, 5);
    Camera* b = MakeCamera("b", {}, 5);
    EXPECT_EQ(Camera::main(), a);
    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    // With the tagged camera disabled, the untagged one serves as main again; the tag is a
    // preference, not a requirement.
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->SetEnabled(true);
    EXPECT_EQ(Camera::main(), b);
    DestroyImmediate(b->gameObject());
    // The other camera's object is still inactive, so nothing is left to choose.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraTest, AllCamerasComeByDepth) {
    engine::testing::Harness h;
    Camera* a = MakeCamera("a", {}, 5);
    Camera* b = MakeCamera("b", {}, 5);
    Camera* c = MakeCamera("c", {}, 5);
    a->depth = 2;
    b->depth = -1;
    c->depth = 2;
    // Lower depth comes first, and a and c, both at 2, keep the order in which they were made.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

TEST(CameraTest, ShakeMovesTheViewAndEndsExactlyWhereItBegan) {
    engine::testing::Harness h;
    Screen::SetSize(1080, 1920);
    Camera* cam = MakeCamera("cam", {1, 2, -10}, 5);
    const Vector3 start = cam->transform()->position();
    const Vector3 probe{0.3f, -0.7f, 0};
    const Vector3 before = cam->WorldToScreenPoint(probe);
    const Vector3 strength{0.1f, 0.1f, 0};

    cam->Shake(strength, 0.4f);
    bool moved = false;
    double shakeBegan = h.world().gameTime();
    // Stops short of the 0.4 s duration because the last step overshoots 0.38, and the shake must
    // still be running after it.
    while (h.world().gameTime() - shakeBegan < 0.38) {
        h.Step();
        ASSERT_TRUE(cam->isShaking());
        Vector3 off = cam->shakeOffset();
        // The limit shrinks linearly to zero: 0.1 s in, fade is 0.75 and each axis may be off by
        // at most 0.075.
        float fade = 1 - static_cast<float>(h.world().gameTime() - shakeBegan) / 0.4f;
        EXPECT_LE(std::fabs(off.x), strength.x * fade + 1e-6f);
        EXPECT_LE(std::fabs(off.y), strength.y * fade + 1e-6f);
        EXPECT_EQ(off.z, 0);
        if (off.x != 0 || off.y != 0) moved = true;
        EXPECT_EQ(cam->transform()->position(), start);  // the transform is never touched
    }
    EXPECT_TRUE(moved);
    EXPECT_NE(cam->WorldToScreenPoint(probe), before);

    h.RunFor(0.05);
    EXPECT_FALSE(cam->isShaking());
    EXPECT_EQ(cam->shakeOffset(), Vector3::zero());
    // Compared exactly, not nearly: the offset must vanish without leaving any rounding drift in
    // the view.
    EXPECT_EQ(cam->viewCentre(), start);
    EXPECT_EQ(cam->WorldToScreenPoint(probe), before);
}

TEST(CameraTest, ShakeFollowsGameTime) {
    engine::testing::Harness h;
    Camera* cam = MakeCamera("cam", {}, 5);
    cam->Shake({1, 1, 0}, 0.1f);
    h.world().SetTimeScale(0);
    // Ten times the shake's duration, yet no game time passes at scale 0.
    h.RunFor(1);
    EXPECT_TRUE(cam->isShaking());  // a paused game holds the shake
    h.world().SetTimeScale(1);
    h.RunFor(0.12);
    EXPECT_FALSE(cam->isShaking());
    cam->Shake({1, 1, 0}, 0.5f);
    cam->StopShake();
    EXPECT_EQ(cam->shakeOffset(), Vector3::zero());
}

}  // namespace
