#pragma once
// Children in a row, left to right.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Describe(Reflect<HorizontalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace engine
