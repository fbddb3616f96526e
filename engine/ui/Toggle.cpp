/*
 * Keeps the value, the shown graphic and the group in step, whether a change comes from a click, a
 * call, the group or a directly written field. SetIsOn checks the group's rule, stores the value,
 * has the group turn the others off, then shows and reports it. The group changes its members
 * through SetFromGroup, which does not notify the group again. LateUpdate finds direct writes by
 * comparing the fields with what was last shown and registered.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
    if (isOn && registeredWith_) registeredWith_->NotifyToggleOn(this, false);
    ShowValue(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = registeredWith_.Get()) g->UnregisterToggle(this);
    // Cleared so that SetGroup in OnEnable sees a difference and registers again; `group` itself
    // is kept.
    registeredWith_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Fields written directly (templates) take effect here without callbacks.
    if (group != registeredWith_) SetGroup(group.Get());
    if (!shownOnce_ || shownOn_ != isOn) {
        if (isOn && registeredWith_) registeredWith_->NotifyToggleOn(this, false);
        ShowValue(toggleTransition == ToggleTransition::None);
    }
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    if (registeredWith_ == newGroup) return;
    // The old group's list is left before the new one is entered; a null group only leaves.
    if (ToggleGroup* old = registeredWith_.Get()) old->UnregisterToggle(this);
    registeredWith_ = newGroup;
    if (newGroup && isActiveAndEnabled()) newGroup->RegisterToggle(this);
}

void Toggle::SetIsOn(bool value, bool sendCallback) {
    // An equal value still goes through once if nothing was shown yet, so the graphic gets its
    // first state.
    if (isOn == value && shownOnce_) return;
    ToggleGroup* g = registeredWith_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // Refuses only to turn off the last toggle that is on, and only while both the group and this
    // toggle are active.
    if (grouped && isOn && !value && !g->allowSwitchOff && !g->AnyOtherOn(this))
        return;  // the last one stays on
    bool changed = isOn != value;
    isOn = value;
    // The value is stored first and the others go off before this toggle reports. With A on,
    // turning B on calls A's callback with false, then B's with true.
    if (grouped && value) g->NotifyToggleOn(this, sendCallback);
    ShowValue(toggleTransition == ToggleTransition::None);
    if (changed && sendCallback) onValueChanged.Invoke(Value(isOn));
}

// Skips the rule about the last toggle, which lets SetAllTogglesOff clear a group even when
// `allowSwitchOff` is false.
void Toggle::SetFromGroup(bool value, bool sendCallback) {
    if (isOn == value) return;
    isOn = value;
    ShowValue(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(Value(isOn));
}

void Toggle::ShowValue(bool instant) {
    // Remembering the shown value keeps LateUpdate from treating this change as a direct write.
    shownOn_ = isOn;
    shownOnce_ = true;
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::Describe(Reflect<Toggle>& r) {
    r.Base<Selectable>();
    r.Field("isOn", &Toggle::isOn)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
    // By name, "OnPointerClick" runs InternalToggle, which needs no event data and so skips the
    // mouse button check.
    r.Method("OnPointerClick", &Toggle::InternalToggle).Method("SetIsOn", &Toggle::SetIsOnByName);
}

// ---- ToggleGroup ------------------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out entries whose toggle no longer exists.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Callbacks may add or remove toggles, so the loop runs over a copy; its Refs let a toggle
    // destroyed along the way be skipped.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& ref : snapshot)
        if (Toggle* t = ref.Get(); t && t != toggle) t->SetFromGroup(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->isOn) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyOtherOn(const Toggle* except) const {
    for (Toggle* t : ActiveToggles())
        if (t != except) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& ref : snapshot)
        if (Toggle* t = ref.Get()) t->SetFromGroup(false, sendCallback);
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> on = ActiveToggles();
    // Turning the first one on goes through SetIsOn and therefore calls its callback.
    if (!allowSwitchOff && on.empty()) {
        for (auto& ref : toggles_)
            if (Toggle* t = ref.Get()) {
                t->SetIsOn(true);
                return;
            }
    }
    // ActiveToggles keeps registration order, so the earliest registered toggle that is on wins.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::Describe(Reflect<ToggleGroup>& r) {
    r.Base<Behaviour>();
    r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    r.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOffByName);
}

}  // namespace engine
