/*
 * Creates the instances of one opened group and passes stack notifications on to them. The
 * constructor takes the instances from the stack, the Send methods and SetInstancesActive walk
 * them through EachLive, and Despawn hands them back. Stack, holder and instances are kept as
 * handles, so one that is gone reads as null.
 */
#include "ui/page-stack/UIGroup.h"

#include "engine/ui/RectTransform.h"
#include "ui/page-stack/UIStack.h"

namespace TesselUI {

UIGroup::UIGroup(UIStack& stack, const UITemplates& templates) : Stack(&stack) {
    engine::Transform* parent = nullptr;
    if (stack.CreateGroupHolder) {
        engine::GameObject* go =
            engine::GameObject::CreateWith<engine::RectTransform>("Group", stack.transform());
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        // Fills the stack's object.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        holder = go;
        parent = go->transform();
    }
    Items.reserve(templates.size());
    for (const auto& prefab : templates) Items.push_back(stack.PrefabToUIItem(prefab, parent));
    // Still inside the constructor: the item list is complete, but whoever is creating the group
    // does not hold it yet.
    stack.OnUIGroupCreated(*this);
}

void UIGroup::Spawn() {
    UIStack* stack = Stack.Get();
    if (!stack) return;
    engine::GameObject* parent = holder.Get();
    for (auto& item : Items) {
        engine::GameObject* instance = stack->Spawn(item.Prefab);
        item.Instance = instance;
        if (instance && parent) instance->transform()->SetParent(parent->transform(), true);
    }
}

void UIGroup::Despawn(bool destroy) {
    if (UIStack* stack = Stack.Get())
        for (auto& item : Items) stack->Despawn(item.Instance.Get(), destroy);
    // Comes after the instances are handed back, and runs even when the stack is gone.
    if (holder) engine::Destroy(holder);
}

template <class F>
void UIGroup::EachLive(F&& call) const {
    // The handle is read again for each item, so an instance destroyed by an earlier call in the
    // same pass is skipped. The calls must not add or remove Items, since that would invalidate
    // the loop.
    for (const auto& item : Items)
        if (engine::GameObject* go = item.Instance.Get(); go && !go->IsDestroying()) call(item, *go);
}

void UIGroup::SendEnterStack(const UIArgs& args) const {
    EachLive([&](const UIItem& item, engine::GameObject&) { item.SendEnterStack(args); });
}
void UIGroup::SendLeaveStack() const {
    EachLive([](const UIItem& item, engine::GameObject&) { item.SendLeaveStack(); });
}
void UIGroup::SendBeenOverlay() const {
    EachLive([](const UIItem& item, engine::GameObject&) { item.SendBeenOverlay(); });
}
void UIGroup::SendDeOverlay() const {
    EachLive([](const UIItem& item, engine::GameObject&) { item.SendDeOverlay(); });
}
void UIGroup::SendBeenCover() const {
    EachLive([](const UIItem& item, engine::GameObject&) { item.SendBeenCover(); });
}
void UIGroup::SendDeCover() const {
    EachLive([](const UIItem& item, engine::GameObject&) { item.SendDeCover(); });
}
// EachLive does not look at the active flag, so instances switched off by a cover can be switched
// on again.
void UIGroup::SetInstancesActive(bool active) const {
    EachLive([active](const UIItem&, engine::GameObject& go) { go.SetActive(active); });
}

}  // namespace TesselUI
