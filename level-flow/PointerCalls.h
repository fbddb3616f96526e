#pragma once
// PointerCalls: hands a press and a release on this object's graphic to bindings in the template (the
// tutorial's skip, next and mask controls). The release comes to the object that got the press.

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class PointerCalls : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::CallList onPointerDown;
    engine::CallList onPointerUp;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Describe(engine::Reflect<PointerCalls>& r);
};
