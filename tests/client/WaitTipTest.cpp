// The busy overlay on the virtual clock: hidden until the first Show, visible only after one second of real
// time (whatever the time scale), every Show with its own delay, one Hide ending them all, the alpha back
// to 0 whenever the overlay goes inactive, and a game without an overlay logging once.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/services/WaitTip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

using UI::WaitTip;

// Every test starts with one registered overlay, drives it through the static Show and Hide, and
// reads back whether the object is active and how opaque its canvas group is. Both are needed,
// because during the delay the overlay is active yet fully transparent. The largest test plays
// tables of timed calls against the real-time clock; the others cover deactivation from outside, a
// missing overlay and a second one.
class WaitTipTest : public ClientTest {
protected:
    WaitTipTest() {
        engine::GameObject* go = engine::GameObject::Create("WaitTip");
        // Kept inactive while it is put together, so that WaitTip starts only once its CanvasGroup
        // is set.
        go->SetActive(false);
        group = go->AddComponent<engine::CanvasGroup>();
        group->alpha = 1;  // as a screen resource may leave it
        go->AddComponent<WaitTip>()->CanvasGroup = group;
        go->SetActive(true);  // created: registers and hides itself
        overlay = go;
    }
    // The last script of the table test leaves the time scale at 0, and this is what sets it back.
    ~WaitTipTest() override { engine::Time::SetTimeScale(1); }

    bool Active() const { return overlay->activeSelf(); }
    float Alpha() const { return group->alpha; }

    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::CanvasGroup> group;
};

// The fixture left the alpha at 1, so 0 here shows that the overlay cleared it by itself.
TEST_F(WaitTipTest, IsHiddenUntilTheFirstShow) {
    EXPECT_EQ(WaitTip::Ins(), overlay->GetComponent<WaitTip>());
    EXPECT_FALSE(Active());
    EXPECT_EQ(Alpha(), 0);
}

// A script of calls at real seconds, and what the overlay shows at later moments.
struct Call {
    // Seconds since the script began. Entries must be in ascending order, because the player only
    // moves forward through the list.
    double at;
    void (*call)();
};
// Looks must ascend too: the clock cannot go back, so an earlier moment would be checked at the
// current time.
struct Look {
    double at;
    bool active;
    float alpha;
};
struct Script {
    const char* what;
    float timeScale;
    std::vector<Call> calls;
    std::vector<Look> looks;
};

TEST_F(WaitTipTest, ShowsAfterOneSecondOfRealTimeAndHidesAtOnce) {
    const Script scripts[] = {
        {"Show: present at once, invisible for a second, then fading in over 0.1 s",
         1,
         {{0, WaitTip::Show}},
         {{0, true, 0}, {0.98, true, 0}, {1.2, true, 1}}},
        {"Show and Hide within a second: never visible",
         1,
         {{0, WaitTip::Show}, {0.5, WaitTip::Hide}},
         {{0.6, false, 0}, {1.5, false, 0}, {3, false, 0}}},
        {"a second Show half a second later: visible one second after the first",
         1,
         {{0, WaitTip::Show}, {0.5, WaitTip::Show}},
         {{0.9, true, 0}, {1.2, true, 1}, {1.6, true, 1}, {2, true, 1}}},
        {"Hide without Show leaves it hidden", 1, {{0, WaitTip::Hide}}, {{0, false, 0}, {2, false, 0}}},
        {"after a Hide the next Show again waits a second",
         1,
         {{0, WaitTip::Show}, {1.5, WaitTip::Hide}, {2, WaitTip::Show}},
         {{1.4, true, 1}, {1.6, false, 0}, {2.9, true, 0}, {3.2, true, 1}}},
        {"real time: a time scale of 0 does not hold it back",
         0,
         {{0, WaitTip::Show}},
         {{0.9, true, 0}, {1.2, true, 1}}},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.what);
        // The scripts share one overlay, and some end with it visible; this gives the next one a
        // hidden start.
        WaitTip::Hide();
        engine::Time::SetTimeScale(s.timeScale);
        const double start = engine::Time::realtimeAsDouble();
        size_t nextCall = 0;
        for (const Look& look : s.looks) {
            // Due calls are made before each frame, so a call at 0.5 s takes effect in the frame
            // that follows. The 1e-6 absorbs rounding in the summed frame times.
            while (engine::Time::realtimeAsDouble() - start < look.at - 1e-6) {
                while (nextCall < s.calls.size() &&
                       s.calls[nextCall].at <= engine::Time::realtimeAsDouble() - start + 1e-6)
                    s.calls[nextCall++].call();
                h.Step();
            }
            // Makes the calls due at the very moment of the look, with no frame in between. For a
            // look at 0 the loop above never runs, so this is what calls Show and proves that the
            // overlay is active at once.
            while (nextCall < s.calls.size() && s.calls[nextCall].at <= look.at + 1e-6)
                s.calls[nextCall++].call();
            SCOPED_TRACE(look.at);
            EXPECT_EQ(Active(), look.active);
            // Exact values work because no look falls inside the fade: after a Show at 0 it lasts
            // from 1 to 1.1 s, and the next look is at 1.2.
            EXPECT_FLOAT_EQ(Alpha(), look.alpha);
        }
    }
}

// Deactivation is tried first on a visible overlay, then during the delay. In the second case
// reactivating must not resume the old Show, which would have been visible well within the 2 s.
TEST_F(WaitTipTest, GoingInactiveOtherwiseAlsoEndsTheDelayAndClearsTheAlpha) {
    WaitTip::Show();
    h.RunFor(1.5);
    ASSERT_EQ(Alpha(), 1);
    overlay->SetActive(false);
    EXPECT_EQ(Alpha(), 0);
    WaitTip::Show();
    overlay->SetActive(false);
    overlay->SetActive(true);
    h.RunFor(2);
    EXPECT_EQ(Alpha(), 0) << "the delay went with the deactivation";
}

TEST_F(WaitTipTest, WithoutAnOverlayShowAndHideLogOnceAndDoNothing) {
    engine::Destroy(overlay.Get());
    h.Step();
    ASSERT_EQ(WaitTip::Ins(), nullptr);
    // Drops earlier messages, so the count covers just the six calls below, which must share one
    // warning.
    h.log().Clear();
    for (int i = 0; i < 3; ++i) {
        WaitTip::Show();
        WaitTip::Hide();
    }
    h.RunFor(2);
    EXPECT_EQ(h.log().Count("WaitTip.", engine::LogLevel::Warning), 1) << h.log().Dump();
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

// The copy is given no CanvasGroup, so its whole life must work without one. Its end must not
// clear the registration, or the Show below would not reach the first overlay.
TEST_F(WaitTipTest, ACopyOfTheOverlayLeavesTheRunsOverlayRegistered) {
    engine::GameObject* copy = engine::GameObject::Create("WaitTip copy");
    copy->AddComponent<WaitTip>();
    engine::Destroy(copy);
    h.Step();
    EXPECT_EQ(WaitTip::Ins(), overlay->GetComponent<WaitTip>());
    WaitTip::Show();
    h.RunFor(1.2);
    EXPECT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace clienttest
