/*
 * Measures a group's children and then places them, one axis at a time. CalculateLayout gathers
 * what the children ask for into min_, pref_ and flex_, where a parent group can read it through
 * LayoutUtility. SetLayout compares those totals with the group's current size to choose child
 * sizes, so it relies on CalculateLayout having run since the children last changed. Along the
 * main axis the children share the length; across it each is sized and aligned by itself.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// ---- LayoutGroup ------------------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children())
        if (auto* rt = RectTransform::Of(c); rt && LayoutUtility::TakesPart(rt)) out.push_back(rt);
    return out;
}

float LayoutGroup::AlignmentFraction(int axis) const {
    return axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
}

float LayoutGroup::CurrentSize(const RectTransform* rt, int axis) {
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

// Leftover length is split by the alignment fraction: a group 300 long with 10 of padding at both
// ends and 200 of content has 80 to spare, so a fraction of 0.5 starts at 10 + 40 = 50. Content
// that is too long makes the surplus negative, and a fraction above 0 then starts it before the
// padding.
float LayoutGroup::StartOffset(int axis, float required) const {
    float total = required + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = CurrentSize(rectTransform(), axis) - total;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentFraction(axis);
}

// Replaces the child's anchors on this axis, whatever they were; the other axis is untouched.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (size < 0) size = CurrentSize(child, axis);
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::Describe(Reflect<LayoutGroup>& r) {
    r.Base<Behaviour>();
    r.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

// ---- HorizontalOrVerticalLayoutGroup ----------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& pref,
                                                 float& flex) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child is rigid: its present size is both its minimum and its preferred
        // size.
        min = pref = CurrentSize(child, axis);
        flex = 0;
    }
    // This applies to uncontrolled children too: their slot grows while they keep their size.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    bool main = (axis == 1) == vertical_;
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float mn, pf, fx;
        ChildSizes(children[i], axis, mn, pf, fx);
        // Along the main axis lengths add up, with spacing between neighbours only; across it the
        // largest child decides.
        if (main) {
            float gap = i > 0 ? spacing : 0;
            totalMin += mn + gap;
            totalPref += pf + gap;
            totalFlex += fx;
        } else {
            totalMin = std::max(totalMin, mn + pad);
            totalPref = std::max(totalPref, pf + pad);
            totalFlex = std::max(totalFlex, fx);
        }
    }
    min_[axis] = totalMin;
    pref_[axis] = std::max(totalMin, totalPref);
    flex_[axis] = totalFlex;
}

void HorizontalOrVerticalLayoutGroup::SetAlongAxis(int axis) {
    bool main = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float size = CurrentSize(rectTransform(), axis);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float inner = size - pad;
    float frac = AlignmentFraction(axis);
    auto children = LayoutChildren();
    if (!main) {
        for (RectTransform* c : children) {
            float mn, pf, fx;
            ChildSizes(c, axis, mn, pf, fx);
            // A flexible child may fill the inner length, another stops at its preferred size, and
            // neither goes under its minimum. The max calls keep the upper bound from falling
            // below mn, which std::clamp requires.
            float required = std::clamp(inner, mn, fx > 0 ? std::max(mn, size) : std::max(mn, pf));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                float offset = (required - CurrentSize(c, axis)) * frac;
                SetChildAlongAxis(c, axis, start + offset, -1);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0, minMaxLerp = 0;
    float totalMin = min_[axis], totalPref = pref_[axis], totalFlex = flex_[axis];
    if (size < totalPref) {
        // Between the two totals, children sit equally far along from minimum to preferred: totals
        // of 100 and 300 with 200 available give 0.5. Below totalMin the factor stays 0 and the
        // children overflow. Equal totals are handled apart because they would divide by zero.
        minMaxLerp = totalPref > totalMin ? Mathf::Clamp01((size - totalMin) / (totalPref - totalMin)) : 0;
    } else {
        minMaxLerp = 1;
        // Two uncontrolled, expanding children of 100 in a group of 300 with spacing 10 and no
        // padding give totalPref 210 and totalFlex 2, so each slot gains 45 and is 145 long; at
        // fraction 0.5 a child sits 22.5 into its slot. StartOffset adds the padding itself, hence
        // pad is taken off below.
        if (totalFlex > 0)
            flexMultiplier = (size - totalPref) / totalFlex;
        else
            pos = StartOffset(axis, totalPref - pad);  // nothing stretches: align the block
    }
    for (RectTransform* c : children) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        float childSize = Mathf::LerpUnclamped(mn, pf, minMaxLerp) + fx * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float offset = (childSize - CurrentSize(c, axis)) * frac;
            SetChildAlongAxis(c, axis, pos + offset, -1);
        }
        // Advances by the slot, not by the child's own size, which may differ when the group does
        // not control it.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout() {
    CalcAlongAxis(0);
    CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetAlongAxis(0);
    SetAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::Describe(Reflect<HorizontalOrVerticalLayoutGroup>& r) {
    r.Base<LayoutGroup>();
    r.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

}  // namespace engine
