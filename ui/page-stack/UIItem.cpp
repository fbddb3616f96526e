/*
 * Remembers the stack behaviours on one instance's root object and turns each stack event into the
 * matching call on them. The list is gathered once in the constructor, and the Send methods share
 * ForEach, which walks it in that order.
 */
#include "ui/page-stack/UIItem.h"

#include "ui/page-stack/IUIStackBehaviour.h"
#include "ui/page-stack/UIShowArgs.h"

namespace TesselUI {

namespace {

// A behaviour removed since the item was made is skipped.
template <class F>
void ForEach(const std::vector<engine::Ref<engine::Component>>& behaviours, F&& call) {
    for (const auto& ref : behaviours)
        if (engine::Component* c = ref.Get())
            if (auto* b = dynamic_cast<IUIStackBehaviour*>(c)) call(*c, *b);
}

}  // namespace

UIItem::UIItem(std::shared_ptr<engine::Template> prefab, engine::GameObject* instance)
    : Prefab(std::move(prefab)), Instance(instance) {
    // A null instance leaves the item with an empty list, on which every Send does nothing.
    if (!instance) return;
    // The interface is not an engine object, so each hit is cast across to its Component, which a
    // Ref can hold.
    for (auto* b : instance->GetComponents<IUIStackBehaviour>())
        UiStackBehaviours.emplace_back(dynamic_cast<engine::Component*>(b));
}

void UIItem::SendEnterStack(const UIArgs& args) const {
    ForEach(UiStackBehaviours, [&](engine::Component& c, IUIStackBehaviour& b) {
        // The untyped call comes first, so a dialog that registers itself in OnUIShow, as
        // SingleUiBehaviour does, can be reached through Ins() when its typed receiver runs.
        b.OnUIShow(args);
        UIShowArgs::Deliver(c, args);
    });
}

void UIItem::SendLeaveStack() const {
    ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIClose(); });
}

void UIItem::SendBeenOverlay() const {
    ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIPause(false); });
}

void UIItem::SendDeOverlay() const {
    ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIResume(false); });
}

void UIItem::SendBeenCover() const {
    ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIPause(true); });
}

void UIItem::SendDeCover() const {
    ForEach(UiStackBehaviours, [](engine::Component&, IUIStackBehaviour& b) { b.OnUIResume(true); });
}

}  // namespace TesselUI
