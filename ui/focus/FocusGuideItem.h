#pragma once
// FocusGuideItem: a focus item whose own got-focus action runs even while clicks are disabled (a guide
// step that must follow the focus).

#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusGuideItem : public FocusItem {
public:
    static void Describe(engine::Reflect<FocusGuideItem>& r) { r.Base<FocusItem>(); }

    void OnFocused() override;
};

}  // namespace Tessel::Focus
