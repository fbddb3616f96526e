// Handle tweens on the virtual clock: when they start and end, kills, loops, targets that go away,
// failures in callbacks, unscaled time, fields reached by name, From and relative ends, shakes and punches.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"

#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"

using namespace engine;
using namespace tweentest;

namespace {

// Drives tweens through a test harness that advances time in whole frames of a sixtieth of a
// second, and checks object state, callback counts, the call record and the log after exact
// numbers of frames. Tests turn seconds into frames with EndFrame, step to just before and onto
// the expected frame, and compare; in-between values get a tolerance, while end values are mostly
// compared exactly. String entries go through the shared Calls() list, which outlives a test and
// so is cleared in SetUp; counters captured by reference serve where one test repeats a case.
constexpr double kFrame = 1.0 / 60.0;

/// The frame (1-based, counted from the tween's creation) in which a tween of `seconds` ends.
int EndFrame(double seconds) {
    // The small slack absorbs float rounding. A delay of 0.2f plus a length of 1 gives slightly
    // more than 72 frames, which ceil alone would turn into 73. The lower bound of 1 covers zero
    // seconds, since a tween needs one update to do anything: 0 gives ceil(-0.0001) = 0, raised to
    // 1.
    return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
}

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// GoogleTest builds a new fixture object for each test, so the harness starts afresh while the
// call list and the type registry, being static, carry over. Harness h exists before SetUp runs,
// and tests must make their objects after that.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        RegisterFixtures();
    }
    Transform* Make(const std::string& name, Vector3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    engine::testing::Harness h;
};

// ---- when tweens start and end
// -------------------------------------------------------------------------------

TEST_F(TweenTest, StartCallRunsInTheFrameAfterTheTweenWasMade) {
    // Makes its tween from inside a frame, unlike the other tests, which make theirs between
    // steps. The flag limits it to one tween; without it each Update would start another move and
    // the count of starts would grow.
    struct Maker : Behaviour {
        bool made = false;
        void Update() override {
            if (made) return;
            made = true;
            Tweens::Move(transform(), {1, 0, 0}, 0.5f).OnStart([] { Calls().push_back("start"); });
        }
    };
    GameObject::Create("maker")->AddComponent<Maker>();
    h.Step();  // Update makes the tween; the tween phase of this frame leaves it alone
    EXPECT_EQ(CountCalls("start"), 0);
    EXPECT_EQ(GameObject::Find("maker")->transform()->position().x, 0.0f);
    h.Step();
    EXPECT_EQ(CountCalls("start"), 1);
    EXPECT_GT(GameObject::Find("maker")->transform()->position().x, 0.0f);
}

struct TimingCase {
    float duration, delay;
};

// Checks both sides of each boundary: the frame before the start, the start, the middle, the frame
// before the end and the end. For a delay of 0.2 and a length of 1 these are frames 11, 12, 42, 71
// and 72.
TEST_F(TweenTest, TweenEndsInTheFirstFrameThatReachesItsDelayAndLength) {
    for (TimingCase c :
         {TimingCase{0.5f, 0}, TimingCase{0.25f, 0}, TimingCase{1, 0.2f}, TimingCase{0.1f, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "duration " << c.duration << " delay " << c.delay);
        Calls().clear();
        Transform* t = Make("mover");
        int starts = 0, completes = 0;
        Tween tw = Tweens::Move(t, {6, 0, 0}, c.duration)
                       .SetEase(Ease::Linear)
                       .SetDelay(c.delay)
                       .OnStart([&] { ++starts; })
                       .OnComplete([&] { ++completes; });
        int startFrame = EndFrame(c.delay);
        int endFrame = EndFrame(c.delay + c.duration);
        int stepped = 0;  // frames since the tween was made
        // Takes a frame number counted from the tween's creation and steps only the difference, so
        // calls must come in rising order.
        auto stepTo = [&](int frame) {
            h.Step(frame - stepped);
            stepped = frame;
        };
        // Without a delay startFrame is still 1, because EndFrame has that minimum, so the checks
        // on a waiting tween would have nothing to look at.
        if (c.delay > 0) {
            stepTo(startFrame - 1);
            EXPECT_EQ(starts, 0) << "no start during the delay";
            EXPECT_EQ(t->position().x, 0.0f);
            stepTo(startFrame);
            EXPECT_EQ(starts, 1);
        }
        int mid = (startFrame + endFrame) / 2;
        // With delay 0.2 and length 1, frame 42 is 0.7 s after creation and 0.5 s after the delay,
        // so x is 3. Counting the delay as part of the movement would give another value.
        stepTo(mid);
        // Linear: the position follows the time since the delay ended.
        double since = mid * kFrame - c.delay;
        EXPECT_NEAR(t->position().x, 6 * since / c.duration, 1e-3);
        stepTo(endFrame - 1);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(tw.IsActive());
        stepTo(endFrame);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(tw.IsActive());
        EXPECT_EQ(t->position(), (Vector3{6, 0, 0})) << "ends exactly on its end value";
        // Further frames show that an ended tween does not report its completion again.
        h.Step(5);
        EXPECT_EQ(completes, 1);
        Destroy(t->gameObject());
        h.Step();
    }
}

// With a length of 0 there is no fraction of time to compute, yet both callbacks are expected, in
// order, within a single step. The scale must also still be one right after creation, so the end
// value is not written early.
TEST_F(TweenTest, ZeroLengthTweenStillStartsAndCompletesOnItsFirstUpdate) {
    Transform* t = Make("instant");
    Tweens::Scale(t, 0.0f, 0).OnStart([] { Calls().push_back("start"); }).OnComplete([] {
        Calls().push_back("complete");
    });
    EXPECT_EQ(t->localScale(), Vector3::one()) << "nothing before the first update";
    h.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(t->localScale(), Vector3::zero());
}

TEST_F(TweenTest, CompletionsOfOneFrameRunInCreationOrder) {
    Transform* t = Make("many");
    // The first is made earliest but ends together with the others; the last one made is the shortest.
    Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.5f).OnComplete([] { Calls().push_back("first"); });
    h.Step(10);
    // Ten frames have passed, so taking ten frames off 0.5 s leaves 20 frames, and this tween ends
    // in frame 30 like the first. The value tween below has the same length, which leaves creation
    // order as what separates the three.
    Tweens::LocalMove(t, {1, 1, 0}, 0.5f - 10 * static_cast<float>(kFrame)).OnComplete([] {
        Calls().push_back("second");
    });
    Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.5f - 10 * static_cast<float>(kFrame)).OnComplete([] {
        Calls().push_back("third");
    });
    // Reaches frame 29, one short of the shared end, so that the next single step must deliver the
    // three completions together.
    h.Step(19);
    EXPECT_TRUE(Calls().empty());
    h.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "second", "third"}));
}

// ---- kills
// ---------------------------------------------------------------------------------------------------

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItStands) {
    Transform* t = Make("k");
    int completes = 0;
    Tween tw = Tweens::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    h.Step(30);
    // Half way through a one-second linear move, x is about 5. The value is read before the kill
    // and compared exactly later, so both a jump to the end and any further movement would fail.
    float x = t->position().x;
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    h.Step(60);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(t->position().x, x);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndCallsOnce) {
    Transform* t = Make("k");
    int completes = 0;
    Tween tw = Tweens::Move(t, {10, 0, 0}, 1).OnComplete([&] { ++completes; });
    h.Step(5);
    tw.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->position(), (Vector3{10, 0, 0}));
    // The handle is used again after its tween has ended: a second request to complete, and then a
    // second's worth of frames, must leave the count at 1.
    tw.Complete();
    h.Step(60);
    EXPECT_EQ(completes, 1);
}

// The five tweens are laid out so that each kill has a known remainder: two belong to a, two share
// the id "slide" although one has no transform, and the last is tied to b only through SetTarget.
// The returned counts 2, 2 and 1 add up to the five made.
TEST_F(TweenTest, KillByTargetIdAndAll) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Tween moveA = Tweens::Move(a, {1, 0, 0}, 1);
    Tween scaleA = Tweens::Scale(a, 2.0f, 1);
    Tween moveB = Tweens::Move(b, {1, 0, 0}, 1).SetId("slide");
    Tween value = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).SetId("slide");
    Tween other = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).SetTarget(b->gameObject());
    EXPECT_TRUE(Tweens::IsTweening(a->gameObject()));
    EXPECT_EQ(Tweens::Kill(a->gameObject()), 2) << "the object matches the tweens of its transform";
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_EQ(Tweens::Kill("slide"), 2);
    EXPECT_FALSE(moveB.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

// ---- loops
// ---------------------------------------------------------------------------------------------------

struct LoopCase {
    int loops;
    LoopType type;
    // Whole plays are taken off first: 0.75 s is one and a half plays of 0.5 s, so Restart stands
    // half way, at 3. For Yoyo, 0.6 s is 0.1 s into the way back, which gives 6 * (1 - 0.2) = 4.8.
    double at;       // seconds after the start
    float expected;  // x at that time (0 to 6 in 0.5 s, linear)
};

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndAfterTheirCount) {
    const LoopCase cases[] = {
        {3, LoopType::Restart, 0.75, 3},  // second play, half way
        {3, LoopType::Restart, 1.5, 6},   // the end
        {2, LoopType::Yoyo, 0.6, 4.8},    // on the way back, a fifth of it gone
        {2, LoopType::Yoyo, 1.0, 0},      // an even number of yoyo plays ends at the start
        {3, LoopType::Yoyo, 1.5, 6},     {-1, LoopType::Restart, 10.25, 3},  // without end
        {-1, LoopType::Yoyo, 10.75, 3},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart") << " at " << c.at);
        Transform* t = Make("looper");
        int completes = 0;
        Tween tw =
            Tweens::Move(t, {6, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completes;
            });
        // The duration covers the whole run and not one play: two loops give 1.0 and three give
        // 1.5. A negative loop count means endless and is reported as -1.
        EXPECT_EQ(tw.Duration(), c.loops < 0 ? -1.0f : 0.5f * c.loops);
        h.Step(EndFrame(c.at));
        EXPECT_NEAR(t->position().x, c.expected, 1e-3);
        // The check on the sign is needed because -1 loops would give an end time of -0.5, which
        // any time has passed. The tiny addition keeps rounding from turning an exact hit, such as
        // 1.5 s for three loops, into a miss.
        bool ended = c.loops > 0 && c.at + 1e-9 >= 0.5 * c.loops;
        EXPECT_EQ(completes, ended ? 1 : 0);
        EXPECT_EQ(tw.IsActive(), !ended);
        // Endless cases are still running here, and their completion callback refers to a counter
        // that goes out of scope with this iteration.
        tw.Kill();
        Destroy(t->gameObject());
        h.Step();
    }
}

// ---- targets that go away and failures
// -----------------------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
    Transform* t = Make("doomed");
    int calls = 0;
    Tween move = Tweens::Move(t, {1, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    Tween shake = Tweens::ShakePosition(t, 0.5f, {1, 1, 0}).OnComplete([&] { ++calls; });
    h.Step(10);
    Destroy(t->gameObject());
    h.Step(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

// Puts three kinds of failing callback beside a healthy tween in the same frames. A throw from a
// setter ends its tween, while one from an update or completion call is only logged; the scale
// tween must reach its end regardless.
TEST_F(TweenTest, ExceptionsInCallbacksAreLoggedAndTheEngineGoesOn) {
    Transform* t = Make("fails");
    int later = 0;
    Tweens::Move(t, {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("completion broke"); });
    Tween broken =
        Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    // Shares the position with the shorter move above, which ends at frame 6. This one runs on to
    // frame 12, so the final x of 2 shows that it kept writing after its update call had thrown.
    Tween after = Tweens::Move(t, {2, 0, 0}, 0.2f).OnUpdate([] { throw std::runtime_error("update broke"); });
    Tweens::Scale(t, 3.0f, 0.2f).OnComplete([&] { ++later; });
    h.Step(EndFrame(0.2));
    EXPECT_TRUE(h.log().Contains("completion broke", LogLevel::Exception)) << h.log().Dump();
    EXPECT_TRUE(h.log().Contains("setter broke", LogLevel::Exception));
    EXPECT_TRUE(h.log().Contains("update broke", LogLevel::Exception));
    EXPECT_FALSE(broken.IsActive()) << "a tween whose value cannot be set ends";
    EXPECT_EQ(h.log().Count("setter broke", LogLevel::Exception), 1) << "and is logged once";
    EXPECT_EQ(later, 1);
    EXPECT_EQ(t->localScale(), (Vector3{3, 3, 3}));
    EXPECT_FALSE(after.IsActive()) << "an update call that throws does not stop its tween";
    EXPECT_EQ(t->position().x, 2.0f);
}

// ---- time
// ----------------------------------------------------------------------------------------------------

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Transform* a = Make("scaled");
    Transform* b = Make("unscaled");
    Tween scaled = Tweens::Move(a, {1, 0, 0}, 0.5f);
    Tween unscaled = Tweens::Move(b, {1, 0, 0}, 0.5f).SetUpdate(true);
    // Set after both tweens exist, so the new scale must reach tweens already made. At scale 0 the
    // first gets no time at all, while the second still uses up its 30 frames.
    h.world().SetTimeScale(0);
    h.Step(EndFrame(0.5));
    EXPECT_EQ(a->position().x, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(b->position().x, 1.0f);
}

TEST_F(TweenTest, PausedTweenHoldsItsTime) {
    Transform* t = Make("paused");
    int completes = 0;
    Tween tw = Tweens::Move(t, {1, 0, 0}, 0.5f).OnComplete([&] { ++completes; });
    h.Step(10);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_TRUE(tw.IsActive());
    float x = t->position().x;
    h.Step(40);
    EXPECT_EQ(t->position().x, x);
    tw.Play();
    // 10 frames before the pause and 19 after it make 29 of the 30 needed, so the next step must
    // complete it. If the 40 paused frames counted, it would have ended long before.
    h.Step(19);
    EXPECT_EQ(completes, 0);
    h.Step();
    EXPECT_EQ(completes, 1);
}

// ---- fields reached by name
// ----------------------------------------------------------------------------------

TEST_F(TweenTest, FadesAndColoursReachComponentFieldsByName) {
    GameObject* go = GameObject::Create("panel");
    auto* group = go->AddComponent<FakeGroup>();
    auto* graphic = go->AddComponent<FakeGraphic>();
    Tweens::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(graphic, 0.25f, 0.5f).SetEase(Ease::Linear);
    // 15 frames are half of 0.5 s. The group goes from 1 to 0 and stands at 0.5; the graphic goes
    // from 1 to 0.25 and stands at 1 - 0.75 / 2 = 0.625.
    h.Step(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(graphic->color.a, 0.625f, 1e-4);
    h.Step(15);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(graphic->color.a, 0.25f);
    EXPECT_EQ(graphic->color.r, 1.0f) << "a fade leaves the colour alone";

    Tweens::ColorTo(graphic, Color{0, 0.5f, 1, 1}, 0.2f);
    h.Step(EndFrame(0.2));
    EXPECT_EQ(graphic->color, (Color{0, 0.5f, 1, 1}));

    // CallReceiver registers only "label" as a field, so the fade finds nothing to drive. The
    // caller still gets a handle it can query, one that is already inactive, and the problem shows
    // up as an error in the log.
    auto* plain = GameObject::Create("plain")->AddComponent<CallReceiver>();
    Tween none = Tweens::Fade(plain, 0, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(h.log().Contains("has no \"alpha\" or \"color\" field", LogLevel::Error));
}

// ---- From and relative ends
// ----------------------------------------------------------------------------------

TEST_F(TweenTest, FromRunsBackToWhereTheTargetStands) {
    Transform* a = Make("from", {5, 0, 0});
    // From() turns the move round: the given value becomes the start and the place where the
    // object stands, 5, becomes the end. After one of 30 frames x is 5 / 30, about 0.167.
    Tweens::Move(a, {0, 0, 0}, 0.5f).SetEase(Ease::Linear).From();
    h.Step();
    EXPECT_NEAR(a->position().x, 5 * kFrame / 0.5, 1e-4);
    h.Step(EndFrame(0.5) - 1);
    EXPECT_EQ(a->position().x, 5.0f);

    Transform* b = Make("fromValue", {5, 0, 0});
    // With a value given, the end stays 2 and only the start changes, so the present position of 5
    // plays no part. The first frame gives -2 + 4 / 30, about -1.867.
    Tweens::Move(b, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).From(Vector3{-2, 0, 0});
    h.Step();
    EXPECT_NEAR(b->position().x, -2 + 4 * kFrame / 0.5, 1e-4);
    h.Step(EndFrame(0.5) - 1);
    EXPECT_EQ(b->position().x, 2.0f);

    // A float cannot be the start of a tween that animates a Vector3; the mismatch is reported as
    // a warning rather than thrown.
    Tween wrong = Tweens::Move(b, {0, 0, 0}, 0.5f).From(2.0f);
    EXPECT_TRUE(h.log().Contains("does not animate a", LogLevel::Warning));
    wrong.Kill();
}

TEST_F(TweenTest, RelativeAndAxisMovesKeepTheOtherAxes) {
    Transform* arrow = Make("arrow", {1, 3, 0});
    // Relative makes -1 an offset from the present y, so the end is 3 - 1 = 2. After 30 of 90
    // frames a third of the way is done. Both tweens drive the same local position, so each must
    // write just its own axis or it would undo the other's progress.
    Tweens::LocalMoveY(arrow, -1, 1.5f).SetRelative().SetEase(Ease::Linear);
    Tweens::LocalMoveX(arrow, 4, 0.5f).SetEase(Ease::Linear);
    h.Step(EndFrame(0.5));
    EXPECT_EQ(arrow->position().x, 4.0f);
    EXPECT_NEAR(arrow->position().y, 3 - 1.0f / 3, 1e-4) << "the y move goes on while x has ended";
    h.Step(EndFrame(1.5) - EndFrame(0.5));
    EXPECT_EQ(arrow->position(), (Vector3{4, 2, 0}));
}

TEST_F(TweenTest, RotationsTakeTheShorterWayRound) {
    Transform* t = Make("dial");
    t->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(t, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);
    h.Step(EndFrame(0.25));
    // The middle of the turn lies on the wrap, where rounding may give slightly above 0 or
    // slightly below 360. Both are accepted, while the long way round would give about 180.
    float z = std::fmod(t->localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_TRUE(z < 1 || z > 359) << "half way from 350 to 10 is 0, not 180; got " << z;
    h.Step(EndFrame(0.5) - EndFrame(0.25));
    EXPECT_NEAR(t->localEulerAngles().z, 10, 1e-3);
}

// ---- shakes and punches
// --------------------------------------------------------------------------------------

struct OffsetCase {
    const char* name;
    std::function<Tween(Transform*)> make;
    std::function<Vector3(Transform*)> read;
    // Sets the bounds for the largest offset. Strength is per axis, so two axes of 0.1 can reach a
    // length of about 0.141; the factor of 1.75 used below leaves room for that.
    float strength;
};

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan) {
    const OffsetCase cases[] = {
        {"fading position shake",
         [](Transform* t) {
             return Tweens::ShakePosition(t, 0.4f, {0.1f, 0.1f, 0}, 50, 90, false, true);
         },
         [](Transform* t) { return t->localPosition(); }, 0.1f},
        {"steady position shake",
         [](Transform* t) {
             return Tweens::ShakePosition(t, 0.4f, {0.2f, 0.1f, 0}, 20, 45, false, false);
         },
         [](Transform* t) { return t->localPosition(); }, 0.2f},
        {"rotation shake",
         [](Transform* t) {
             return Tweens::ShakeRotation(t, 0.5f, {0, 0, 50}, 10);
         },
         [](Transform* t) { return t->localEulerAngles(); }, 50},
        {"position punch",
         [](Transform* t) {
             return Tweens::PunchPosition(t, {0, 0.5f, 0}, 0.5f, 6, 0.5f);
         },
         [](Transform* t) { return t->localPosition(); }, 0.5f},
        {"scale punch",
         [](Transform* t) {
             return Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.3f);
         },
         [](Transform* t) { return t->localScale(); }, 0.2f},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pose is deliberately not zero, so ending where it began can be told apart from being
        // reset to the origin.
        Transform* t = Make("shaken", {1, 2, 0});
        t->SetLocalEulerAngles({0, 0, 30});
        Vector3 origin = c.read(t);
        Tween tw = c.make(t);
        float largest = 0;
        std::vector<float> offsets;
        // The longest case lasts 30 frames. The cap of 200 turns a tween that does not end into a
        // failed check instead of an endless loop.
        for (int i = 0; i < 200 && tw.IsActive(); ++i) {
            h.Step();
            float d = (c.read(t) - origin).magnitude();
            offsets.push_back(d);
            largest = std::max(largest, d);
        }
        EXPECT_FALSE(tw.IsActive());
        EXPECT_GT(largest, c.strength * 0.2f) << "it moved";
        EXPECT_LE(largest, c.strength * 1.75f + 1e-4f) << "within its strength";
        ExpectNear(c.read(t), origin, 1e-5f);
        Destroy(t->gameObject());
        h.Step();
    }
}

TEST_F(TweenTest, FadingShakeShrinksAndDrawsFromTheLookStream) {
    // Plays one whole shake from a given seed and returns x after each of its 60 frames. The
    // object is destroyed at the end so that the next run starts from a new one at the origin.
    auto run = [&](uint64_t seed) {
        Random::Look().Seed(seed);
        Transform* t = Make("shaken");
        Tweens::ShakePosition(t, 1, {1, 1, 0}, 30);
        std::vector<float> xs;
        for (int i = 0; i < 60; ++i) {
            h.Step();
            xs.push_back(t->localPosition().x);
        }
        Destroy(t->gameObject());
        h.Step();
        return xs;
    };
    std::vector<float> a = run(11), b = run(11), c = run(12);
    EXPECT_EQ(a, b) << "the same look seed shakes the same way";
    EXPECT_NE(a, c);
    float early = 0, late = 0;
    // Compares peaks over the first and last quarter rather than single frames, since a shake
    // passes near zero at times even while it is strong.
    for (int i = 0; i < 15; ++i) early = std::max(early, std::fabs(a[i]));
    for (int i = 45; i < 60; ++i) late = std::max(late, std::fabs(a[i]));
    EXPECT_LT(late, early * 0.5f) << "a fading shake shrinks";
    // Notes the first number after seed 7, seeds again, and runs a shake in between. A single draw
    // by the shake would move the stream on, and the comparison would then see the second number.
    Random::Logic().Seed(7);
    uint32_t expected = Random::Logic().NextUInt();
    Random::Logic().Seed(7);
    run(13);
    EXPECT_EQ(Random::Logic().NextUInt(), expected) << "shakes never draw from the logic stream";
}

}  // namespace
