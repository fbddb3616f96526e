#pragma once
// FocusScrollViewItem: an element inside a scroll view's content that is scrolled into view when its button
// gains the focus: the content moves by the least amount that brings the cut-off edge onto the window's edge
// (left and top edges win), approached each frame until the button loses the focus.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusScrollViewFix.h"

namespace Tessel::Focus {

class FocusScrollViewItem : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::RectTransform> mViewRect;
    engine::Ref<engine::ScrollRect> mView;
    engine::Ref<FocusScrollViewFix> mViewFix;
    float offsetX = 0;
    float offsetY = 0;
    engine::Vector3 targetPos;

    static void Describe(engine::Reflect<FocusScrollViewItem>& r);

    bool IsCanMove() const { return isCanMove_; }
    void SetIsCanMove(bool value) { isCanMove_ = value; }

    /// Edges in the parent's coordinates, shifted by the fix container's top-left corner when there is one.
    float LeftX() const;
    float RightX() const;
    float TopY() const;
    float BottomY() const;
    /// Computes the correction and starts approaching it.
    void UpdatePos();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool isCanMove_ = false;
    bool found_ = false;
};

}  // namespace Tessel::Focus
