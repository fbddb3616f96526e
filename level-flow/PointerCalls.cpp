/*
 * Forwards a pointer press and a pointer release to separate call lists, without passing on the
 * event data.
 */
#include "level-flow/PointerCalls.h"

void PointerCalls::OnPointerDown(engine::PointerEventData&) {
    onPointerDown.Invoke();
}

void PointerCalls::OnPointerUp(engine::PointerEventData&) {
    onPointerUp.Invoke();
}

void PointerCalls::Describe(engine::Reflect<PointerCalls>& r) {
    r.Base<engine::Behaviour>();
    r.Field("onPointerDown", &PointerCalls::onPointerDown).Field("onPointerUp", &PointerCalls::onPointerUp);
}
