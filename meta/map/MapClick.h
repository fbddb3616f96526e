#pragma once
// On the map's background: a press or a tap stops the back-to-my-level scroll where it stands.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class MapClick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    static void Describe(engine::Reflect<MapClick>& r) { r.Base<engine::Behaviour>(); }
};
