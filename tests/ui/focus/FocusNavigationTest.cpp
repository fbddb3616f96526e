// Arrow moves and key targets: the neighbour search (three in a row, the cone, explicit, disabled, multi
// and excluded neighbours), the press item's repeat counts, and Back, shields, Menu and Home.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"

#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/DisableOnFocusable.h"
#include "ui/focus/EnableOnFocusable.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputItem.h"
#include "ui/focus/FocusItemMulti.h"
#include "ui/focus/FocusItemPress.h"
#include "ui/focus/FocusItemWithExcept.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusShieldCancelItem.h"
#include "ui/focus/IAnswersBackKey.h"

namespace focustest {
namespace {

// Sets up items at known canvas positions, presses keys through the input device and checks which
// item ends up focused or which button's counter rose. Arrow tests go through MoveFrom, where y
// grows upwards, so Up leads to larger y. The press tests hold OK over stretches of virtual time.
// The Back, Menu and Home tests need no focus on the target, since those keys go to the last
// enabled target component. All of them share one root, made once the base fixture has switched
// the navigation on.
struct Navigation : FocusFixture {
    FocusRoot* root = Root("Screen");

    /// Focuses `from`, presses `key` and gives what holds the focus then.
    FocusItem* MoveFrom(FocusItem* from, int key) {
        // Sets the start explicitly, so a table row does not depend on where the previous one
        // ended.
        M()->Focus(from);
        Press(key);
        return Current();
    }
};

TEST_F(Navigation, TheNeighbourSearchTakesTheBestCandidateInsideTheCone) {
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    FocusItem* b = Item("B", {400, 1000}, root->transform());
    FocusItem* c = Item("C", {600, 1000}, root->transform());
    const float r80 = 80 * 3.14159265f / 180;
    // Placed 300 pixels from (200, 1400) at 80 degrees, about (252, 1695). Seen from B that is
    // nearly straight up, seen from (200, 1400) it is too steep to count as right.
    FocusItem* steep =
        Item("Steep", {200 + 300 * std::cos(r80), 1400 + 300 * std::sin(r80)}, root->transform());
    FocusItem* lone = Item("Lone", {100, 300}, root->transform());
    Settle();
    struct Case {
        const char* name;
        FocusItem* from;
        int key;
        FocusItem* expected;
    };
    const Case cases[] = {
        {"right: the nearer of two aligned", a, kRight, b},
        {"right again", b, kRight, c},
        {"left from the far end", c, kLeft, b},
        {"right from the end: nothing ahead but steep ones", c, kRight, c},
        {"up from B: A and C lie sideways, the steep one above", b, kUp, steep},
        {"down from the lone one: nothing below", lone, kDown, lone},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(MoveFrom(k.from, k.key), k.expected);
    }
    // A candidate at 80 degrees (cosine 0.17) is outside the default cone of 0.2.
    FocusItem* origin = Item("Origin", {200, 1400}, root->transform());
    Settle();
    // From (200, 1400), B lies at (+200, -400), a cosine of about 0.45, and C at about 0.71. Both
    // are inside the cone and would take the move, so they are switched off to leave only the
    // steep candidate.
    b->SetIsActive(false);
    c->SetIsActive(false);
    lone->SetIsActive(false);
    EXPECT_EQ(MoveFrom(origin, kRight), origin) << "the steep one is not to the right";
}

TEST_F(Navigation, ExplicitDisabledMultiAndExcludedNeighbours) {
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    FocusItem* b = Item("B", {400, 1000}, root->transform());
    FocusItem* far = Item("Far", {800, 1000}, root->transform());
    auto* multi = Item<FocusItemMulti>("Multi", {200, 600}, root->transform());
    auto* except = Item<FocusItemWithExcept>("Except", {400, 1400}, root->transform());
    Settle();

    // Far is at x 800 and B at x 400, so a plain search would stop at B.
    a->Right = Ref<FocusItem>(far);
    EXPECT_EQ(MoveFrom(a, kRight), far) << "the explicit neighbour over the nearer one";
    far->SetIsActive(false);
    EXPECT_EQ(MoveFrom(a, kRight), b) << "an inactive explicit neighbour: the search decides";
    far->SetIsActive(true);
    a->DisableRight = true;
    // Right still names Far, which is active again, so only the flag can be holding the focus on
    // A.
    EXPECT_EQ(MoveFrom(a, kRight), a) << "the disable flag blocks even an explicit neighbour";
    a->DisableRight = false;

    // List order is the priority here: A is tried before Far, and position plays no part while an
    // entry is active.
    multi->Rights = {Ref<FocusItem>(a), Ref<FocusItem>(far)};
    a->SetIsActive(false);
    EXPECT_EQ(MoveFrom(multi, kRight), far) << "the first active entry, not the better placed";
    far->SetIsActive(false);
    // From (200, 600), B has a cosine of about 0.45 and Except about 0.24. Both are inside the
    // cone, and the nearer, better aligned B wins.
    EXPECT_EQ(MoveFrom(multi, kRight), b) << "every entry inactive: the search decides";
    // A and Far come back as candidates for the downward search that follows.
    a->SetIsActive(true);
    far->SetIsActive(true);

    except->DownExcept = {Ref<FocusItem>(b)};
    // B is straight below and would win unhindered. Of the rest, A is about 447 pixels away and
    // Multi about 825; A wins although Multi is closer to the vertical, so distance counts as well
    // as angle.
    EXPECT_EQ(MoveFrom(except, kDown), a) << "down never lands on the excluded one";
    // The exclusion belongs to one item and one direction; B itself carries none.
    EXPECT_EQ(MoveFrom(b, kUp), except) << "but up from it may reach the excluding item";
}

struct PressCase {
    const char* name;
    double holdSeconds;
    int clicks;
};

TEST_F(Navigation, APressItemClicksOnceForATapAndRepeatsWhileHeld) {
    // The tap ends before 0.3 s, so its one click comes from the release. The hold clicks at 0.3 s
    // and then 0.7 s x 15 = 10.5 allows ten more, 11 in all; the release after a repeat adds none.
    const PressCase cases[] = {{"a tap", 0.1, 1}, {"a second's hold: at 0.3 s, then 15 a second", 1.0, 11}};
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        auto* press = Item<FocusItemPress>("Plus", {540, 1000}, root->transform(), &clicks);
        Settle();
        M()->Focus(press);
        Down(kOk);
        h.RunFor(c.holdSeconds);
        Up(kOk);
        h.Step();
        // Runs on after the release, so a repeat that had not stopped would show in the count.
        h.RunFor(1);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_TRUE(press->FirstFocus);
        Destroy(press->gameObject());
        // Lets the OK gate run out and the destroyed item leave before the next case.
        h.RunFor(0.5);
    }
}

TEST_F(Navigation, ThePressRepeatRunsOnTheGameClock) {
    int clicks = 0;
    auto* press = Item<FocusItemPress>("Plus", {540, 1000}, root->transform(), &clicks);
    Settle();
    M()->Focus(press);
    Time::SetTimeScale(0);
    Down(kOk);
    // One second is well past the 0.3 s delay on the unscaled clock, so a repeat timed on that
    // clock would have clicked.
    h.RunFor(1);
    EXPECT_EQ(clicks, 0) << "paused: no repeat";
    Up(kOk);
    h.Step();
    EXPECT_EQ(clicks, 1) << "the release clicks once";
    // The scale is set through a static call, so it is put back and not left at 0 for later code.
    Time::SetTimeScale(1);
}

TEST_F(Navigation, MovingAwayStopsTheRepeatAndAQuickSecondReleaseStillEndsIt) {
    int clicks = 0;
    auto* press = Item<FocusItemPress>("Plus", {200, 1000}, root->transform(), &clicks);
    FocusItem* other = Item("Other", {400, 1000}, root->transform());
    Settle();
    M()->Focus(press);
    Down(kOk);
    h.RunFor(0.5);
    const int before = clicks;
    // After 0.5 s about 0.3 + n/15 s gives three or four clicks depending on frame rounding, hence
    // a lower bound and not an exact count.
    EXPECT_GE(before, 3);
    M()->Focus(other);
    h.RunFor(1);
    EXPECT_EQ(clicks, before) << "the repeat stops when the focus leaves";
    // The key is still down from before the focus moved; it has to come up before the next press
    // can be a new one.
    Up(kOk);
    h.Step();

    // Two presses in quick succession: the second release is inside the plain click's gate, but the
    // press item sees it, so its repeat does not run on after the key is up.
    M()->Focus(press);
    // Waits until the gate is open, so the next release is accepted and starts a new 0.3 s gate.
    h.RunFor(0.5);
    Press(kOk);
    clicks = 0;
    Down(kOk);
    h.Step();
    Up(kOk);
    h.Step();
    // The second release came only frames after the accepted one. Had the press item missed it,
    // this second would count as a hold and add about eleven clicks.
    h.RunFor(1);
    EXPECT_EQ(clicks, 1);
}

// A back button that claims to handle Escape itself. It does nothing on Escape and only counts
// pointer clicks, so the count shows exactly what the focus path did.
struct Quitter : Behaviour, IPointerClickHandler, IAnswersBackKey {
    // Points at the test's own counter and must be set before the first click, which dereferences
    // it unchecked.
    int* clicks = nullptr;
    void OnPointerClick(PointerEventData&) override { ++*clicks; }
    bool AnswersEscape() const override { return true; }
};

TEST_F(Navigation, BackGoesToTheLastCancelItemAndShieldsKeepItOnTheTopScreen) {
    int lowClicks = 0, topClicks = 0;
    FocusItem* low = Item("Low", {200, 1000}, root->transform(), &lowClicks);
    low->gameObject()->AddComponent<FocusCancelItem>();
    FocusRoot* popup = Root("Popup", 1);
    FocusItem* close = Item("Close", {400, 1000}, popup->transform(), &topClicks);
    auto* topCancel = close->gameObject()->AddComponent<FocusCancelItem>();
    Settle();
    Press(kBack);
    EXPECT_EQ(topClicks, 1) << "the last enabled";
    topCancel->SetEnabled(false);
    Press(kBack);
    EXPECT_EQ(lowClicks, 1) << "then the one before";
    EXPECT_EQ(topClicks, 1);

    Node("Shield", {0, 0}, {10, 10}, popup->transform())->AddComponent<FocusShieldCancelItem>();
    // The popup's own cancel item is disabled at this point, so Back has no target on the top
    // screen and is dropped; Low's item is still enabled but must not receive it.
    Press(kBack);
    EXPECT_EQ(lowClicks, 1) << "a shield: the lower screen's item is not the top screen's";
    topCancel->SetEnabled(true);
    h.Step(3);
    Press(kBack);
    EXPECT_EQ(topClicks, 2) << "the top screen's own cancel item works under a shield";

    // Each key is pressed and released by itself, so the count goes from 2 to 5. The presses
    // follow within a few frames, as Back has no gate like OK's.
    for (int key : {331, 341, 19}) {
        Press(key);
    }
    EXPECT_EQ(topClicks, 5) << "game-pad B, Start and Pause are Back too";
    Down(27);
    Down(331);
    h.Step();
    Up(27);
    Up(331);
    h.Step();
    EXPECT_EQ(topClicks, 6) << "two Back keys released together: one Back";
}

TEST_F(Navigation, ABackButtonThatAnswersEscapeItselfIsNotClickedAgain) {
    int clicks = 0;
    GameObject* back = Node("BackButton", {200, 1000}, {100, 100}, root->transform());
    back->AddComponent<Quitter>()->clicks = &clicks;
    // There is no focus item on this element; the cancel item alone is enough for Back to find it.
    back->AddComponent<FocusCancelItem>();
    Settle();
    Press(kBack);
    EXPECT_EQ(clicks, 0) << "Escape: the button acts by itself";
    Press(331);
    EXPECT_EQ(clicks, 1) << "game-pad B: only the focus path acts";
}

TEST_F(Navigation, MenuAndHomeGoToTheirLastEnabledTarget) {
    int menuA = 0, menuB = 0;
    FocusItem* a = Item("A", {200, 1000}, root->transform(), &menuA);
    FocusItem* b = Item("B", {400, 1000}, root->transform(), &menuB);
    a->gameObject()->AddComponent<FocusMenuItem>();
    auto* menuOnB = b->gameObject()->AddComponent<FocusMenuItem>();
    // B carries both a menu and a home target and one counter: two Menu presses bring it to 2, and
    // Home brings it to 3 even though its menu target is disabled by then.
    b->gameObject()->AddComponent<FocusHomeItem>();
    Settle();
    Press(kMenu);
    EXPECT_EQ(menuB, 1);
    Press(305);  // right Control is Menu too
    EXPECT_EQ(menuB, 2);
    menuOnB->SetEnabled(false);
    Press(kMenu);
    EXPECT_EQ(menuA, 1);
    Press(kHome);
    EXPECT_EQ(menuB, 3) << "Home clicks the home target's element";
}

TEST_F(Navigation, AHeldArrowMovesOnceAtItsRelease) {
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    FocusItem* b = Item("B", {400, 1000}, root->transform());
    // C would catch a second move: an arrow acting on both press and release, or repeating while
    // held, would end there and not on B.
    Item("C", {600, 1000}, root->transform());
    Settle();
    M()->Focus(a);
    Down(kRight);
    h.RunFor(1);
    EXPECT_EQ(Current(), a) << "nothing while held";
    Up(kRight);
    h.Step();
    EXPECT_EQ(Current(), b);
}

TEST_F(Navigation, ATextFieldUnderTheFocusChangesOnlyWhileEdited) {
    Image* image = ImageAt("Name", {540, 1000}, {300, 100}, root->transform());
    auto* field = image->gameObject()->AddComponent<InputField>();
    field->SetText("Ann");
    auto* item = image->gameObject()->AddComponent<FocusInputItem>();
    // Checked before any frame has run, so the field is found as soon as the component is added.
    EXPECT_EQ(item->inputItem.Get(), field) << "its own field";
    Settle();
    ASSERT_EQ(Current(), item);
    EXPECT_EQ(item->strInput, "Ann");
    field->SetText("Bob");
    // The undo happens in the frame step: the field is set back to strInput, the last text the
    // item accepted.
    h.Step();
    EXPECT_EQ(field->text, "Ann") << "changed without editing: undone";
    field->ActivateInputField();
    field->SetText("Cleo");
    h.Step();
    EXPECT_EQ(item->strInput, "Cleo") << "edited: kept";
    field->DeactivateInputField();
    // With the focus still here and editing over, Dan would be undone just as Bob was.
    M()->Focus(nullptr);
    field->SetText("Dan");
    h.Step();
    EXPECT_EQ(field->text, "Dan") << "left alone once the focus has gone";
}

// A plain TEST, because both switch states are needed in one run; each pass builds its own fixture
// and destroys it before the next.
TEST(FocusSwitches, ShowOrHideByWhetherTheNavigationIsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        struct Fixture : FocusFixture {
            explicit Fixture(bool on) : FocusFixture(on) {}
            // The fixture is a googletest class whose TestBody is pure virtual, so it needs a body
            // before it can be made by hand.
            void TestBody() override {}
        } f(on);
        GameObject* onlyOn = f.Node("OnlyOn", {0, 0}, {10, 10});
        onlyOn->AddComponent<EnableOnFocusable>();
        GameObject* onlyOff = f.Node("OnlyOff", {0, 0}, {10, 10});
        onlyOff->AddComponent<DisableOnFocusable>();
        // Read without a step: the components set their objects' active state as soon as they are
        // added.
        EXPECT_EQ(onlyOn->activeSelf(), on);
        EXPECT_EQ(onlyOff->activeSelf(), !on);
    }
}

}  // namespace
}  // namespace focustest
