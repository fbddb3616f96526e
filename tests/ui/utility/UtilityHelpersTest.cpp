// The utility library's helpers: layer masks and indices (the sign bit read unsigned, an empty mask
// logged and leaving the layer), the frame-by-frame lerps on the virtual clock, angle steps across 0, the
// range's half-open test and the stopwatch on the real-time clock.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "ui/utility/LayerUtility.h"
#include "ui/utility/MathUtility.h"
#include "ui/utility/RangeFloat.h"
#include "ui/utility/StopWatchUtil.h"

using namespace engine;
using namespace BrindleUtility;

namespace {

// Checks the helpers mostly through tables of inputs and expected results, with the harness
// supplying the log, the frame clock and the real-time clock. The layer helpers convert between a
// bit mask and a layer number, and the tests feed the result of one into another. The lerps keep
// no time of their own: a call adds the current frame's time to a timer the caller owns, so a test
// must step a frame and then call once per timer. The stopwatch differs in keeping running entries
// by name between calls.
TEST(LayerUtilityTable, MaskIndexIsTheHighestSetBitReadUnsigned) {
    engine::testing::Harness h;
    struct Case {
        const char* what;
        int32_t mask;
        int index;
    };
    // With bit 31 set the mask is a negative int32_t, so code that compared or shifted it as
    // signed would miss the bit. An empty mask has no index and gives -1.
    const Case cases[] = {
        {"0b1000", 0b1000, 3},
        {"bits 2 and 5", (1 << 2) | (1 << 5), 5},
        {"bit 0", 1, 0},
        {"bit 31", static_cast<int32_t>(0x80000000u), 31},
        {"bits 31 and 4", static_cast<int32_t>(0x80000010u), 31},
        {"empty", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied per case so that an error is tied to the mask that caused it. Only
        // the empty mask may log one.
        h.log().Clear();
        EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index);
        EXPECT_EQ(h.log().Contains("获取layermask的序号时出错", LogLevel::Error), c.index < 0);
    }
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(3), 0b1000);
    // 35 - 32 = 3, so the result is the mask of layer 3.
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(35), 0b1000) << "index mod 32";
    EXPECT_EQ(LayerUtility::GetLayerIndex(LayerUtility::GetLayerMaskFromIndex(31)), 31);
}

TEST(LayerUtilityTable, SetLayerGoesDownTheWholeTreeAndAnEmptyMaskLeavesIt) {
    engine::testing::Harness h;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* deep = GameObject::Create("Deep", child->transform());
    // With child switched off, deep is inactive in the tree too, so the recursive calls below must
    // reach objects that a search of active ones would pass over.
    child->SetActive(false);
    LayerUtility::SetLayer(root, 1 << 4);
    EXPECT_EQ(root->layer, 4);
    EXPECT_EQ(child->layer, 0);
    LayerUtility::SetLayer(root, 0);
    EXPECT_EQ(root->layer, 4) << "an empty mask leaves the layer";
    LayerUtility::SetLayerRecursion(root, 1 << 9);
    for (GameObject* go : {root, child, deep}) EXPECT_EQ(go->layer, 9) << go->name;
    // Here the 2 is a layer number. Read as a mask it would mean layer 1.
    LayerUtility::SetLayerRecursionByIndex(root, 2);
    EXPECT_EQ(deep->layer, 2) << "inactive ones too";
}

TEST(MathUtilityTable, UniformLerpReachesTheMidpointHalfwayAndStopsAtTheEnd) {
    engine::testing::Harness h;  // 1/60 s frames
    float timer = 0, value = 0;
    Vector3 v;
    // The timers are separate because each call moves its own forward. One timer shared by the
    // three calls would run three times too fast.
    float vTimer = 0, qTimer = 0;
    Quaternion q;
    Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 0, 90);
    // 60 frames of 1/60 s make 1 s of the 2 s duration, so the number reaches 10 + (20 - 10) * 0.5
    // = 15.
    for (int i = 0; i < 60; ++i) {
        h.Step();
        value = MathUtility::UniformLerp(10, 20, timer, 2);
        v = MathUtility::UniformLerp(Vector3{0, 0, 0}, Vector3{2, 4, 6}, vTimer, 2);
        q = MathUtility::UniformLerp(from, to, qTimer, 2);
    }
    EXPECT_NEAR(timer, 1, 1e-4);
    EXPECT_NEAR(value, 15, 1e-3);
    EXPECT_TRUE(Vector3::Approximately(v, {1, 2, 3}, 1e-3f));
    EXPECT_NEAR(q.eulerAngles().z, 45, 0.1) << "half of the turn (normalised lerp is even at the middle)";
    // 90 more frames bring the time to 2.5 s, past the duration of 2 s.
    for (int i = 0; i < 90; ++i) {
        h.Step();
        value = MathUtility::UniformLerp(10, 20, timer, 2);
    }
    EXPECT_FLOAT_EQ(value, 20) << "clamped at the end";
    h.world().SetTimeScale(0);
    float before = timer;
    h.Step();
    MathUtility::UniformLerp(10, 20, timer, 2);
    EXPECT_FLOAT_EQ(timer, before) << "game time: paused with the game";
}

TEST(MathUtilityTable, MoveTowardsAngleTakesTheShorterArcWithoutOvershooting) {
    struct Case {
        const char* what;
        float from, to, step, want;
    };
    // From 350 to 10 the short way is +20, so a step of 5 gives 355 and a step of 30 stops at 370,
    // the same angle as 10. From -170 to 170 the short way is -20, so a step of 10 gives -180.
    const Case cases[] = {
        {"across 0 upwards", 350, 10, 5, 355}, {"across 0 reaches", 350, 10, 30, 370},
        {"across 0 downwards", 10, 350, 5, 5}, {"plain", 0, 90, 30, 30},
        {"no overshoot", 80, 90, 30, 90},      {"negative angles", -170, 170, 10, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same angles go into x and z and zeros into y, which shows that the axes are handled
        // alike and that an axis with no difference stays put.
        Vector3 got = MathUtility::MoveTowardsAngle({c.from, 0, c.from}, {c.to, 0, c.to}, c.step);
        // Compares whole turns as equal. A result of 10 where 370 is wanted gives 10 - 370 + 720 =
        // 360, remainder 0.
        EXPECT_NEAR(std::fmod(got.x - c.want + 720, 360), 0, 1e-3) << got.x;
        EXPECT_NEAR(got.x, got.z, 1e-6);
        EXPECT_NEAR(got.y, 0, 1e-6);
    }
}

TEST(RangeFloatTable, InsideRangeIsHalfOpenAndRandomStaysInside) {
    engine::testing::Harness h;
    RangeFloat r(1, 3);
    struct Case {
        float value;
        bool inside;
    };
    for (Case c : {Case{1, true}, Case{2.5f, true}, Case{3, false}, Case{0.99f, false}})
        EXPECT_EQ(r.InsideRange(c.value), c.inside) << c.value;
    for (int i = 0; i < 200; ++i) {
        float x = r.Random();
        EXPECT_GE(x, 1);
        // The draw may return the upper end, 3, although InsideRange refuses it.
        EXPECT_LE(x, 3);
    }
}

TEST(StopWatch, LogsWholeMillisecondsOfRealTimeAndRefusesMisuse) {
    engine::testing::Harness h;
    StopWatchUtil::Start("load");
    // The refused second start must leave the first one running, since the Stop below still
    // measures from it.
    EXPECT_THROW(StopWatchUtil::Start("load"), std::invalid_argument);
    // 1.2345 s is 1234.5 ms, so a figure rounded up to 1235 would fail the log check.
    h.SkipTime(1.2345);
    StopWatchUtil::Stop("load");
    EXPECT_TRUE(h.log().Contains("load : 1234")) << h.log().Dump();
    EXPECT_FALSE(StopWatchUtil::IsRunning("load"));
    // Stop removed the name, so stopping it again finds no entry.
    EXPECT_THROW(StopWatchUtil::Stop("load"), std::out_of_range);
}

}  // namespace
