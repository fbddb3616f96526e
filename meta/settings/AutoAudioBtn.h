#pragma once
// Gives any control the click sound: a completed click plays the sound manager's button click (which
// honours the sound switch); a press alone plays nothing.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class AutoAudioBtn : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;
    static void Describe(engine::Reflect<AutoAudioBtn>& r) { r.Base<engine::Behaviour>(); }
};
