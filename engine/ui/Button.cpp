/*
 * Turns left clicks and calls by name into onClick, both passing through Press, which ignores them
 * while the button is inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Describe(Reflect<Button>& r) {
    r.Base<Selectable>();
    r.Field("onClick", &Button::onClick);
    // Both names lead to Press, as a call by name brings no pointer event data.
    r.Method("OnPointerClick", &Button::Press).Method("Press", &Button::Press);
}

}  // namespace engine
