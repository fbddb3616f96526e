/*
 * Keeps itself in the focus manager's HomeItems list while enabled, and answers OnHome with a tap
 * on its own element.
 */
#include "ui/focus/FocusHomeItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusTap.h"

namespace Tessel::Focus {

void FocusHomeItem::Describe(engine::Reflect<FocusHomeItem>& r) {
    r.Base<engine::Behaviour>();
}

void FocusHomeItem::OnEnable() {
    FocusManager::Ins()->HomeItems.emplace_back(this);
}

void FocusHomeItem::OnDisable() {
    // With no manager there is no list to leave, so the null test ends it here.
    if (FocusManager* m = FocusManager::Existing())
        std::erase_if(m->HomeItems, [this](const auto& r) { return r.Get() == this; });
}

void FocusHomeItem::OnHome() {
    FocusTap(gameObject());
}

}  // namespace Tessel::Focus
