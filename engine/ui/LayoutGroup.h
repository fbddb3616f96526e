#pragma once
// LayoutGroup: places the children of its object (active ones not ignoring layout) inside its rect less
// `padding`, aligned by `childAlignment`. Layout runs in the canvas update, before drawing: first every
// group's sizes are calculated from the deepest up (content size fitters apply then), then every group
// places its children from the top down (LayoutRebuilder).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void Describe(Reflect<RectOffset>& r) {
        r.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Describe(Reflect<LayoutGroup>& r);

    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    /// Sizes of the group as a whole (after CalculateLayout).
    float minSize(int axis) const { return min_[axis]; }
    float preferredSize(int axis) const { return pref_[axis]; }
    float flexibleSize(int axis) const { return flex_[axis]; }

    /// Works out the group's sizes from its children.
    virtual void CalculateLayout() = 0;
    /// Places the children.
    virtual void SetLayout() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    /// Where content `required` long (padding excluded) starts along `axis` (from the left, or from the top).
    float StartOffset(int axis, float required) const;
    float AlignmentFraction(int axis) const;
    /// Puts a child at `pos` from the left (axis 0) or the top (axis 1); with `size` < 0 its size stays.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static float CurrentSize(const RectTransform* rt, int axis);

    float min_[2] = {0, 0}, pref_[2] = {0, 0}, flex_[2] = {0, 0};

private:
    LayoutRebuilder::Tracked tracked_;
};

/// Horizontal and vertical groups: children in a row (or a column) with `spacing` between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    static void Describe(Reflect<HorizontalOrVerticalLayoutGroup>& r);

    void CalculateLayout() override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
    void CalcAlongAxis(int axis);
    void SetAlongAxis(int axis);
    bool vertical_;
};

}  // namespace engine
