// Sequences on the virtual clock: where appended, joined and inserted tweens, intervals and callbacks fall,
// kills with and without completing, loops, and a sequence whose target goes away.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixtures.h"

using namespace engine;
using namespace tweentest;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The frame (1-based, counted from the sequence's creation) in which time `seconds` is reached.
int FrameAt(double seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-4)));
}

// Records the frame of each named event relative to a chosen starting frame, so tests can compare
// whole timelines with times in seconds.
class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFixtures(); }

    /// A tween of `seconds` on a value of its own that notes its start and end frames under `name`.
    Tween Noted(const std::string& name, float seconds) {
        // The value is shared by the getter and the setter, which keep it alive after this method
        // returns and for as long as the tween holds them.
        auto value = std::make_shared<float>(0);
        return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1, seconds)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " end"); });
    }
    void Note(const std::string& what) {
        // Appends instead of overwriting, so an event that happens twice leaves two entries and
        // fails a comparison with a single frame.
        events[what].push_back(static_cast<int>(h.world().frameCount() - base));
    }
    // Call this before building the sequence and before stepping, because noted frames are counted
    // from here.
    void Begin() { base = h.world().frameCount(); }

    engine::testing::Harness h;
    uint64_t base = 0;
    std::map<std::string, std::vector<int>> events;
};

// An event name and the time it is due; FrameAt turns the time into the frame to compare with.
struct Expected {
    const char* event;
    double seconds;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksFallWhereTheyArePlaced) {
    Begin();
    TweenSequence se = Tweens::Sequence();
    // Join starts with the tween appended last and can push the end out: c ends at 1.0, so the
    // interval begins there and not at 0.75 where b ends. Insert and InsertCallback take a time
    // measured from the start of the sequence, and here they leave the end where it is.
    se.Append(Noted("a", 0.5f))                    // 0.0 .. 0.5
        .Append(Noted("b", 0.25f))                 // 0.5 .. 0.75
        .Join(Noted("c", 0.5f))                    // 0.5 .. 1.0, with b
        .Insert(0.1f, Noted("d", 0.2f))            // 0.1 .. 0.3
        .AppendInterval(0.3f)                      // 1.0 .. 1.3
        .AppendCallback([this] { Note("call"); })  // 1.3
        .Append(Noted("e", 0.2f).SetDelay(0.1f))   // 1.4 .. 1.6: a nested delay shifts the tween
        .InsertCallback(0.45f, [this] { Note("early"); })
        .OnStart([this] { Note("seq start"); })
        .OnComplete([this] { Note("seq end"); });
    // The delay of e counts towards the length: 1.3 + 0.1 + 0.2 = 1.6.
    EXPECT_NEAR(se.Duration(), 1.6f, 1e-6);
    // Runs past the end so that an event firing again afterwards would be noticed.
    h.Step(FrameAt(1.6) + 10);
    const Expected expected[] = {
        {"seq start", 0}, {"a start", 0},   {"d start", 0.1}, {"d end", 0.3},   {"early", 0.45},
        {"a end", 0.5},   {"b start", 0.5}, {"c start", 0.5}, {"b end", 0.75},  {"c end", 1.0},
        {"call", 1.3},    {"e start", 1.4}, {"e end", 1.6},   {"seq end", 1.6},
    };
    // Looking up an event that never happened yields an empty list, which also fails the
    // comparison. Events due at 0 are expected in frame 1, the first step after creation.
    for (const Expected& e : expected)
        EXPECT_EQ(events[e.event], std::vector<int>{FrameAt(e.seconds)})
            << e.event << " at " << e.seconds << " s";
    EXPECT_FALSE(se.IsActive());
}

TEST_F(SequenceTest, ToastFadesInHoldsFadesOutAndHides) {
    GameObject* toast = GameObject::Create("toast");
    auto* group = toast->AddComponent<FakeGroup>();
    Ref<GameObject> keep(toast);
    // Each call restarts the toast from the visible object and alpha 0. The hiding callback runs
    // long after this lambda has returned, so it holds its own copy of the Ref and tests it before
    // use.
    auto show = [&] {
        toast->SetActive(true);
        group->alpha = 0;
        TweenSequence se = Tweens::Sequence();
        se.Append(Tweens::Fade(group, 1, 0.2f))
            .AppendInterval(1.2f)
            .Append(Tweens::Fade(group, 0, 0.6f))
            .AppendCallback([keep] {
                if (keep) keep->SetActive(false);
            });
        return se;
    };
    TweenSequence first = show();
    h.Step(FrameAt(0.2));
    EXPECT_EQ(group->alpha, 1.0f);
    // One second in, within the hold that lasts from 0.2 to 1.4 s.
    h.Step(FrameAt(1.0) - FrameAt(0.2));
    EXPECT_EQ(group->alpha, 1.0f) << "held";
    // A second toast while the first shows: the first is killed without its end and starts over.
    first.Kill();
    TweenSequence second = show();
    // The second sequence is 0.1 s into its fade out, which runs from 1.4 to 2.0 s, so alpha lies
    // strictly between 0 and 1. The first sequence's hiding would have come at 1.0 s on this
    // clock.
    h.Step(FrameAt(1.5));
    EXPECT_TRUE(toast->activeSelf()) << "the first sequence's hiding never runs";
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.0f);
    h.Step(FrameAt(2.0) - FrameAt(1.5));
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, KillWithCompletingRunsWhatIsLeftInOrder) {
    Begin();
    std::vector<std::string> order;
    // Both tweens drive this one value, to 5 and then to 9, so its final value shows which of them
    // was applied last.
    auto value = std::make_shared<float>(0);
    TweenSequence se = Tweens::Sequence();
    se.Append(Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 5, 1).OnComplete([&] {
          order.push_back("move end");
      }))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 9, 1).OnStart([&] {
            order.push_back("second start");
        }))
        .OnComplete([&] { order.push_back("sequence end"); });
    // Still inside the first tween, which lasts 60 frames, so nothing has been noted yet.
    h.Step(10);
    // Completing runs the remaining time line at once: the first tween ends, the callback is made,
    // and the second tween starts and ends before the sequence reports its own end.
    se.Kill(true);
    EXPECT_EQ(order, (std::vector<std::string>{"move end", "callback", "second start", "sequence end"}));
    EXPECT_EQ(*value, 9.0f);
    // Long enough to repeat the calls if the killed sequence were still playing.
    h.Step(100);
    EXPECT_EQ(order.size(), 4u);

    order.clear();
    TweenSequence quiet = Tweens::Sequence();
    quiet.AppendInterval(0.5f).AppendCallback([&] { order.push_back("callback"); });
    h.Step(5);
    quiet.Kill();
    // The callback was due at frame 30 and 65 have now passed.
    h.Step(60);
    EXPECT_TRUE(order.empty()) << "a kill without completing makes no more calls";
}

TEST_F(SequenceTest, LoopsRestartOrYoyoTheWholeTimeLine) {
    // Builds a line that goes from 0 to 1 in half a second, makes a callback, then goes from 1 to
    // 3 in another half. The counter is passed by pointer so that the callback changes the
    // caller's variable, which must outlive the sequence.
    auto build = [&](int loops, LoopType type, std::shared_ptr<float> value, int* calls) {
        TweenSequence se = Tweens::Sequence();
        se.Append(Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1, 0.5f)
                      .SetEase(Ease::Linear))
            .AppendCallback([calls] { ++*calls; })
            .Append(Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 3, 0.5f)
                        .SetEase(Ease::Linear))
            .SetLoops(loops, type);
        return se;
    };
    auto restartValue = std::make_shared<float>(0);
    auto yoyoValue = std::make_shared<float>(0);
    int restartCalls = 0, yoyoCalls = 0;
    TweenSequence restart = build(2, LoopType::Restart, restartValue, &restartCalls);
    TweenSequence yoyo = build(2, LoopType::Yoyo, yoyoValue, &yoyoCalls);
    // A quarter second into the second play. Restarted, the value is half way from 0 to 1. Played
    // backwards, it is at 0.75 s on the line, half way between 1 and 3.
    h.Step(FrameAt(1.25));
    EXPECT_NEAR(*restartValue, 0.5f, 1e-4) << "the second play starts again from 0";
    EXPECT_NEAR(*yoyoValue, 2.0f, 1e-4) << "the second play runs back";
    EXPECT_EQ(restartCalls, 1);
    // Passes 1.5 s, where both sequences cross the callback again: the restarting one forwards,
    // the yoyo one backwards.
    h.Step(FrameAt(1.6) - FrameAt(1.25));
    EXPECT_EQ(restartCalls, 2) << "the callback runs once per play";
    EXPECT_EQ(yoyoCalls, 1) << "callbacks are not made on the way back";
    h.Step(FrameAt(2.0) - FrameAt(1.6));
    EXPECT_FALSE(restart.IsActive());
    EXPECT_FALSE(yoyo.IsActive());
    // An even number of yoyo plays finishes at the beginning, so this pair ends at opposite ends
    // of the same line.
    EXPECT_EQ(*restartValue, 3.0f);
    EXPECT_EQ(*yoyoValue, 0.0f);
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheirSequenceOnly) {
    GameObject* go = GameObject::Create("icon");
    Tween move = Tweens::Move(go->transform(), {1, 0, 0}, 0.5f);
    TweenSequence se = Tweens::Sequence();
    se.Append(move);
    // Once appended, a tween belongs to its sequence. Killing it directly is refused with a
    // warning, and the move still reaches its target.
    move.Kill();
    EXPECT_TRUE(h.log().Contains("plays inside a sequence", LogLevel::Warning));
    EXPECT_TRUE(move.IsActive());
    h.Step(FrameAt(0.5));
    EXPECT_EQ(go->transform()->position().x, 1.0f);
    EXPECT_FALSE(move.IsActive());

    Tween old = Tweens::Move(go->transform(), {2, 0, 0}, 0.5f);
    // This single step lets the tween start playing by itself, which is what makes the sequence
    // refuse it next.
    h.Step();
    TweenSequence late = Tweens::Sequence();
    late.Append(old);
    EXPECT_TRUE(h.log().Contains("add tweens the frame you make them", LogLevel::Warning));
    // The refused tween adds no length to the sequence.
    EXPECT_EQ(late.Duration(), 0.0f);
    EXPECT_TRUE(old.IsActive()) << "a refused tween keeps playing on its own";
}

TEST_F(SequenceTest, SequenceEndsQuietlyWhenATargetGoesAway) {
    GameObject* icon = GameObject::Create("icon");
    int calls = 0;
    TweenSequence se = Tweens::Sequence();
    // The calls come after the move on the line, so they would be reached if the sequence merely
    // skipped the destroyed target. A count of 0 shows that the whole sequence stops, completion
    // included.
    se.Append(Tweens::Move(icon->transform(), {1, 0, 0}, 0.8f))
        .AppendCallback([&] { ++calls; })
        .OnComplete([&] { ++calls; });
    h.Step(10);
    Destroy(icon);
    h.Step(FrameAt(1.0));
    EXPECT_FALSE(se.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesComplete) {
    // The weights 1 and 10 make a total of 11 mean that each callback ran exactly once; a repeat
    // would give 12 or 21.
    int calls = 0;
    TweenSequence empty = Tweens::Sequence();
    empty.OnComplete([&] { ++calls; });
    TweenSequence onlyCall = Tweens::Sequence();
    onlyCall.AppendCallback([&] { calls += 10; });
    // Neither sequence has any length, so a single step is enough to finish both.
    h.Step();
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(onlyCall.IsActive());
}

}  // namespace
