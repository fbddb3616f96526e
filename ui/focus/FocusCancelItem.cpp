/*
 * Keeps itself in FocusManager's CancelItems while enabled, and turns a Back release into a tap on
 * its own object.
 */
#include "ui/focus/FocusCancelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusTap.h"

namespace Tessel::Focus {

void FocusCancelItem::Describe(engine::Reflect<FocusCancelItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Root", &FocusCancelItem::Root);
}

void FocusCancelItem::OnEnable() {
    StartCoroutine(Register(), "Register");
    FocusManager::Ins()->CancelItems.emplace_back(this);
}

void FocusCancelItem::OnDisable() {
    // Existing() may give null, and then there is no list to leave.
    if (FocusManager* m = FocusManager::Existing())
        std::erase_if(m->CancelItems, [this](const auto& r) { return r.Get() == this; });
}

// Looks for the root two frames after enabling, not at once.
engine::Coroutine FocusCancelItem::Register() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    FindRoot();
}

// A Root already set is kept.
void FocusCancelItem::FindRoot() {
    if (!Root) Root = engine::Ref<FocusRoot>(gameObject()->GetComponentInParent<FocusRoot>());
}

void FocusCancelItem::OnBackUp() {
    if (!FocusManager::Ins()->ClickEnable) return;
    FocusTap(gameObject());
}

}  // namespace Tessel::Focus
