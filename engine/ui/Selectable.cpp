/*
 * Turns pointer events and the interactable setting into one of four visual states and shows it on
 * a graphic, an image or an animator. Handlers only set the pressed_ and hovered_ flags and call
 * Evaluate, which derives the state and runs DoStateTransition when it differs from the one last
 * shown. LateUpdate repeats that check, so changes that arrive without an event are picked up too.
 * Clearing shown_ forces the next evaluation to apply its state even if it is the same.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    // A target that is already set is kept; otherwise a Graphic on this object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    shown_ = false;
    // Instant, so a control that appears does not fade in from its previous look.
    Evaluate(true);
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    // Bypasses Evaluate, which could choose Disabled and runs no transition once the control is
    // inactive. The target is thus put back to its normal look directly.
    DoStateTransition(SelectionState::Normal, true);
    state_ = SelectionState::Normal;
    shown_ = false;
}

void Selectable::LateUpdate() {
    // Interactability can change through a plain field write or a canvas group, neither of which
    // calls this class.
    Evaluate();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    }
    // Recorded even when the control is not interactable. Evaluate still shows Disabled then, but
    // moves to Pressed if the control becomes interactable during the hold.
    pressed_ = true;
    Evaluate();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    pressed_ = false;
    Evaluate();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    Evaluate();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    Evaluate();
}

void Selectable::Evaluate(bool instant) {
    // The order sets the priority: Disabled hides a press, and a press hides hovering. A pressed
    // control therefore stays Pressed when the pointer slides off it, until the button is
    // released.
    SelectionState s = !IsInteractable() ? SelectionState::Disabled
                       : pressed_        ? SelectionState::Pressed
                       : hovered_        ? SelectionState::Highlighted
                                         : SelectionState::Normal;
    if (shown_ && s == state_) return;
    state_ = s;
    shown_ = true;
    if (isActiveAndEnabled()) DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            Graphic* g = targetGraphic.Get();
            if (!g) return;
            // The order must match SelectionState, whose number is the index: Normal 0,
            // Highlighted 1, Pressed 2, Disabled 3. The sprite and trigger arrays below rely on
            // the same order.
            const Color tints[4] = {colors.normalColor, colors.highlightedColor, colors.pressedColor,
                                    colors.disabledColor};
            Color c = tints[static_cast<int>(state)];
            float m = colors.colorMultiplier;
            // The multiplier scales alpha too, so a disabled alpha of 0.5 with a multiplier of 2
            // becomes 1.
            c = {c.r * m, c.g * m, c.b * m, c.a * m};
            g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
            return;
        }
        case Transition::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(targetGraphic.Get());
            if (!image) return;
            // Captured once, before the first assignment below, because afterwards the image may
            // be holding a state sprite.
            if (!normalSpriteKnown_) {
                normalSprite_ = image->sprite;
                normalSpriteKnown_ = true;
            }
            const std::shared_ptr<Sprite> sprites[4] = {normalSprite_, spriteState.highlightedSprite,
                                                        spriteState.pressedSprite,
                                                        spriteState.disabledSprite};
            const auto& s = sprites[static_cast<int>(state)];
            // A state without its own sprite falls back to the normal one.
            image->sprite = s ? s : normalSprite_;
            return;
        }
        case Transition::Animation: {
            const std::string triggers[4] = {
                animationTriggers.normalTrigger, animationTriggers.highlightedTrigger,
                animationTriggers.pressedTrigger, animationTriggers.disabledTrigger};
            // The instant flag has no effect in this mode.
            SetTrigger(triggers[static_cast<int>(state)]);
            return;
        }
    }
}

void Selectable::SetTrigger(const std::string& trigger) {
    // The animator is optional: reach it by its registered name and methods, not by its header.
    const TypeInfo* animatorType = TypeRegistry::Find("Animator");
    if (!animatorType || trigger.empty()) return;
    Component* animator = gameObject()->GetComponent("Animator");
    // The IsBehaviour test has to come first, since the static_cast is valid only for a Behaviour.
    if (!animator || (animator->IsBehaviour() && !static_cast<Behaviour*>(animator)->isActiveAndEnabled()))
        return;
    const TypeInfo* type = TypeRegistry::OfObject(*animator);
    if (!type) return;
    // Clears the other states' triggers before setting the new one, so an unconsumed earlier
    // trigger does not compete with it. The comparison is by text, so a name shared by two states
    // is not reset. The argument kind is checked because the call passes a string.
    if (const MethodInfo* reset = type->FindMethod("ResetTrigger"); reset && reset->arg == ArgKind::String) {
        for (const std::string* t : {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                     &animationTriggers.pressedTrigger, &animationTriggers.disabledTrigger})
            if (*t != trigger)
                World::Guard("ResetTrigger", name(), [&] { reset->call(animator, Value(*t)); });
    }
    if (const MethodInfo* set = type->FindMethod("SetTrigger"); set && set->arg == ArgKind::String)
        World::Guard("SetTrigger", name(), [&] { set->call(animator, Value(trigger)); });
}

void Selectable::Describe(Reflect<Selectable>& r) {
    r.Base<Behaviour>();
    r.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("animationTriggers", &Selectable::animationTriggers);
}

}  // namespace engine
