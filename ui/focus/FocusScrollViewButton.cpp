/*
 * Ties focus changes to the scrolling of the row that holds the button: OnFocused starts the row's
 * movement through UpdatePos and OnLostFocuse ends it.
 */
#include "ui/focus/FocusScrollViewButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tessel::Focus {

void FocusScrollViewButton::Describe(engine::Reflect<FocusScrollViewButton>& r) {
    r.Base<FocusItem>();
    r.Field("mItem", &FocusScrollViewButton::mItem);
}

void FocusScrollViewButton::OnEnable() {
    // The parent lookup happens once, and an mItem that is already set is kept. It precedes the
    // base call, so the row is known before the base class does its enabling work.
    if (!found_) {
        found_ = true;
        if (!mItem)
            mItem =
                engine::Ref<FocusScrollViewItem>(gameObject()->GetComponentInParent<FocusScrollViewItem>());
    }
    FocusItem::OnEnable();
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (FocusScrollViewItem* item = mItem.Get()) item->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (FocusScrollViewItem* item = mItem.Get()) item->SetIsCanMove(false);
}

FocusItem* FocusScrollViewButton::Search(engine::Vector3 dir, const FocusList* list) {
    // Only candidates almost straight ahead (dot above 0.99) earn a bonus. Another scroll button
    // gets 1000 if its row is a sibling of this one's; any other kind of item gets 1500 if
    // SameParentOrChild accepts it.
    auto bonus = [this](FocusItem* candidate, float dot, float) -> float {
        if (dot <= 0.99f) return 0;
        if (auto* other = candidate->As<FocusScrollViewButton>()) {
            FocusScrollViewItem* theirs = other->mItem.Get();
            if (!theirs) {
                engine::Debug::LogError("FocusScrollViewButton : " + candidate->gameObject()->name +
                                        " ViewItem is NULL");
                return 0;
            }
            FocusScrollViewItem* mine = mItem.Get();
            // Rows of one list: their scroll items are siblings, whatever depth the buttons sit at.
            return mine && mine->transform()->parent() == theirs->transform()->parent() ? 1000.0f : 0.0f;
        }
        return SameParentOrChild(candidate) ? 1500.0f : 0.0f;
    };
    return SearchWith(dir, list, {0.45f, bonus});
}

}  // namespace Tessel::Focus
