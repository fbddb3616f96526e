#pragma once
// A tab: its toggle switched on makes it the active tab among its active siblings (each of which must carry
// a tab), shows its contents and its active look, and raises onActiveChange (state, customArg); the tabs it
// replaces raise theirs with false first.

#include <string>
#include <vector>

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Toggle.h"

namespace GameClient {

/// Raised with the tab's new state and its customArg: listeners and bindings get the parameter table
/// {"active": bool, "customArg": text}.
using TabBtnEvent = engine::CallList;

class TabBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::GameObject> activeNode;
    engine::Ref<engine::GameObject> disactiveNode;
    std::vector<engine::Ref<engine::GameObject>> contents;
    TabBtnEvent onActiveChange;
    std::string customArg;
    bool isActived = false;

    /// Bound to the toggle's value change: switching on an inactive tab makes it the active one.
    void OnToggleOn(bool active);
    void HandleData(bool active);
    /// true switches the toggle on (reaching OnToggleOn through its binding); false does nothing.
    void SetActive(bool active);

    void Awake() override;
    static void Describe(engine::Reflect<TabBtn>& r);
};

}  // namespace GameClient
