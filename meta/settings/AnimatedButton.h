#pragma once
// A button that plays its press animation and fires its click event 0.1 s later (game time). Presses
// count only with the primary pointer button while `interactable`.

#include "engine/anim/Animator.h"
#include "engine/core/CallList.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class AnimatedButton : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float kClickDelay = 0.1f;

    bool interactable = true;
    engine::CallList m_OnClick;
    engine::Ref<engine::Animator> m_animator;

    engine::CallList& onClick() { return m_OnClick; }

    void OnPointerDown(engine::PointerEventData& data) override;
    /// Sets the animator trigger "Pressed" and invokes the click event 0.1 s later.
    void Press();
    void InvokeOnClickAction();

    void OnEnable() override;
    static void Describe(engine::Reflect<AnimatedButton>& r);
};
