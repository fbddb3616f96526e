/*
 * Computes rectangle edges from position, size and pivot, and exposes those of one container to
 * the scroll items.
 */
#include "ui/focus/FocusScrollViewFix.h"

#include "engine/core/GameObject.h"

namespace Tessel::Focus {

// The pivot is the share of the size lying left of and below the position. With x 10, width 100
// and pivot 0.25, left is -15 and right 85. Y grows upwards, so top is above bottom; a null rect
// gives four zeros.
RectEdges RectEdges::Of(const engine::RectTransform* rect) {
    if (!rect) return {};
    const engine::Vector3 p = rect->localPosition();
    const engine::Vector2 s = rect->sizeDelta();
    const engine::Vector2 v = rect->pivot();
    return {p.x - s.x * v.x, p.x + s.x * (1 - v.x), p.y + s.y * (1 - v.y), p.y - s.y * v.y};
}

void FocusScrollViewFix::Describe(engine::Reflect<FocusScrollViewFix>& r) {
    r.Base<engine::Behaviour>();
    r.Field("mRect", &FocusScrollViewFix::mRect);
}

void FocusScrollViewFix::Awake() {
    if (!mRect) mRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
}

float FocusScrollViewFix::LeftX() const {
    return RectEdges::Of(mRect.Get()).left;
}
float FocusScrollViewFix::RightX() const {
    return RectEdges::Of(mRect.Get()).right;
}
float FocusScrollViewFix::TopY() const {
    return RectEdges::Of(mRect.Get()).top;
}
float FocusScrollViewFix::BottomY() const {
    return RectEdges::Of(mRect.Get()).bottom;
}

}  // namespace Tessel::Focus
