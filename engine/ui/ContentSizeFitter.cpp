/*
 * Resizes a rect to the minimum or preferred size its content reports, one axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply() {
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // The width is set before the height is measured, so a height that depends on the width is
    // asked for at the new width.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                     : LayoutUtility::GetPreferredSize(rt, axis);
        Rect r = rt->rect();
        // A size that already fits is not written again.
        if ((axis == 0 ? r.width : r.height) != size)
            rt->SetSizeWithCurrentAnchors(
                axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine
