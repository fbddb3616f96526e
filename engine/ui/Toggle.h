#pragma once
// Toggle: an on/off control. A click flips `isOn` (while interactable); `graphic` (the check mark) shows
// when on; `onValueChanged` gets the new bool. In a ToggleGroup turning one on turns the others off, and
// the last one on cannot be switched off unless the group allows it.

#include "engine/core/CallList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool isOn = true;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    CallList onValueChanged;

    static void Describe(Reflect<Toggle>& r);

    /// Sets the value; `onValueChanged` is called when it changed and `sendCallback` is set.
    void SetIsOn(bool value, bool sendCallback = true);
    void SetIsOnWithoutNotify(bool value) { SetIsOn(value, false); }
    /// Moves the toggle to another group (null: none).
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& data) override;
    /// A click: flips the value when active and interactable.
    void InternalToggle();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class ToggleGroup;
    void SetFromGroup(bool value, bool sendCallback);
    void ShowValue(bool instant);
    void SetIsOnByName(bool value) { SetIsOn(value); }
    bool shownOn_ = false;
    bool shownOnce_ = false;
    Ref<ToggleGroup> registeredWith_;
};

template <>
struct EnumNames<Toggle::ToggleTransition> {
    static std::vector<std::pair<long long, std::string>> Get() { return {{0, "None"}, {1, "Fade"}}; }
};

}  // namespace engine
