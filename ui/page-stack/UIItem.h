#pragma once
// UIItem: one instance of one template inside a group, with the IUIStackBehaviour components found on the
// instance's root object when the item was made (in component order; not refreshed later).

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/page-stack/UIArgs.h"

namespace TesselUI {

class UIItem {
public:
    UIItem(std::shared_ptr<engine::Template> prefab, engine::GameObject* instance);

    std::shared_ptr<engine::Template> Prefab;
    engine::Ref<engine::GameObject> Instance;
    std::vector<engine::Ref<engine::Component>> UiStackBehaviours;

    /// OnUIShow(args) on each behaviour, each followed by its OnUIShowArgs receiver when it declares one.
    void SendEnterStack(const UIArgs& args) const;
    void SendLeaveStack() const;   // OnUIClose()
    void SendBeenOverlay() const;  // OnUIPause(false)
    void SendDeOverlay() const;    // OnUIResume(false)
    void SendBeenCover() const;    // OnUIPause(true)
    void SendDeCover() const;      // OnUIResume(true)
};

}  // namespace TesselUI
