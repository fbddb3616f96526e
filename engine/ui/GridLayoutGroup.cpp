/*
 * Places children of one fixed size in a grid and reports how much room that grid wants.
 * CalculateLayout fills the minimum, preferred and flexible sizes, and SetLayout positions the
 * children; both take their column and row counts from Counts. In Flexible mode Counts reads the
 * rect's current width, so the width must be settled before the height or the placement can be
 * right.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Counts(int n, int& cols, int& rows) const {
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = (n + rows - 1) / rows;
    } else {
        // A row of k cells has k - 1 gaps, so one spacing is added to the width before dividing.
        // With 320 units inside the padding, cells of 100 and spacing 10, 330 / 110 gives 3
        // columns; the 1e-3 keeps rounding from flooring an exact fit to 2.
        float width = CurrentSize(rectTransform(), 0) - static_cast<float>(padding.horizontal());
        cols =
            std::max(1, static_cast<int>(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    }
    // With no children the rounded-up division gives 0; both counts are kept at 1 or more.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
}

void GridLayoutGroup::CalculateLayout() {
    int n = static_cast<int>(LayoutChildren().size());
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minCols = prefCols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        // Flexible can shrink to one column but prefers a near-square grid: 7 children give
        // ceil(2.65) = 3 columns.
        prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    auto span = [](int count, float cell, float gap) {
        return count <= 0 ? 0.0f : count * cell + (count - 1) * gap;
    };
    min_[0] = static_cast<float>(padding.horizontal()) + span(minCols, cellSize.x, spacing.x);
    pref_[0] = static_cast<float>(padding.horizontal()) + span(prefCols, cellSize.x, spacing.x);
    int cols, rows;
    Counts(n, cols, rows);
    // Counts does not return 0 rows, so an empty group is tested here and asks for its padding
    // alone.
    min_[1] = pref_[1] =
        static_cast<float>(padding.vertical()) + span(n > 0 ? rows : 0, cellSize.y, spacing.y);
    flex_[0] = flex_[1] = 0;
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols, rows;
    Counts(n, cols, rows);
    int usedCols = std::clamp(cols, 1, n), usedRows = std::clamp(rows, 1, (n + usedCols - 1) / usedCols);
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    float startX = StartOffset(0, blockW), startY = StartOffset(1, blockH);
    int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % cols;
            y = i / cols;
        } else {
            y = i % rows;
            x = i / rows;
        }
        // The enum order carries the corner: odd values are the right-hand ones, 2 and 3 the lower
        // ones. LowerRight (3) mirrors both axes, so with 3 used columns x 0 becomes 2.
        if (corner % 2 == 1) x = usedCols - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x,
                          cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y,
                          cellSize.y);
    }
}

void GridLayoutGroup::Describe(Reflect<GridLayoutGroup>& r) {
    r.Base<LayoutGroup>();
    r.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
