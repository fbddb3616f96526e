#pragma once
// SimpleScroller: the game's grid list over a plain list of data items. Item i of the grid shows Data[i];
// each visible cell's ISimpleCellView parts (on the cell and its active descendants) fill themselves from it.
// The scroller shares the caller's list (no copy), so the caller may keep and change it; setting Data alone
// does not redraw, SetDatas does.

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/GridAdapter.h"
#include "ui/widgets/SimpleViewHolder.h"

namespace TesselUI {

/// An untyped indexable list of data items.
using IList = std::vector<std::any>;

class SimpleScroller : public engine::GridAdapter {
public:
    /// Size each cell from its template (width and height times the template's local scale).
    bool __AUTO_ITEM_SIZE = true;
    /// The data items; shared with the caller.
    std::shared_ptr<IList> Data;

    static void Describe(engine::Reflect<SimpleScroller>& r);

    /// Shows a new list from its first item. No list is logged and shows an empty grid.
    void SetDatas(std::shared_ptr<IList> datas);
    /// Empties the grid without touching Data.
    void ClearActive();

    /// Creation step: readies the template, the viewport and the content, then sets the grid up at once.
    void Awake() override;
    /// The grid is set up in Awake already, so the first-frame step has nothing to do.
    void Start() override {}

protected:
    std::unique_ptr<engine::CellViewsHolder> CreateViewsHolder() override;
    void UpdateCellViewsHolder(engine::CellViewsHolder& holder) override;
};

}  // namespace TesselUI
