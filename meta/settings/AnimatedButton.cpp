/*
 * Turns a pointer press into an animation trigger at once and a click event after a delay.
 */
#include "meta/settings/AnimatedButton.h"

#include "engine/ui/PointerEventData.h"

void AnimatedButton::OnEnable() {
    if (!m_animator) m_animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void AnimatedButton::OnPointerDown(engine::PointerEventData& data) {
    // `interactable` is checked only on this path; a direct call to Press ignores it.
    if (data.button != engine::PointerEventData::InputButton::Left || !interactable) return;
    Press();
}

void AnimatedButton::Press() {
    if (!isActiveAndEnabled()) return;
    // A button without an animator still clicks.
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger("Pressed");
    // Scheduled by name: keep the string in step with the method's name.
    Invoke("InvokeOnClickAction", kClickDelay);
}

void AnimatedButton::InvokeOnClickAction() {
    m_OnClick.Invoke();
}

void AnimatedButton::Describe(engine::Reflect<AnimatedButton>& r) {
    r.Base<engine::Behaviour>();
    r.Field("interactable", &AnimatedButton::interactable)
        .Field("m_OnClick", &AnimatedButton::m_OnClick)
        .Field("m_animator", &AnimatedButton::m_animator);
    r.Method("Press", &AnimatedButton::Press)
        .Method("InvokeOnClickAction", &AnimatedButton::InvokeOnClickAction);
}
