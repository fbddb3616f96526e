#pragma once
// FocusItemPress: a focus item that repeats its click while OK is held: a short press clicks once on
// release; a long one clicks after needWaitforSec and then perSec times a second until OK is released or
// the focus leaves it.

#include "ui/focus/FocusItem.h"

namespace Tessel::Focus {

class FocusItemPress : public FocusItem {
public:
    float needWaitforSec = 0.3f;
    int perSec = 15;
    bool isDown = false;
    bool isInvoking = false;
    bool isLoseFocus = false;

    static void Describe(engine::Reflect<FocusItemPress>& r);

    void OnLostFocuse() override;
    void OnPointerUp() override;
    void OnPointerDown() override;
    /// One click of the repeat.
    void OnDown();
};

}  // namespace Tessel::Focus
