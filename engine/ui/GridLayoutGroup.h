#pragma once
// GridLayoutGroup: children as cells of `cellSize` in rows and columns, `spacing` apart, filled from
// `startCorner` along `startAxis`. The column count fits the width (Flexible) or is fixed by
// `constraintCount` columns or rows.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void Describe(Reflect<GridLayoutGroup>& r);

    void CalculateLayout() override;
    void SetLayout() override;

private:
    void Counts(int n, int& cols, int& rows) const;
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "UpperLeft"}, {1, "UpperRight"}, {2, "LowerLeft"}, {3, "LowerRight"}};
    }
};
template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Horizontal"}, {1, "Vertical"}};
    }
};
template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Flexible"}, {1, "FixedColumnCount"}, {2, "FixedRowCount"}};
    }
};

}  // namespace engine
