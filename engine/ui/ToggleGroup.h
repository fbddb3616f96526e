#pragma once
// ToggleGroup: at most one of its toggles is on; with `allowSwitchOff` false exactly one is, once any is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    static void Describe(Reflect<ToggleGroup>& r);

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// `toggle` went on: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    /// Whether a toggle other than `except` is on.
    bool AnyOtherOn(const Toggle* except) const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// With switching off forbidden and none on, the first toggle goes on; with several on, the first stays.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    void SetAllTogglesOffByName() { SetAllTogglesOff(true); }
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
