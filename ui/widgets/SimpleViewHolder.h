#pragma once
// SimpleViewHolder: a grid cell of the SimpleScroller. Its view is the whole cell object; its size element
// is the cell's layout element.

#include "engine/ui/CellViewsHolder.h"
#include "engine/ui/LayoutElement.h"

namespace TesselUI {

class SimpleViewHolder : public engine::CellViewsHolder {
public:
    void CollectViews(engine::GameObject* cell) override {
        engine::CellViewsHolder::CollectViews(cell);
        sizeElement = engine::Ref<engine::LayoutElement>(cell->GetComponent<engine::LayoutElement>());
    }

    engine::Ref<engine::LayoutElement> sizeElement;
};

}  // namespace TesselUI
