#pragma once
// Button: calls `onClick` when clicked while interactable. A call by name "OnPointerClick" (the focus
// navigation's OK) clicks it too.

#include "engine/core/CallList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    CallList onClick;

    static void Describe(Reflect<Button>& r);

    void OnPointerClick(PointerEventData& data) override;
    /// Clicks the button if it is active and interactable.
    void Press();
};

}  // namespace engine
