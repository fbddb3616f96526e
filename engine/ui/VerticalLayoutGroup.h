#pragma once
// Children in a column, top to bottom.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Describe(Reflect<VerticalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace engine
