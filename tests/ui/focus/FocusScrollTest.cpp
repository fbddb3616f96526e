// Scroll-view focus and the finger: a focused row is scrolled into view by the least move (edge rows, a row
// taller than the window, rows inside a fix container), the approach stops where it is when the focus
// leaves, a grid cell asks twice for its scroll, and the finger jumps after an automatic choice and glides
// after an arrow move on the unscaled clock, also while the game is paused.

#include <gtest/gtest.h>

#include <any>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Camera.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusGridCellItem.h"
#include "ui/focus/FocusScrollViewButton.h"
#include "ui/focus/FocusScrollViewFix.h"
#include "ui/focus/FocusScrollViewItem.h"
#include "ui/widgets/SimpleScroller.h"

namespace focustest {
namespace {

// A vertical list: a 600 x 400 window whose content hangs from its top edge (both pivots at the top), rows
// 100 high hanging from their top edges, so a row's local y is its top edge.
struct ScrollList : FocusFixture {
    FocusRoot* root = Root("Screen");
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;

    ScrollList() {
        GameObject* v = Node("List", {540, 960}, {600, 400}, root->transform());
        Rt(v)->SetPivot({0.5f, 1});
        view = v->AddComponent<ScrollRect>();
        view->horizontal = false;
        view->vertical = true;
        content = Rt(Node("Content", {540, 960}, {600, 2000}, v->transform()));
        content->SetPivot({0.5f, 1});
        content->SetLocalPosition({0, 0, 0});
        view->content = Ref<RectTransform>(content);
    }

    /// A row whose top edge is at `top` (content coordinates, 0 the content's top) with a button in it.
    FocusScrollViewButton* Row(const std::string& name, float top, float height = 100,
                               Transform* parent = nullptr) {
        GameObject* row = Node(name, {540, 960}, {600, height}, parent ? parent : content);
        Rt(row)->SetPivot({0.5f, 1});
        row->transform()->SetLocalPosition({0, top, 0});
        row->AddComponent<FocusScrollViewItem>();
        auto* button = Item<FocusScrollViewButton>("Button", {540, 960}, row->transform());
        button->transform()->SetLocalPosition({0, -height / 2, 0});
        return button;
    }

    float ContentY() const { return content->localPosition().y; }
};

TEST_F(ScrollList, AFocusedRowIsScrolledIntoViewByTheLeastMove) {
    struct Case {
        const char* name;
        float top, height, contentY;
        float target;  // the content's y once the approach has arrived
    };
    const Case cases[] = {
        {"fully visible: no move", -100, 100, 0, 0},
        {"half hidden at the bottom: its bottom edge to the window's", -350, 100, 0, 50},
        {"cut off at the top: its top edge to the window's", -100, 100, 200, 100},
        {"taller than the window, both cut: the top edge wins", -100, 600, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content->SetLocalPosition({0, c.contentY, 0});
        FocusScrollViewButton* button = Row("Row", c.top, c.height);
        Settle();
        M()->Focus(button);
        FocusScrollViewItem* item = button->mItem.Get();
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->targetPos.y, c.target);
        EXPECT_TRUE(item->IsCanMove());
        h.RunFor(2);
        EXPECT_NEAR(ContentY(), c.target, 0.01f);
        M()->Focus(nullptr);
        EXPECT_FALSE(item->IsCanMove());
        Destroy(button->transform()->parent()->gameObject());
        h.Step();
    }
}

TEST_F(ScrollList, RowsInsideAFixContainerAreMeasuredFromItsTopLeftCorner) {
    GameObject* box = Node("Box", {540, 960}, {0, 0}, content);
    Rt(box)->SetPivot({0, 1});
    box->transform()->SetLocalPosition({20, -40, 0});
    box->AddComponent<FocusScrollViewFix>();
    FocusScrollViewButton* inside = Row("Inside", -100, 100, box->transform());
    FocusScrollViewButton* plain = Row("Plain", -100);
    Settle();
    FocusScrollViewItem* a = inside->mItem.Get();
    FocusScrollViewItem* b = plain->mItem.Get();
    ASSERT_NE(a->mViewFix.Get(), nullptr);
    EXPECT_FLOAT_EQ(a->LeftX(), b->LeftX() + 20);
    EXPECT_FLOAT_EQ(a->RightX(), b->RightX() + 20);
    EXPECT_FLOAT_EQ(a->TopY(), b->TopY() - 40);
    EXPECT_FLOAT_EQ(a->BottomY(), b->BottomY() - 40);
}

TEST_F(ScrollList, LosingTheFocusHalfWayLeavesTheContentWhereItIs) {
    FocusScrollViewButton* far = Row("Far", -900);
    Settle();
    M()->Focus(far);
    h.Step(5);
    const float halfWay = ContentY();
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 600);
    // The game clock drives the approach: 8 x the frame time of what is left, each frame.
    h.Step();
    EXPECT_NEAR(ContentY(), halfWay + (600 - halfWay) * 8.0f / 60, 0.05f);
    M()->Focus(nullptr);
    const float left = ContentY();
    h.RunFor(1);
    EXPECT_FLOAT_EQ(ContentY(), left);
}

TEST_F(ScrollList, TheButtonsOfRowsOfOneListArePreferredAndTheConeIsNarrower) {
    FocusScrollViewButton* first = Row("First", 0);
    FocusScrollViewButton* second = Row("Second", -100);
    // A plain item a little nearer, below and to the side (cosine 0.97): no row bonus.
    FocusItem* side = Item("Side", {0, 0}, content);
    side->transform()->SetLocalPosition({20, -120, 0});
    Settle();
    EXPECT_EQ(first->Get(FocusDirType::Down, &M()->Containers[0].Items), second);
    first->mItem = {};
    second->mItem = {};
    h.log().Clear();
    EXPECT_EQ(first->Get(FocusDirType::Down, &M()->Containers[0].Items), side) << "no rows, no bonus";
    EXPECT_TRUE(h.log().Contains("FocusScrollViewButton : Button ViewItem is NULL"));
}

// A grid list of 30 cells, each with a grid focus item.
struct GridFocus : FocusFixture {
    TesselUI::SimpleScroller* scroller = nullptr;

    GridFocus() {
        FocusRoot* root = Root("Screen");
        GameObject* go = Node("Grid", {540, 960}, {600, 400}, root->transform());
        go->SetActive(false);
        scroller = go->AddComponent<TesselUI::SimpleScroller>();
        GameObject* cell = Node("Cell", {540, 960}, {600, 100}, go->transform());
        cell->AddComponent<Image>();
        cell->AddComponent<FocusGridCellItem>();
        scroller->itemPrefab = Ref<RectTransform>(Rt(cell));
        go->SetActive(true);
        auto data = std::make_shared<TesselUI::IList>();
        for (int i = 0; i < 30; ++i) data->push_back(i);
        scroller->SetDatas(data);
        Settle();
        h.RunFor(0.5);  // the scroll the automatic choice asked for
    }
    FocusGridCellItem* CellShowing(int index) const {
        for (auto& c : scroller->visibleCells())
            if (auto* item = c->root->GetComponent<FocusGridCellItem>(); item && item->index == index)
                return item;
        return nullptr;
    }
};

TEST_F(GridFocus, ACellRefusedByARunningScrollAsksAgainAFrameLater) {
    FocusGridCellItem* second = CellShowing(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->scroller.Get(), scroller);
    M()->Focus(second);
    h.RunFor(0.5);
    ASSERT_FLOAT_EQ(scroller->scrollOffset(), 0) << "cell 2's start at the middle needs no scroll";

    // Down moves the focus in the frame the key comes up; a scroll that ends in that frame refuses the
    // first request, and the one a frame later is honoured.
    Down(kDown);
    h.Step();
    ASSERT_TRUE(scroller->SmoothScrollTo(0, 1.0f / 120));
    Up(kDown);
    h.Step();
    ASSERT_NE(Current(), second);
    EXPECT_EQ(static_cast<FocusGridCellItem*>(Current())->index, 3);
    EXPECT_FLOAT_EQ(scroller->scrollOffset(), 0) << "refused while the other ran";
    h.RunFor(1);
    EXPECT_NEAR(scroller->scrollOffset(), 100, 1) << "cell 3's start at the middle of the 400 high view";

    // A long scroll refuses both requests: it ends where it was going, not at cell 4.
    ASSERT_TRUE(scroller->SmoothScrollTo(0, 1.0f));
    Press(kDown);
    EXPECT_EQ(static_cast<FocusGridCellItem*>(Current())->index, 4);
    h.RunFor(2);
    EXPECT_NEAR(scroller->scrollOffset(), 0, 1);
}

struct Finger : FocusFixture {
    FocusFinger* finger = nullptr;
    RectTransform* hand = nullptr;
    FocusRoot* root = Root("Screen");

    Finger() {
        GameObject* go = Node("FocusFinger", {540, 960}, {1080, 1920});
        finger = go->AddComponent<FocusFinger>();
        hand = Rt(Node("Hand", {540, 960}, {80, 80}, go->transform()));
        hand->gameObject()->SetActive(false);
        finger->traContent = Ref<RectTransform>(hand);
    }
};

TEST_F(Finger, ItJumpsAfterTheAutomaticChoiceAndGlidesAfterAnArrowEvenWhilePaused) {
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    FocusItem* b = Item("B", {600, 1000}, root->transform());
    a->OffsetPos = {10, -20};
    Settle();
    ASSERT_EQ(Current(), a);
    EXPECT_TRUE(hand->gameObject()->activeSelf()) << "shown by its first item";
    EXPECT_NEAR(hand->position().x, 210, 0.01f);
    EXPECT_NEAR(hand->position().y, 980, 0.01f);
    EXPECT_TRUE(a->UseLerpEffect) << "only that one placement jumps";

    Time::SetTimeScale(0);
    Press(kRight);
    ASSERT_EQ(Current(), b);
    // The release frame moved it once; each frame closes 15/60 of what is left.
    const float x1 = hand->position().x;
    EXPECT_NEAR(x1, 210 + (600 - 210) * 0.25f, 0.01f);
    h.Step();
    EXPECT_NEAR(hand->position().x, x1 + (600 - x1) * 0.25f, 0.01f);
    h.RunFor(2);
    EXPECT_NEAR(hand->position().x, 600, 0.01f);
    Time::SetTimeScale(1);

    M()->Focus(nullptr);
    h.Step();
    EXPECT_TRUE(hand->gameObject()->activeSelf()) << "it stays on the last item";
}

TEST_F(Finger, ItFollowsAnItemOnACameraCanvasThroughItsScreenPoint) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({3, -2, -10});
    eye->AddComponent<Camera>()->orthographicSize = 9.6f;
    GameObject* world = GameObject::CreateWith<RectTransform>("WorldCanvas");
    world->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    world->GetComponent<Canvas>()->planeDistance = 5;
    h.Step();
    FocusItem* far = Item("Far", {0, 0}, world->transform());
    Rt(far->gameObject())->SetAnchoredPosition({200, 300});
    Destroy(root->gameObject());
    Settle();
    ASSERT_EQ(Current(), far);
    h.Step();
    // 200 and 300 canvas pixels right of and above the middle of the 1080 x 1920 screen.
    EXPECT_NEAR(hand->position().x, 740, 0.5f);
    EXPECT_NEAR(hand->position().y, 1260, 0.5f);
    EXPECT_GT(std::abs(far->GetFocusPos(false).x - 740), 100) << "the item's own world point is elsewhere";
}

TEST_F(Finger, ForceFocusPosMovesTheFingerButNotTheSearch) {
    FocusItem* a = Item("A", {200, 1000}, root->transform());
    FocusItem* b = Item("B", {600, 1000}, root->transform());
    FocusItem* c = Item("C", {200, 1400}, root->transform());
    Settle();
    ASSERT_EQ(Current(), a);
    // A's finger point far to the right of B: the search still measures from A itself.
    GameObject* badge = Node("Badge", {900, 1000}, {10, 10}, root->transform());
    a->ForceFocusPos = Ref<RectTransform>(Rt(badge));
    EXPECT_NEAR(a->GetFocusPos(false).x, 900, 0.01f);
    EXPECT_NEAR(a->GetFocusPos(true).x, 200, 0.01f);
    EXPECT_EQ(a->Get(FocusDirType::Right, &M()->Containers[0].Items), b);
    EXPECT_EQ(a->Get(FocusDirType::Up, &M()->Containers[0].Items), c);
    badge->SetActive(false);
    EXPECT_NEAR(a->GetFocusPos(false).x, 200, 0.01f) << "a hidden rectangle is not used";
}

}  // namespace
}  // namespace focustest
