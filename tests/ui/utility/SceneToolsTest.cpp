// The scene tools on the virtual clock: the flying camera's speeds and boost, Move, Rotate on game or
// unscaled time, the navigation agent's arrival margin, and an object kept across a scene change.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "ui/RegisterUiTypes.h"
#include "ui/utility/SceneTools.h"

using namespace engine;
using namespace BrindleUtility;

namespace {

// Runs scene components for a set stretch of virtual time and compares the position or turn
// reached with speed times time. The tolerance of 0.05 is less than one frame of movement at the
// camera's 10 units a second (about 0.17 at 60 frames a second), so a lost or extra frame shows
// there. Input is static state that the fixture clears before and after a test, and the time scale
// is set through the harness's world. The arrival test needs no clock, since it writes the agent's
// distances directly.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.05f) << what;
    EXPECT_NEAR(got.y, want.y, 0.05f) << what;
    EXPECT_NEAR(got.z, want.z, 0.05f) << what;
}

struct Tools : ::testing::Test {
    engine::testing::Harness h;
    Tools() {
        ::RegisterUiTypes();
        InputDevice::Reset();
    }
    ~Tools() override { InputDevice::Reset(); }
};

TEST_F(Tools, CameraFlyAdvancesAlongItsOwnAxesFasterWithLeftShift) {
    struct Case {
        float horizontal, vertical;
        bool shift;
        float yaw;  // the object's turn about y, degrees
        Vector3 want;
    };
    // An axis at 1 moves 10 units in the second, an axis at 0.5 moves 5, and shift doubles the
    // speed to 20. With a yaw of 90 the object's forward (0, 0, 1) becomes (1, 0, 0), so the same
    // input ends at x = 10.
    const Case cases[] = {
        {0, 1, false, 0, {0, 0, 10}},      {0, 1, true, 0, {0, 0, 20}},   {1, 0, false, 0, {10, 0, 0}},
        {-1, 0.5f, false, 0, {-10, 0, 5}}, {0, 1, false, 90, {10, 0, 0}},  // forward of an object turned
                                                                           // right is world +x
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Cam");
        go->transform()->SetLocalEulerAngles({0, c.yaw, 0});
        go->AddComponent<CameraFly>();
        InputDevice::SetAxis("Horizontal", c.horizontal);
        InputDevice::SetAxis("Vertical", c.vertical);
        // No release is sent, so the key stays down for the whole run until the reset below.
        if (c.shift) InputDevice::KeyDown(static_cast<KeyCode>(304));
        h.RunFor(1);
        ExpectNear(go->transform()->position(), c.want,
                   "case " + std::to_string(c.horizontal) + "," + std::to_string(c.vertical) + " shift " +
                       std::to_string(c.shift) + " yaw " + std::to_string(c.yaw));
        // Without the reset the case after a shifted one would also fly at double speed.
        InputDevice::Reset();
        DestroyImmediate(go);
    }
}

TEST_F(Tools, MoveGoesOnGameTimeAndStopsWhilePaused) {
    GameObject* go = GameObject::Create("Mover");
    go->AddComponent<Move>()->speed = {1, 2, 0};
    h.RunFor(2);
    ExpectNear(go->transform()->position(), {2, 4, 0}, "two seconds");
    // The position must stay at (2, 4, 0) through two more seconds of frames, since game time adds
    // nothing at scale 0.
    h.world().SetTimeScale(0);
    h.RunFor(2);
    ExpectNear(go->transform()->position(), {2, 4, 0}, "paused");
}

TEST_F(Tools, RotateTurnsOnGameOrUnscaledTime) {
    struct Case {
        // True makes the component follow the world's time scale, false makes it ignore it.
        bool timeScale;
        float scale;
        float wantYaw;
    };
    // At 90 degrees a second, one second at scale 0.5 gives 45 when the scale is followed and 90
    // when it isn't. Scale 0 gives 0 and 90.
    const Case cases[] = {{false, 0, 90}, {false, 1, 90}, {true, 0, 0}, {true, 0.5f, 45}};
    for (const Case& c : cases) {
        h.world().SetTimeScale(c.scale);
        GameObject* go = GameObject::Create("Turner");
        auto* r = go->AddComponent<Rotate>();
        r->eulerAngle = {0, 90, 0};
        r->timeScale = c.timeScale;
        h.Step();  // nothing turns when it first becomes active
        // The start is read after the first step, so only the second that follows is measured.
        Vector3 start = go->transform()->localEulerAngles();
        h.RunFor(1);
        // A frame turns 1.5 degrees at this speed, so a tolerance of 1 still catches one frame too
        // many or too few.
        EXPECT_NEAR(go->transform()->localEulerAngles().y - start.y, c.wantYaw, 1.0f)
            << "timeScale " << c.timeScale << " at scale " << c.scale;
        DestroyImmediate(go);
    }
}

TEST_F(Tools, IsArriveAllowsHalfAUnitPastTheStoppingDistance) {
    struct Case {
        float remaining, stopping;
        bool arrived;
    };
    // The limit itself counts as arrived: with a stopping distance of 1, a remaining 1.5 passes
    // and 1.6 doesn't. The value 1.5 is exact in a float, so the edge case doesn't hang on
    // rounding.
    const Case cases[] = {
        {1.4f, 1, true}, {1.6f, 1, false}, {1.5f, 1, true}, {0, 0, true}, {0.51f, 0, false}};
    GameObject* go = GameObject::Create("Walker");
    auto* agent = go->AddComponent<NavMeshAgent>();
    for (const Case& c : cases) {
        agent->remainingDistance = c.remaining;
        agent->stoppingDistance = c.stopping;
        EXPECT_EQ(NavmeshAgentExtension::IsArrive(agent), c.arrived) << c.remaining << " / " << c.stopping;
    }
    // A missing agent counts as not arrived.
    EXPECT_FALSE(NavmeshAgentExtension::IsArrive(nullptr));
}

TEST_F(Tools, DontDestroyThisSurvivesASceneChangeAndItsNeighbourDoesNot) {
    // The scenes create nothing, so whatever is gone afterwards went because of the scene change.
    h.world().RegisterScene("First", [] {});
    h.world().RegisterScene("Second", [] {});
    ASSERT_TRUE(h.LoadScene("First"));
    // Both objects are made after First has loaded, so the change to Second is the first one they
    // go through.
    Ref<GameObject> kept(GameObject::Create("Kept"));
    kept->AddComponent<Game::DontDestroyThis>();
    Ref<GameObject> plain(GameObject::Create("Plain"));
    EXPECT_TRUE(kept->IsPersistent());
    h.world().LoadScene("Second");
    // The frames let the change and its removals finish before the two Refs are read.
    h.Step(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}

}  // namespace
