#pragma once
// One live cell of a GridAdapter: the cell object made from the grid's template and the item it shows now.
// The grid owns its holders; a holder is reused for another item when its cell is recycled.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CellViewsHolder {
public:
    virtual ~CellViewsHolder() = default;

    /// Takes the freshly made cell object; derived holders look up their parts here.
    virtual void CollectViews(GameObject* cell) {
        root = Ref<GameObject>(cell);
        rectTransform = Ref<RectTransform>(dynamic_cast<RectTransform*>(cell->transform()));
    }

    Ref<GameObject> root;
    Ref<RectTransform> rectTransform;
    /// The position in the list of the item this cell shows (-1 while parked).
    int ItemIndex = -1;
};

}  // namespace engine
