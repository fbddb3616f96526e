#pragma once
// ISimpleCellView: a part of a grid cell that fills itself from the data item the cell shows. Cells are
// recycled, so an implementation sets everything it shows from `data` each time.

#include <any>

namespace TesselUI {

class SimpleViewHolder;

class ISimpleCellView {
public:
    virtual ~ISimpleCellView() = default;
    /// Fills the view from `data`, the item at holder.ItemIndex (empty when the list has no such item).
    virtual void UpdateCell(SimpleViewHolder& holder, const std::any& data) = 0;
};

}  // namespace TesselUI
