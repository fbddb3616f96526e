/*
 * Keeps each enabled instance in the manager's MenuItems, where MenuKey picks the last, and
 * answers by tapping its own element.
 */
#include "ui/focus/FocusMenuItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusTap.h"

namespace Tessel::Focus {

void FocusMenuItem::Describe(engine::Reflect<FocusMenuItem>& r) {
    r.Base<engine::Behaviour>();
}

void FocusMenuItem::OnEnable() {
    FocusManager::Ins()->MenuItems.emplace_back(this);
}

void FocusMenuItem::OnDisable() {
    // Existing() avoids building a new manager while objects are torn down.
    if (FocusManager* m = FocusManager::Existing())
        std::erase_if(m->MenuItems, [this](const auto& r) { return r.Get() == this; });
}

void FocusMenuItem::OnMenu() {
    FocusTap(gameObject());
}

}  // namespace Tessel::Focus
