// The focus manager on the virtual clock: off by default, the registration wait and the late choice,
// priority and layers, the choice steps, the preferred-focus memory across a rebuilt screen, the key
// handlers' gates and the switch-on done twice.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/widgets/UIGreyOut.h"

namespace focustest {
namespace {

// Drives the focus manager frame by frame with real roots, items and key presses, then reads the
// result from CurrentFocusItem, Containers and canUpdate. A test builds a root, puts items under
// it and usually calls Settle, because an item registers in its second frame and the choice falls
// in the third. OnUpdateList asks for a new choice, which needs one more frame to show. The
// fixture has already switched the navigation on and run 0.5 s, so a test's first OK release is
// outside the 0.3 s gate.
struct Manager : FocusFixture {};

// Leaves out the SetEnable call, so a manager appears here only through the first focus component.
struct ManagerOff : FocusFixture {
    ManagerOff() : FocusFixture(false) {}
};

TEST_F(ManagerOff, NothingIsFocusedAndKeysDoNothingThoughTheManagerExists) {
    int clicks = 0;
    FocusRoot* root = Root("Screen");
    FocusItem* a = Item("A", {200, 1000}, root->transform(), &clicks);
    Item("B", {400, 1000}, root->transform());
    Settle();
    EXPECT_NE(h.Find("FocusManager(AUTO)"), nullptr) << "made by the first focus component";
    EXPECT_TRUE(M()->Containers.empty());
    // B lies to the right of A, so the right arrow would have somewhere to go if the keys were
    // heard.
    for (int key : {kRight, kOk, kBack}) Press(key);
    // Waits out the OK gate before the second press, so zero clicks cannot be put down to a
    // dropped release.
    h.RunFor(0.5);
    Press(kOk);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(a->FirstFocus);
}

// Steps one frame at a time, because Settle would run past the states between registration and
// choice.
TEST_F(Manager, AnItemRegistersInItsSecondFrameAndTakesTheFocusInTheThirdFramesLateStep) {
    FocusRoot* root = Root("Screen");
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    h.Step();
    EXPECT_TRUE(M()->Containers.empty()) << "frame 1: still waiting";
    EXPECT_FALSE(M()->canUpdate) << "held back while it registers";
    h.Step();
    ASSERT_EQ(M()->Containers.size(), 1u) << "frame 2: registered";
    EXPECT_EQ(M()->Containers[0].Root.Get(), root);
    EXPECT_TRUE(M()->canUpdate);
    // Registration and choice are a frame apart: the container exists and updates are allowed, yet
    // nothing holds the focus.
    EXPECT_EQ(Current(), nullptr);
    h.Step();
    EXPECT_EQ(Current(), a) << "frame 3's late step chooses";
    EXPECT_FALSE(a->UseLerpEffect) << "an automatic choice makes the finger jump";
}

TEST_F(Manager, AnItemDisabledDuringItsWaitGivesTheChoiceBack) {
    FocusRoot* root = Root("Screen");
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    Settle();
    ASSERT_EQ(Current(), a);
    FocusItem* late = Item("Late", {400, 1000}, root->transform());
    // Read without a step in between: adding an item blocks the choice at once, not from its first
    // frame.
    EXPECT_FALSE(M()->canUpdate);
    late->SetEnabled(false);
    EXPECT_TRUE(M()->canUpdate) << "the registration that will not come does not hold the choice";
    // Late is already disabled, so switching A off leaves no item at all and the refresh has to
    // end with a null focus and no container.
    a->gameObject()->SetActive(false);
    Settle();
    EXPECT_EQ(Current(), nullptr) << "the refresh after A left ran";
    EXPECT_TRUE(M()->Containers.empty());
}

TEST_F(Manager, TheTopRootByPriorityAndLayerOwnsTheAutomaticChoice) {
    struct Case {
        const char* name;
        int levelFirst, layerFirst, levelSecond, layerSecond;
        // Which items the choice may pick from: the first screen's, the second's, or both (layers merged).
        bool firstCounts, secondCounts;
    };
    // For example, the last row gives First level 0 and Second level 1, both on layer 5: the
    // higher level wins and only B is a candidate. With both at level 0, as in the row before, A
    // and B are both candidates.
    const Case cases[] = {
        {"equal levels: the later one", 2, 0, 2, 0, false, true},
        {"higher level first", 3, 0, 2, 0, true, false},
        {"higher level second", 2, 0, 3, 0, false, true},
        {"layer 5 at level 0 merges every layer-5 root", 0, 5, 0, 5, true, true},
        {"layer 5 at level 1 counts alone", 0, 5, 1, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusRoot* first = Root("First", c.levelFirst, c.layerFirst);
        FocusRoot* second = Root("Second", c.levelSecond, c.layerSecond);
        FocusItem* a = Item("A", {200, 1000}, first->transform());
        // A settles before B is made, so the second root's items always register last; the
        // equal-levels row depends on that order.
        Settle();
        FocusItem* b = Item("B", {400, 1000}, second->transform());
        Settle();
        // Asks for the candidate list, not the focused item, since one focused item could not show
        // that two roots were merged.
        std::optional<FocusList> candidates = M()->LastFocusItems();
        ASSERT_TRUE(candidates.has_value());
        auto has = [&](FocusItem* i) {
            return std::any_of(candidates->begin(), candidates->end(),
                               [&](const auto& r) { return r.Get() == i; });
        };
        EXPECT_EQ(has(a), c.firstCounts);
        EXPECT_EQ(has(b), c.secondCounts);
        // Both roots go before the next row; a container left over would compete with that row's
        // roots.
        Destroy(first->gameObject());
        Destroy(second->gameObject());
        Settle();
        EXPECT_EQ(Current(), nullptr) << "every container purged away";
    }
}

TEST_F(Manager, TheChoiceTakesForcedThenCurrentThenPreferredThenFirst) {
    FocusRoot* root = Root("Screen");
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    FocusItem* b = Item("B", {400, 1000}, root->transform());
    FocusItem* c = Item("C", {600, 1000}, root->transform());
    Settle();
    EXPECT_EQ(Current(), a) << "the first candidate";
    Press(kRight);
    ASSERT_EQ(Current(), b);
    M()->OnUpdateList();
    h.Step();
    EXPECT_EQ(Current(), b) << "the current item stays";
    c->ForceFirstFocus = true;
    M()->OnUpdateList();
    h.Step();
    EXPECT_EQ(Current(), c) << "a forced item takes it even from the current one";
    // C keeps its ForceFirstFocus flag, so only its being inactive can make the choice pass it
    // over.
    c->SetIsActive(false);
    a->FirstFocus = false;
    b->FirstFocus = true;
    // Clears the current item, which would otherwise win before the preferred one is looked at. B
    // is second in the list, so landing on it shows that FirstFocus beats mere order.
    M()->Focus(nullptr);
    M()->OnUpdateList();
    h.Step();
    EXPECT_EQ(Current(), b) << "an inactive forced item is passed over; the preferred one wins";
}

TEST_F(Manager, ATracedPreferredFocusComesBackOnARebuiltScreen) {
    auto build = [&](FocusItem** picked) {
        FocusRoot* root = Root("Shop");
        Transform* list = Node("List", {540, 960}, {1080, 400}, root->transform())->transform();
        for (int i = 0; i < 3; ++i) {
            FocusItem* item = Item("Cell" + std::to_string(i), {200.0f + 200 * i, 1000}, list);
            // Every cell is traced, so the memory has to tell them apart by key.
            item->TraceFirstFocus = true;
            if (i == 2) *picked = item;
        }
        return root;
    };
    FocusItem* third = nullptr;
    FocusRoot* root = build(&third);
    Settle();
    Press(kRight);
    Press(kRight);
    ASSERT_EQ(Current(), third);
    Press(kOk);
    // The key joins the names of the root, grandparent, parent and item: Shop + Shop + List +
    // Cell2.
    EXPECT_TRUE(M()->ContainsFirstFocus("ShopShopListCell2"));
    Destroy(root->gameObject());
    Settle();
    // The new elements carry the same names and so give the same key. Without the memory the
    // choice would fall on Cell0, the first candidate.
    build(&third);
    Settle();
    EXPECT_EQ(Current(), third) << "the key outlived the element";
    Press(kLeft);
    EXPECT_FALSE(M()->ContainsFirstFocus("ShopShopListCell2")) << "leaving with an arrow forgets it";
}

TEST_F(Manager, ItemsWithoutARootShareTheImplicitOneAndTheirKeysSkipMissingNames) {
    FocusItem* loose = Item("Loose", {200, 1000}, nullptr);
    Settle();
    EXPECT_EQ(Current(), loose);
    // The parent here is the canvas, so the key is just Canvas + Loose; absent parts add nothing,
    // not even a separator.
    EXPECT_EQ(loose->EncodeString(), "CanvasLoose") << "no root, no grandparent";
    ASSERT_TRUE(M()->CurrentFocusItems().has_value());
    EXPECT_EQ(M()->CurrentFocusItems()->size(), 1u);
}

TEST_F(Manager, IsActiveFollowsTheImageTheGroupAndTheSwitch) {
    struct Case {
        const char* name;
        std::function<void(FocusItem&, Image&, Transform& parent)> change;
        bool active;
    };
    // The two group rows differ on purpose: a transparent CanvasGroup on the item's own object
    // makes it inactive, one on its parent does not.
    const Case cases[] = {
        {"as made", [](FocusItem&, Image&, Transform&) {}, true},
        {"not a raycast target", [](FocusItem&, Image& i, Transform&) { i.raycastTarget = false; }, false},
        {"greyed out",
         [](FocusItem&, Image& i, Transform&) { TesselUI::UIGreyOut::SetGreyMaterail(&i, true); }, false},
        {"transparent", [](FocusItem&, Image& i, Transform&) { i.color.a = 0; }, false},
        {"transparent, alpha ignored",
         [](FocusItem& f, Image& i, Transform&) {
             i.color.a = 0;
             f.IgnoreAlpha = true;
         },
         true},
        {"own group transparent",
         [](FocusItem&, Image& i, Transform&) { i.gameObject()->AddComponent<CanvasGroup>()->alpha = 0; },
         false},
        {"parent's group transparent",
         [](FocusItem&, Image&, Transform& p) { p.gameObject()->AddComponent<CanvasGroup>()->alpha = 0; },
         true},
        {"switched off", [](FocusItem& f, Image&, Transform&) { f.SetIsActive(false); }, false},
        {"component disabled", [](FocusItem& f, Image&, Transform&) { f.SetEnabled(false); }, false},
    };
    TesselUI::UIGreyOut::Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Node("Panel", {540, 960}, {1080, 600})->transform();
        FocusItem* item = Item("Button", {540, 960}, parent);
        c.change(*item, *item->GetComponent<Image>(), *parent);
        // No frame has run since the item was made, so IsActive must answer from the present
        // state, without registration.
        EXPECT_EQ(item->IsActive(), c.active);
        Destroy(parent->gameObject());
        h.Step();
    }
}

TEST_F(Manager, FocusDelayedWaitsFourFramesAndKeepsToTheCurrentRoot) {
    FocusRoot* mine = Root("Mine");
    FocusRoot* other = Root("Other");
    FocusItem* a = Item("A", {200, 1000}, mine->transform());
    FocusItem* b = Item("B", {400, 1000}, mine->transform());
    FocusItem* stranger = Item("Stranger", {600, 1000}, other->transform());
    Settle();
    // Other is the later of two equal roots and would own the automatic choice, so the focus is
    // first put on Mine.
    M()->Focus(a);
    M()->FocusDelayed(stranger);
    // Five frames outlast the four-frame wait, so A still holding the focus means Stranger was
    // refused, not merely late.
    h.Step(5);
    EXPECT_EQ(Current(), a) << "another root's item does not take it";
    M()->FocusDelayed(b);
    h.Step(3);
    EXPECT_EQ(Current(), a) << "not before the fourth frame";
    h.Step();
    EXPECT_EQ(Current(), b);
}

TEST_F(Manager, SwitchingOnTwiceMakesOneKeyActOnce) {
    int clicks = 0;
    FocusRoot* root = Root("Screen");
    Item("A", {200, 1000}, root->transform(), &clicks);
    Settle();
    // The fixture switched the manager on once already; if switching off left the key handlers in
    // place, one OK would count two clicks.
    M()->SetEnable(false);
    M()->SetEnable(true);
    Press(kOk);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Manager, OkReleasesArePassedAtMostOnceInThreeTenthsOfASecond) {
    int clicks = 0;
    FocusRoot* root = Root("Screen");
    FocusItem* a = Item("A", {200, 1000}, root->transform(), &clicks);
    Settle();
    ASSERT_EQ(Current(), a);
    Press(kOk);
    // The next release comes 0.2 s and a few frames after the accepted one, still short of 0.3 s.
    h.RunFor(0.2);
    Press(kOk);
    EXPECT_EQ(clicks, 1) << "the second release came within the gate";
    // Long enough counted from the dropped release too, so the last click does not depend on
    // whether a dropped release restarts the gate.
    h.RunFor(0.3);
    Press(kOk);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace focustest
