/*
 * Moves a scroll view's content until this element lies within the window. OnEnable finds the
 * view, UpdatePos computes a fixed target once, and Update approaches it while isCanMove_ is set;
 * FocusScrollViewButton calls UpdatePos and clears the flag.
 */
#include "ui/focus/FocusScrollViewItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tessel::Focus {

void FocusScrollViewItem::Describe(engine::Reflect<FocusScrollViewItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("mRect", &FocusScrollViewItem::mRect)
        .Field("mViewRect", &FocusScrollViewItem::mViewRect)
        .Field("mView", &FocusScrollViewItem::mView)
        .Field("mViewFix", &FocusScrollViewItem::mViewFix);
}

void FocusScrollViewItem::Awake() {
    if (!mRect) mRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    isCanMove_ = false;
}

void FocusScrollViewItem::OnEnable() {
    if (found_) return;
    found_ = true;
    // mViewRect is filled only together with a view found here. If mView is assigned beforehand,
    // mViewRect must be too, or UpdatePos returns early.
    if (!mView) {
        // The search starts at the parent, so a ScrollRect on this element itself is not taken for
        // its container.
        if (engine::Transform* parent = transform()->parent())
            if (auto* view = parent->gameObject()->GetComponentInParent<engine::ScrollRect>()) {
                mView = engine::Ref<engine::ScrollRect>(view);
                mViewRect = engine::Ref<engine::RectTransform>(
                    dynamic_cast<engine::RectTransform*>(view->transform()));
            }
    }
    if (!mViewFix)
        if (engine::Transform* parent = transform()->parent())
            mViewFix = engine::Ref<FocusScrollViewFix>(
                parent->gameObject()->GetComponentInParent<FocusScrollViewFix>());
}

float FocusScrollViewItem::LeftX() const {
    return RectEdges::Of(mRect.Get()).left + (mViewFix ? mViewFix->LeftX() : 0);
}
// The right edge is also shifted by the container's LeftX, because its left side is the origin for
// both horizontal edges; TopY serves both vertical ones in the same way.
float FocusScrollViewItem::RightX() const {
    return RectEdges::Of(mRect.Get()).right + (mViewFix ? mViewFix->LeftX() : 0);
}
float FocusScrollViewItem::TopY() const {
    return RectEdges::Of(mRect.Get()).top + (mViewFix ? mViewFix->TopY() : 0);
}
float FocusScrollViewItem::BottomY() const {
    return RectEdges::Of(mRect.Get()).bottom + (mViewFix ? mViewFix->TopY() : 0);
}

void FocusScrollViewItem::UpdatePos() {
    engine::ScrollRect* view = mView.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    engine::RectTransform* window = mViewRect.Get();
    if (!view || !mRect || !content || !window) return;
    // Cleared first, so an axis that needs no correction, or that the view does not scroll, keeps
    // its position.
    offsetX = offsetY = 0;
    const engine::Vector3 c = content->localPosition();
    // The window's edges about its own pivot: where the content's local position is measured from. (With the
    // window's pivot equal to the content's, as in a standard list, these are -W*px .. W*(1-px) and
    // -H*py .. H*(1-py) of the content's pivot.)
    const engine::Rect r = window->rect();
    if (view->horizontal) {
        if (LeftX() + c.x < r.x)
            offsetX = r.x - (LeftX() + c.x);
        else if (RightX() + c.x > r.xMax())
            offsetX = r.xMax() - (RightX() + c.x);
    }
    // Example: a window from -300 to 0, content at y 0 and an item from -320 to -380. The bottom
    // is below -300, so offsetY is -300 + 380 = 80, and moving the content up by 80 puts that edge
    // on the window's.
    if (view->vertical) {
        if (TopY() + c.y > r.yMax())
            offsetY = r.yMax() - (TopY() + c.y);
        else if (BottomY() + c.y < r.y)
            offsetY = r.y - (BottomY() + c.y);
    }
    targetPos = c + engine::Vector3{offsetX, offsetY, 0};
    isCanMove_ = true;
}

void FocusScrollViewItem::Update() {
    engine::ScrollRect* view = mView.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    if (!isCanMove_ || !content) return;
    // Each frame covers a share of the remaining way: 0.4 at 0.05 s, all of it from 0.125 s on.
    // The cap at 1 keeps a long frame from overshooting.
    const float t = std::min(1.0f, 8 * engine::Time::deltaTime());
    content->SetLocalPosition(engine::Vector3::Lerp(content->localPosition(), targetPos, t));
}

}  // namespace Tessel::Focus
