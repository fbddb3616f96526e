/*
 * Ties the focus to a scrolling grid: UpdateCell keeps the index of the list item shown, and
 * OnFocused passes it to the scroller through AskScroll.
 */
#include "ui/focus/FocusGridCellItem.h"

#include "engine/core/GameObject.h"

namespace Tessel::Focus {

void FocusGridCellItem::Describe(engine::Reflect<FocusGridCellItem>& r) {
    r.Base<FocusItem>();
    r.Field("index", &FocusGridCellItem::index).Field("scroller", &FocusGridCellItem::scroller);
}

void FocusGridCellItem::OnEnable() {
    // The lookup runs once, on the first enable, and a scroller that is already set is kept.
    if (!found_) {
        found_ = true;
        if (!scroller)
            scroller = engine::Ref<TesselUI::SimpleScroller>(
                gameObject()->GetComponentInParent<TesselUI::SimpleScroller>());
    }
    FocusItem::OnEnable();
}

void FocusGridCellItem::UpdateCell(TesselUI::SimpleViewHolder& holder, const std::any&) {
    // A cell bound to another list item must take its index, or AskScroll would scroll to the old
    // one.
    index = holder.ItemIndex;
}

void FocusGridCellItem::AskScroll() {
    // The cell's start edge at the middle of the view, in 0.15 s; refused while another scroll runs.
    if (TesselUI::SimpleScroller* grid = scroller.Get()) grid->SmoothScrollTo(index, 0.15f, 0.5f, 0.0f);
}

void FocusGridCellItem::OnFocused() {
    AskScroll();
    StartCoroutine(AskAgain());
}

engine::Coroutine FocusGridCellItem::AskAgain() {
    // AskScroll reads index again after the wait, so a rebind in between is followed.
    co_await engine::NextFrame();
    AskScroll();
}

}  // namespace Tessel::Focus
