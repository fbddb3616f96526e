// The virtualised grid: only the rows in view have live cells, each placed and filled for its item;
// scrolling recycles cells instead of making new ones; a reset can keep the bottom edge in view; a smooth
// scroll reaches its target on the virtual clock and a second one is refused while it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/ui/GridAdapter.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Builds a grid of three columns with a row pitch of 100 + 10 = 110 in a view 1000 high, and
// records each cell fill. LiveCells looks at the actual objects and VisibleItems at what the
// adapter reports, so the tests can hold one against the other.
struct Grid : uitest::UiFixture {
    static constexpr float kCellW = 200, kCellH = 100, kSpacing = 10, kViewH = 1000;
    GridAdapter* grid = nullptr;
    RectTransform* content = nullptr;
    std::map<int, int> fills;  // item index -> times filled
    std::vector<int> lastFilled;

    Grid() {
        GameObject* go = Node("Grid", {540, 960}, {660, kViewH});
        // The object is inactive while its fields are set and is switched on last, so the adapter
        // first comes alive with its prefab, content and callback in place.
        go->SetActive(false);
        grid = go->AddComponent<GridAdapter>();
        content = Rt(Node("Content", {540, 960}, {660, 0}, go->transform()));
        GameObject* cell = Node("Cell", {0, 0}, {kCellW, kCellH});  // the template lives outside the grid
        grid->itemPrefab = Ref<RectTransform>(Rt(cell));
        grid->content = Ref<RectTransform>(content);
        grid->columns = 3;
        grid->spacing = kSpacing;
        grid->onUpdateCell = [this](CellViewsHolder& holder) {
            ++fills[holder.ItemIndex];
            lastFilled.push_back(holder.ItemIndex);
        };
        go->SetActive(true);
        h.Step();
    }

    int LiveCells() const {
        int n = 0;
        // Recycled cells stay children of the content but are inactive, so the child count alone
        // would include spares. Each active child adds 1.
        for (int i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
    std::vector<int> VisibleItems() const {
        std::vector<int> out;
        for (auto& c : grid->visibleCells()) out.push_back(c->ItemIndex);
        return out;
    }
    // Items of the rows that meet the view at `offset`.
    static std::vector<int> Expected(float offset, int count) {
        // At offset 200 the rows run from floor(200 / 110) = 1 to floor(1200 / 110) = 10, which is
        // items 3 to 32. The last row is cut at the item count.
        int first = static_cast<int>(std::floor(offset / (kCellH + kSpacing)));
        int last = static_cast<int>(std::floor((offset + kViewH) / (kCellH + kSpacing)));
        std::vector<int> out;
        for (int i = first * 3; i < std::min(count, last * 3 + 3); ++i) out.push_back(i);
        return out;
    }
};

TEST_F(Grid, AmongTenThousandItemsOnlyTheVisibleRowsHaveLiveCellsAndScrollingRecyclesThem) {
    grid->ResetItems(10000);
    EXPECT_EQ(VisibleItems(), Expected(0, 10000));
    EXPECT_EQ(LiveCells(), static_cast<int>(VisibleItems().size()));
    for (auto& c : grid->visibleCells()) {
        Vector2 at = c->rectTransform->anchoredPosition();
        // Item 4 is in column 1 of row 1, so it sits at (210, -110); y goes down from the
        // content's top. The integer division drops the column.
        EXPECT_FLOAT_EQ(at.x, (c->ItemIndex % 3) * (kCellW + kSpacing));
        EXPECT_FLOAT_EQ(at.y, -(c->ItemIndex / 3) * (kCellH + kSpacing));
    }
    int made = content->childCount();
    // The offsets cover a move within the first row, a far jump, a 3 unit step that keeps the same
    // rows (5000 to 5003), longer jumps, and the way back to the start.
    for (float offset : {55.0f, 5000.0f, 5003.0f, 120000.0f, 300000.0f, 0.0f}) {
        SCOPED_TRACE(offset);
        lastFilled.clear();
        grid->SetScrollOffset(offset);
        h.Step();
        // Reads back the offset actually reached, so the expected rows follow the grid's real
        // position and not the requested one.
        float at = grid->scrollOffset();
        EXPECT_EQ(VisibleItems(), Expected(at, 10000));
        EXPECT_EQ(LiveCells(), static_cast<int>(VisibleItems().size()));
        for (int i : lastFilled) EXPECT_TRUE(grid->GetCellViewsHolderIfVisible(i)) << i;
    }
    EXPECT_NEAR(grid->scrollOffset(), 0, 1e-3);
    // At offset 0 ten rows are in view, but other offsets can show eleven: at 109, rows 0 to 10.
    // One extra row of three cells is therefore allowed.
    EXPECT_LE(content->childCount(), made + 3) << "cells are recycled, not made anew";
    // 10000 items need 3334 rows, the last only partly filled. Spacing lies between rows only, so
    // one is taken off the end: 366730.
    EXPECT_FLOAT_EQ(content->rect().height, 3334 * (kCellH + kSpacing) - kSpacing);
}

TEST_F(Grid, ResetRefillsEveryVisibleCellAndKeepsTheEndEdgeWhenAsked) {
    grid->ResetItems(60);
    grid->SetScrollOffset(200);
    fills.clear();
    grid->ResetItems(60);
    EXPECT_NEAR(grid->scrollOffset(), 200, 1e-3) << "a plain reset stays where it was";
    // Exactly one fill for each visible item: none may keep old data, and none may be filled
    // twice.
    for (int i : Expected(200, 60)) EXPECT_EQ(fills[i], 1) << i;

    // Three more items make one more row. Keeping the distance to the end moves the offset by one
    // pitch, from 200 to 310.
    grid->ResetItems(63, /*keepEndEdge=*/true);
    EXPECT_NEAR(grid->scrollOffset(), 200 + kCellH + kSpacing, 1e-3) << "a row added above pushes the offset";
    grid->ResetItems(2);
    EXPECT_NEAR(grid->scrollOffset(), 0, 1e-3) << "content shorter than the view shows from the top";
    EXPECT_EQ(VisibleItems(), (std::vector<int>{0, 1}));
    grid->ResetItems(0);
    EXPECT_EQ(LiveCells(), 0);
}

TEST_F(Grid, SmoothScrollReachesItsTargetAndARefusedSecondOneChangesNothing) {
    grid->ResetItems(300);
    std::vector<float> progress;
    ASSERT_TRUE(grid->SmoothScrollTo(150, 0.15f, 0.5f, 0, [&](float t) {
        progress.push_back(t);
        return true;
    }));
    EXPECT_TRUE(grid->IsSmoothScrolling());
    bool secondCalled = false;
    // The callback would set the flag if it were ever called, so a refusal has to leave it unused
    // as well as return false.
    EXPECT_FALSE(grid->SmoothScrollTo(0, 0.1f, 0, 0, [&](float) { return secondCalled = true; }));
    h.RunFor(0.2);
    EXPECT_FALSE(grid->IsSmoothScrolling());
    EXPECT_FALSE(secondCalled);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1);
    // 50 * 110 - 500 = 5000, well inside the scroll range of 0 to 9990, so no clamping affects
    // this target.
    float target = 50 * (kCellH + kSpacing) - kViewH / 2;  // row 50's top at the middle of the view
    EXPECT_NEAR(grid->scrollOffset(), target, 1e-2);
    EXPECT_TRUE(grid->GetCellViewsHolderIfVisible(150));

    // A progress call may stop it early; the end of the list clamps the target.
    ASSERT_TRUE(grid->SmoothScrollTo(299, 1, 0, 0, [](float t) { return t < 0.2f; }));
    // The callback returns false once progress reaches 0.2, so the scroll must end well before its
    // full second and short of the bottom.
    h.RunFor(0.5);
    EXPECT_FALSE(grid->IsSmoothScrolling());
    EXPECT_LT(grid->scrollOffset(), 100 * (kCellH + kSpacing) - kSpacing - kViewH);
    // A zero duration must arrive within the call, as no frame is run before the check. Row 99
    // starts at 10890, past the largest offset of 10990 - 1000 = 9990, so the target is clamped
    // there.
    ASSERT_TRUE(grid->SmoothScrollTo(299, 0));
    EXPECT_NEAR(grid->scrollOffset(), 100 * (kCellH + kSpacing) - kSpacing - kViewH, 1e-2);
    grid->ResetItems(0);
    EXPECT_FALSE(grid->SmoothScrollTo(0, 0.1f)) << "nothing to scroll to";
}

}  // namespace
