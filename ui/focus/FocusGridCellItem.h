#pragma once
// FocusGridCellItem: a focus item on a cell of the grid list. Gaining the focus asks the grid to scroll the
// cell to the middle of the view, and asks once more a frame later in case a running scroll refused it.

#include "ui/focus/FocusItem.h"
#include "ui/widgets/ISimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"

namespace Tessel::Focus {

class FocusGridCellItem : public FocusItem, public TesselUI::ISimpleCellView {
public:
    /// The list item the cell shows.
    int index = 0;
    engine::Ref<TesselUI::SimpleScroller> scroller;

    static void Describe(engine::Reflect<FocusGridCellItem>& r);

    void OnEnable() override;
    /// Replaces the base: no got-focus action, the selection is left alone.
    void OnFocused() override;
    void UpdateCell(TesselUI::SimpleViewHolder& holder, const std::any& data) override;

private:
    void AskScroll();
    engine::Coroutine AskAgain();
    bool found_ = false;
};

}  // namespace Tessel::Focus
