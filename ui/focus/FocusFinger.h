#pragma once
// FocusFinger: the pointer that shows where the focus is. It glides to the focused item (15 x the unscaled
// frame time of the remaining distance a frame, so it moves while the game is paused too) or jumps once when
// the item asks. It follows an item on another canvas through the item's screen point.

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "framework/Singleton.h"
#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusFinger : public Singleton<FocusFinger> {
public:
    /// The pointer graphic that moves.
    engine::Ref<engine::RectTransform> traContent;
    engine::Ref<FocusItem> _item;

    static void Describe(engine::Reflect<FocusFinger>& r);

    /// Shows the finger (its element and its pointer graphic) and follows `item`.
    void SetData(FocusItem* item);
    /// Places the pointer at the world point (pos.x, pos.y, 0).
    void SetPositionDir(engine::Vector3 pos);
    /// Where the pointer stands, in world space.
    engine::Vector3 PointerPos() const;
    /// `item`'s focus point as a world point of the finger's canvas.
    engine::Vector3 TargetOf(const FocusItem& item) const;

    void Update() override;
};

}  // namespace Tessel::Focus
