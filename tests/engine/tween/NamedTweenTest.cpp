// Named tweens: moves along paths, calls by method name with their parameter tables, stop by name, one
// tween per kind, objects that go inactive or away, value tweens and loops.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/Harness.h"
#include "engine/tween/NamedTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"

using namespace engine;
using namespace tweentest;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Gives the number of steps from creation until the given time is reached. The small subtraction
// stops rounding error from adding a frame: 0.1 s is 6 frames, but a quotient a hair above 6 would
// otherwise round up to 7. Time 0 still counts as frame 1.
int FrameAt(double seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
}

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class NamedTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The call list is shared between tests, so entries left by an earlier test would break
        // the exact comparisons below.
        Calls().clear();
        RegisterFixtures();
    }
    // A fresh fixture, and with it a fresh harness, is built for each test, so the log and the
    // clock do not carry over.
    engine::testing::Harness h;
};

// One path move with a checkpoint: after `at` seconds the piece must be at `there`, which is
// worked out by hand from the lengths of the path's segments.
struct PathCase {
    const char* name;
    Vector3 from;
    std::vector<Vector3> path;
    float time;
    double at;      // a moment on the way
    Vector3 there;  // where the piece is then
};

// The starting position counts as the first point of the path. For the diagonal path the total
// length is 1 + 1 + 1.41421 = 3.41421. Half of it is 1.70711, so y is 2 - 1.70711. Nine tenths is
// 3.07279, which is 1.07279 into the diagonal, or 0.758579 along each axis.
TEST_F(NamedTweenTest, PathMovesRunThroughEveryPointAtEvenSpeedAndEndOnTheLast) {
    const PathCase cases[] = {
        // One cell straight down.
        {"drop", {0, 0.96f, 0}, {{0, 0, 0}}, 0.2f, 0.1, {0, 0.48f, 0}},
        // Down two cells, then one diagonal step: lengths 1, 1 and the square root of 2.
        {"down then diagonal", {0, 2, 0}, {{0, 1, 0}, {0, 0, 0}, {1, -1, 0}}, 1, 0.5, {0, 2 - 1.70711f, 0}},
        // 0.9 of the whole length lies on the last, diagonal segment.
        {"diagonal end", {0, 2, 0}, {{0, 1, 0}, {0, 0, 0}, {1, -1, 0}}, 1, 0.9, {0.758579f, -0.758579f, 0}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* piece = GameObject::Create("piece");
        piece->transform()->SetPosition(c.from);
        // A turn that is not zero, so that a path move resetting or changing the rotation would
        // show in the check at the end.
        piece->transform()->SetEulerAngles({0, 0, 15});
        Tween tw = NamedTweens::MoveTo(piece, {.path = c.path, .time = c.time, .ease = Ease::Linear});
        h.Step(FrameAt(c.at));
        ExpectNear(piece->transform()->position(), c.there, 2e-3f);
        // Stops one frame short of the end. For the drop that is 12 - 6 - 1 = 5 more steps,
        // reaching frame 11 of 12.
        h.Step(FrameAt(c.time) - FrameAt(c.at) - 1);
        EXPECT_TRUE(tw.IsActive()) << "not there a frame early";
        h.Step();
        EXPECT_FALSE(tw.IsActive());
        // Exact equality: the move must finish on the last point itself, not on a sum of small
        // steps close to it.
        EXPECT_EQ(piece->transform()->position(), c.path.back());
        EXPECT_NEAR(piece->transform()->eulerAngles().z, 15, 1e-3) << "a path move does not turn the piece";
        Destroy(piece);
        h.Step();
    }
}

TEST_F(NamedTweenTest, LocalPathsAndPointsAreInTheParentsSpace) {
    GameObject* cell = GameObject::Create("cell");
    // The parent is away from the origin, so local and world results differ: local (1, 2, 0) must
    // appear as world (11, 12, 0).
    cell->transform()->SetPosition({10, 10, 0});
    GameObject* piece = GameObject::Create("piece", cell->transform());
    NamedTweens::MoveTo(piece, {.position = {1, 2, 0}, .isLocal = true, .time = 0.1f});
    h.Step(FrameAt(0.1));
    EXPECT_EQ(piece->transform()->localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(piece->transform()->position(), (Vector3{11, 12, 0}));
}

TEST_F(NamedTweenTest, CallsByNameReachTheTargetWithTheirParameterTable) {
    CallReceiver* piece = MakeReceiver("piece");
    CallReceiver* board = MakeReceiver("board");
    GameObject* other = GameObject::Create("other");
    // The start call names no target and so goes to the tweened object, while the completion is
    // sent to the board. The table mixes a string and an object to show that both kinds of value
    // arrive.
    NamedTweens::MoveTo(piece->gameObject(), {.position = {1, 0, 0},
                                              .time = 0.25f,
                                              .ease = Ease::Linear,
                                              .onStart = "OnBegin",
                                              .onComplete = "OnDone",
                                              .onCompleteTarget = board->gameObject(),
                                              .onCompleteParams = {{"tag", "forced"}, {"item", other}}});
    // Lasts as long as the move, so both complete in the same frame and their order can be
    // checked. Without a completion target the call goes to the piece itself.
    NamedTweens::ScaleTo(
        piece->gameObject(),
        {.scale = {0, 0, 0}, .time = 0.25f, .onComplete = "OnDone", .onCompleteParams = {{"tag", "own"}}});
    // Creating a tween makes no calls; the start call waits for the next step.
    EXPECT_TRUE(Calls().empty());
    h.Step();
    EXPECT_EQ(Calls(), std::vector<std::string>{"piece.OnBegin"})
        << "start call on the tweened object, next frame";
    // One of the 15 frames has already been stepped, which leaves 14.
    h.Step(FrameAt(0.25) - 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"piece.OnBegin", "board.OnDone:forced", "piece.OnDone:own"}))
        << "completions of one frame in creation order, each on its own target";
    EXPECT_EQ(board->lastParams["item"].AsObject(), other) << "objects travel in the table";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(NamedTweenTest, MissingMethodIsLoggedOncePerTween) {
    CallReceiver* piece = MakeReceiver("piece");
    // The update call would be due on each of about 30 frames, so a count of exactly one error
    // shows that the lookup failure is not reported per frame.
    NamedTweens::MoveTo(piece->gameObject(), {.position = {1, 0, 0}, .time = 0.5f, .onUpdate = "Nope"});
    h.Step(FrameAt(0.5));
    EXPECT_EQ(h.log().Count("no component of 'piece' has the method 'Nope'", LogLevel::Error), 1)
        << h.log().Dump();
}

TEST_F(NamedTweenTest, StopByNameEndsOnlyThatTweenWithoutItsCompletion) {
    CallReceiver* piece = MakeReceiver("piece");
    GameObject* go = piece->gameObject();
    NamedTweens::ShakeRotation(go, {.name = "HintAnimation",
                                    .amount = {0, 0, 50},
                                    .time = 1,
                                    .ease = Ease::OutBack,
                                    .onComplete = "OnDone",
                                    .onCompleteParams = {{"tag", "hint"}}});
    NamedTweens::ScaleTo(go, {.name = "Grow",
                              .scale = {2, 2, 2},
                              .time = 0.5f,
                              .onComplete = "OnDone",
                              .onCompleteParams = {{"tag", "grow"}}});
    h.Step(10);
    EXPECT_EQ(NamedTweens::Count(go), 2);
    EXPECT_EQ(NamedTweens::Count(go, "HintAnimation"), 1);
    // Stop returns how many tweens it ended, so a name nobody uses gives 0 and leaves the others
    // alone.
    EXPECT_EQ(NamedTweens::Stop(go, "HintAnimation"), 1);
    EXPECT_EQ(NamedTweens::Stop(go, "NoSuchTween"), 0);
    // Goes to frame 70, beyond the natural ends of both tweens at 60 and 30. A missing hint
    // completion is therefore due to the stop and not to time running short.
    h.Step(FrameAt(1.0));
    EXPECT_EQ(CountCalls("piece.OnDone:hint"), 0);
    EXPECT_EQ(CountCalls("piece.OnDone:grow"), 1);
}

TEST_F(NamedTweenTest, ASecondTweenOfTheSameKindReplacesTheFirst) {
    CallReceiver* piece = MakeReceiver("piece");
    GameObject* go = piece->gameObject();
    NamedTweens::MoveTo(go, {.position = {5, 0, 0},
                             .time = 0.5f,
                             .onComplete = "OnDone",
                             .onCompleteParams = {{"tag", "first"}}});
    h.Step(5);
    // Both moves have no name, so it is the kind that makes this one take the place of the first.
    NamedTweens::MoveTo(go, {.position = {0, 3, 0},
                             .time = 0.5f,
                             .onComplete = "OnDone",
                             .onCompleteParams = {{"tag", "second"}}});
    NamedTweens::ScaleTo(
        go,
        {.scale = {2, 2, 2}, .time = 0.5f, .onComplete = "OnDone", .onCompleteParams = {{"tag", "scale"}}});
    // Reaches frame 35. The first move would have completed at frame 30, so its silence shows that
    // it was replaced, and the second, made at frame 5, has just finished.
    h.Step(FrameAt(0.5));
    EXPECT_EQ(CountCalls("piece.OnDone:first"), 0);
    EXPECT_EQ(CountCalls("piece.OnDone:second"), 1);
    EXPECT_EQ(CountCalls("piece.OnDone:scale"), 1) << "another kind runs alongside";
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 3, 0}));
}

TEST_F(NamedTweenTest, InactiveObjectsWaitAndGoOnWhenActiveAgain) {
    CallReceiver* piece = MakeReceiver("piece");
    GameObject* go = piece->gameObject();
    NamedTweens::MoveTo(go, {.position = {1, 0, 0},
                             .time = 0.5f,
                             .ease = Ease::Linear,
                             .onComplete = "OnDone",
                             .onCompleteParams = {{"tag", "moved"}}});
    // Half of the 30 frames the move needs.
    h.Step(15);
    go->SetActive(false);
    float x = go->transform()->position().x;
    // Far more frames than the move has left. An unchanged x shows that time spent inactive is not
    // counted.
    h.Step(60);
    EXPECT_EQ(go->transform()->position().x, x);
    go->SetActive(true);
    // Brings the active frames to 15 + 14 = 29, one short of the end. The next step is the 30th
    // and completes the move.
    h.Step(14);
    EXPECT_EQ(CountCalls("piece.OnDone:moved"), 0);
    h.Step();
    EXPECT_EQ(CountCalls("piece.OnDone:moved"), 1);
}

TEST_F(NamedTweenTest, DestroyedObjectStopsItsTweensAndTheirCallsLapse) {
    CallReceiver* piece = MakeReceiver("piece");
    CallReceiver* board = MakeReceiver("board");
    NamedTweens::MoveTo(piece->gameObject(), {.position = {1, 0, 0},
                                              .time = 0.5f,
                                              .onComplete = "OnDone",
                                              .onCompleteTarget = board->gameObject(),
                                              .onCompleteParams = {{"tag", "x"}}});
    // A completion whose receiver is gone lapses too.
    GameObject* mover = GameObject::Create("mover");
    // The opposite case to the move above: here the tweened object lives on and the receiver is
    // destroyed. The move must still reach its end, and only its call is dropped.
    NamedTweens::MoveTo(mover, {.position = {1, 0, 0},
                                .time = 0.5f,
                                .onComplete = "OnDone",
                                .onCompleteTarget = piece->gameObject(),
                                .onCompleteParams = {{"tag", "y"}}});
    h.Step(5);
    Destroy(piece->gameObject());
    h.Step(FrameAt(0.5));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(mover->transform()->position().x, 1.0f);
    // A receiver that has gone away is an ordinary ending, unlike a living object that lacks the
    // method, which logs an error.
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(NamedTweenTest, ExceptionInACompletionIsLoggedAndOthersStillComplete) {
    CallReceiver* a = MakeReceiver("a");
    CallReceiver* b = MakeReceiver("b");
    // The receiver created first is the one that throws, so b's completion comes after the failure
    // and proves that the frame's remaining completions still run.
    a->throwOnDone = true;
    NamedTweens::ScaleTo(a->gameObject(),
                         {.time = 0.1f, .onComplete = "OnDone", .onCompleteParams = {{"tag", "a"}}});
    NamedTweens::ScaleTo(b->gameObject(),
                         {.time = 0.1f, .onComplete = "OnDone", .onCompleteParams = {{"tag", "b"}}});
    h.Step(FrameAt(0.1));
    EXPECT_TRUE(h.log().Contains("receiver failure", LogLevel::Exception));
    // The call of a is listed as well: its method was reached, and the exception came from inside
    // it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.OnDone:a", "b.OnDone:b"}));
}

TEST_F(NamedTweenTest, ValueTweenHandsEachValueToItsUpdateCall) {
    CallReceiver* r = MakeReceiver("counter");
    NamedTweens::ValueTo(r->gameObject(),
                         {.from = 10, .to = 20, .time = 0.5f, .ease = Ease::Linear, .onUpdate = "OnValue"});
    // The five extra frames would add values if updates went on after the end.
    h.Step(FrameAt(0.5) + 5);
    // One value per frame, 30 in all. The assertion also guards front and back against an empty
    // list.
    ASSERT_EQ(r->values.size(), static_cast<size_t>(FrameAt(0.5)));
    // The first update comes after one frame has passed, not at the starting value: 10 + 10 / 30
    // is about 10.333.
    EXPECT_NEAR(r->values.front(), 10 + 10 * kFrame / 0.5, 1e-4);
    EXPECT_EQ(r->values.back(), 20.0f);
    for (size_t i = 1; i < r->values.size(); ++i) EXPECT_GT(r->values[i], r->values[i - 1]);
}

TEST_F(NamedTweenTest, LoopTypesRepeatWithoutEnd) {
    GameObject* arrow = GameObject::Create("arrow");
    arrow->transform()->SetPosition({0, 4, 0});
    GameObject* bouncer = GameObject::Create("bouncer");
    NamedTweens::MoveBy(
        arrow, {.amount = {0, -1, 0}, .time = 1.5f, .ease = Ease::Linear, .loopType = NamedLoop::Loop});
    NamedTweens::MoveTo(
        bouncer, {.position = {2, 0, 0}, .time = 1, .ease = Ease::Linear, .loopType = NamedLoop::PingPong});
    // At 1.25 s the bouncer has gone out to 2 in the first second and spent a quarter second
    // coming back: 2 * 0.75 = 1.5.
    h.Step(FrameAt(1.25));
    EXPECT_NEAR(bouncer->transform()->position().x, 1.5f, 1e-3) << "a quarter of its way back";
    // At 2.25 s the arrow is 0.75 s into its second run of 1.5 s, so it is half a unit below its
    // start at 4.
    h.Step(FrameAt(2.25) - FrameAt(1.25));
    EXPECT_NEAR(arrow->transform()->position().y, 3.5f, 1e-3) << "jumps back and moves down again";
    // Another 1800 frames, many times the length of either loop, and both tweens must still be
    // counted.
    h.Step(FrameAt(30));
    EXPECT_EQ(NamedTweens::Count(arrow), 1);
    EXPECT_EQ(NamedTweens::Count(bouncer), 1);
}

TEST_F(NamedTweenTest, ShakesEndWhereTheyBeganAndRotationsTurnTheShortWay) {
    GameObject* piece = GameObject::Create("piece");
    piece->transform()->SetPosition({3, 4, 0});
    NamedTweens::ShakePosition(piece, {.amount = {0.1f, 0.1f, 0}, .time = 0.2f});
    // Checked while the shake is running, as a shake that did nothing would also end where it
    // began.
    h.Step(3);
    EXPECT_NE(piece->transform()->position(), (Vector3{3, 4, 0}));
    h.Step(FrameAt(0.2));
    ExpectNear(piece->transform()->position(), {3, 4, 0}, 1e-6f);

    // An angle of -30 may be read back as 330. Going the short way to 0 passes through 345, while
    // plain interpolation from 330 down to 0 would be at 165 half way.
    piece->transform()->SetLocalEulerAngles({0, 0, -30});
    NamedTweens::RotateTo(piece, {.rotation = {0, 0, 0}, .time = 0.2f, .ease = Ease::Linear});
    h.Step(FrameAt(0.1));
    float z = piece->transform()->eulerAngles().z;
    // Folds the angle into the range -180 to 180, so that 345 and -15 both read as -15: (345 +
    // 540) mod 360 is 165, minus 180 is -15.
    float offset = std::fmod(z + 360.0f + 180.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(offset, -15, 0.5f) << "half way from -30 to 0";
    h.Step(FrameAt(0.2) - FrameAt(0.1));
    EXPECT_NEAR(std::fmod(piece->transform()->eulerAngles().z + 360.0f, 360.0f), 0, 1e-3);
}

}  // namespace
