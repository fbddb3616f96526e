/*
 * Lists enabled shields with the manager, whose Back handler only checks whether that list is
 * empty.
 */
#include "ui/focus/FocusShieldCancelItem.h"

#include "engine/core/GameObject.h"
#include "ui/focus/FocusManager.h"

namespace Tessel::Focus {

void FocusShieldCancelItem::Describe(engine::Reflect<FocusShieldCancelItem>& r) {
    r.Base<engine::Behaviour>();
}

void FocusShieldCancelItem::OnEnable() {
    FocusManager::Ins()->ShieldCancelItems.emplace_back(this);
}

void FocusShieldCancelItem::OnDisable() {
    // Each shield removes just its own entry, so the others stay in force.
    if (FocusManager* m = FocusManager::Existing())
        std::erase_if(m->ShieldCancelItems, [this](const auto& r) { return r.Get() == this; });
}

}  // namespace Tessel::Focus
