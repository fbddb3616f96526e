/*
 * Opens and closes groups at the end of `Pages` and sends the pause, show, close and resume
 * notifications around each change. Cover and Overlay check the templates, pause what is on top,
 * then build, link and announce the new group. Back and BackTo close from the top and drop a page
 * once it is empty. Back unlinks a group before its close notifications, BackTo after them, so
 * TopGroup() gives different answers during the two.
 */
#include "ui/page-stack/UIStack.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace TesselUI {

// Reports the first null by its index: {A, null} logs template 1. An empty list passes.
bool UIStack::CheckTemplates(const UITemplates& templates, const char* operation) const {
    for (size_t i = 0; i < templates.size(); ++i) {
        if (templates[i]) continue;
        engine::Debug::LogError(std::string("UIStack.") + operation + " on " + name() + ": template " +
                                std::to_string(i) + " is missing; nothing opened");
        return false;
    }
    return true;
}

// Searches for the page instead of popping the last one, because a close notification may have
// changed `Pages`.
void UIStack::RemovePage(const std::shared_ptr<UIPage>& page) {
    auto it = std::find(Pages.begin(), Pages.end(), page);
    if (it != Pages.end()) Pages.erase(it);
}

std::shared_ptr<UIGroup> UIStack::TopGroup() const {
    return Pages.empty() ? nullptr : Pages.back()->Last();
}

UIItem UIStack::PrefabToUIItem(const std::shared_ptr<engine::Template>& prefab, engine::Transform* parent) {
    engine::GameObject* instance = Spawn(prefab);
    if (instance && parent) instance->transform()->SetParent(parent, true);
    return UIItem(prefab, instance);
}

std::shared_ptr<UIGroup> UIStack::Cover(const UITemplates& templates, bool destroyBefore,
                                        const UIArgs& args) {
    (void)destroyBefore;
    if (!CheckTemplates(templates, "Cover")) return nullptr;
    if (!Pages.empty()) {
        std::shared_ptr<UIPage> below = Pages.back();
        // Paused before it is hidden, so the notification runs ahead of the deactivation.
        below->SendBeenCover();
        below->SetInstancesActive(false);
    }
    auto page = std::make_shared<UIPage>();
    Pages.push_back(page);
    auto group = std::make_shared<UIGroup>(*this, templates);
    // Linked before SendEnterStack, so an OnUIShow that asks for TopGroup() finds its own group.
    page->Groups.push_back(group);
    group->SendEnterStack(args);
    return group;
}

std::shared_ptr<UIGroup> UIStack::Overlay(const UITemplates& templates, const UIArgs& args) {
    if (!CheckTemplates(templates, "Overlay")) return nullptr;
    if (Pages.empty()) Pages.push_back(std::make_shared<UIPage>());
    std::shared_ptr<UIPage> page = Pages.back();
    if (std::shared_ptr<UIGroup> previous = page->Last()) previous->SendBeenOverlay();
    auto group = std::make_shared<UIGroup>(*this, templates);
    page->Groups.push_back(group);
    group->SendEnterStack(args);
    return group;
}

void UIStack::Back(bool destroy) {
    if (Pages.empty()) {
        engine::Debug::LogError("没有任何界面可以回退");
        return;
    }
    std::shared_ptr<UIPage> page = Pages.back();
    // This pointer keeps the group alive after the unlinking below, through its close and despawn.
    std::shared_ptr<UIGroup> closing = page->Last();
    page->Remove(closing.get());
    if (closing) {
        closing->SendLeaveStack();
        closing->Despawn(destroy);
    }
    // With groups [A, B] on the page, closing B resumes A and ends here. With A alone, the page
    // goes and the one beneath is shown.
    if (std::shared_ptr<UIGroup> top = page->Last()) {
        top->SendDeOverlay();
        return;
    }
    RemovePage(page);
    if (Pages.empty()) return;
    std::shared_ptr<UIPage> uncovered = Pages.back();
    uncovered->SetInstancesActive(true);
    uncovered->SendDeCover();
}

void UIStack::BackTo(const std::shared_ptr<UIGroup>& group, bool destroy) {
    if (Pages.empty()) {
        engine::Debug::LogError("fail");
        return;
    }
    // Already on top: nothing closes and nothing is notified. A null group matches no group, so
    // the loop below closes everything.
    if (group && TopGroup() == group) return;
    bool uncovered = false;
    bool endedInsidePage = false;
    // Example with pages [M, X] and [A], going back to M: A closes and its page goes, setting
    // `uncovered`; X closes, setting `endedInsidePage`; M is then on top and the loop stops. M's
    // page is shown and resumed, and M also gets its SendDeOverlay.
    while (!Pages.empty()) {
        std::shared_ptr<UIPage> page = Pages.back();
        std::shared_ptr<UIGroup> top = page->Last();
        if (top && top == group) break;
        // A group closed here is still linked during its close notifications.
        if (top) {
            top->SendLeaveStack();
            top->Despawn(destroy);
            page->Remove(top.get());
        }
        if (page->Last()) {
            endedInsidePage = true;
            continue;
        }
        RemovePage(page);
        endedInsidePage = false;
        if (Pages.empty()) return;  // the group was on no page: everything is closed, nothing resumes
        uncovered = true;
    }
    if (Pages.empty()) return;
    if (uncovered) {
        std::shared_ptr<UIPage> current = Pages.back();
        // Done once, for the final page: pages passed on the way down are not reactivated before
        // their groups close.
        current->SetInstancesActive(true);
        current->SendDeCover();
    }
    if (endedInsidePage) group->SendDeOverlay();
}

}  // namespace TesselUI
