#pragma once
// Selectable: the base of the controls (buttons, toggles, sliders, input fields). It shows its state --
// normal, highlighted (pointer over), pressed, disabled -- by tinting `targetGraphic`, swapping the sprite
// of an Image target, or setting the animator triggers "Normal"/"Highlighted"/"Pressed"/"Disabled" of an
// Animator on the same object (found by its registered type name, so the animator stays optional). A
// press selects it in the event system. It is interactable when `interactable` is set and no canvas group
// above forbids it.

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void Describe(Reflect<ColorBlock>& r) {
        r.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;
    static void Describe(Reflect<SpriteState>& r) {
        r.Field("highlightedSprite", &SpriteState::highlightedSprite)
            .Field("pressedSprite", &SpriteState::pressedSprite)
            .Field("disabledSprite", &SpriteState::disabledSprite);
    }
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
    static void Describe(Reflect<AnimationTriggers>& r) {
        r.Field("normalTrigger", &AnimationTriggers::normalTrigger)
            .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
            .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
            .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
    }
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;

    static void Describe(Reflect<Selectable>& r);

    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return state_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Re-reads the state (interactable, pressed, hovered) and shows it when it changed.
    void Evaluate(bool instant = false);
    bool pressed_ = false;
    bool hovered_ = false;

private:
    void SetTrigger(const std::string& trigger);
    SelectionState state_ = SelectionState::Normal;
    bool shown_ = false;
    std::shared_ptr<Sprite> normalSprite_;
    bool normalSpriteKnown_ = false;
};

template <>
struct EnumNames<Selectable::Transition> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "None"}, {1, "ColorTint"}, {2, "SpriteSwap"}, {3, "Animation"}};
    }
};

}  // namespace engine
