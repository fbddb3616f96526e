#pragma once
// UIGroup: the items opened together by one Cover or Overlay, in the order of their templates (the first
// is drawn behind), under a holder object of their own when the stack creates holders.

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/page-stack/UIArgs.h"
#include "ui/page-stack/UIItem.h"

namespace TesselUI {

class UIStack;

using UITemplates = std::vector<std::shared_ptr<engine::Template>>;

class UIGroup {
public:
    /// Builds the group: the holder (when the stack creates holders), then one item per template from the
    /// stack's pool (active, OnUISpawned already run), then the stack's OnUIGroupCreated.
    UIGroup(UIStack& stack, const UITemplates& templates);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;

    std::vector<UIItem> Items;
    /// The holder object "Group", or none when the stack creates no holders.
    engine::Ref<engine::GameObject> holder;
    /// The stack that owns the group.
    engine::Ref<UIStack> Stack;

    /// Takes a fresh instance for every item from the pool and places it under the holder; the items'
    /// behaviour lists stay as they were.
    void Spawn();
    /// Hands every item's instance back to the pool in item order, then destroys the holder.
    void Despawn(bool destroy);

    // Each goes to every item whose instance still exists, in item order.
    void SendEnterStack(const UIArgs& args) const;
    void SendLeaveStack() const;
    void SendBeenOverlay() const;
    void SendDeOverlay() const;
    void SendBeenCover() const;
    void SendDeCover() const;
    /// Activates or deactivates every item's instance (cover and uncover).
    void SetInstancesActive(bool active) const;

private:
    template <class F>
    void EachLive(F&& call) const;
};

}  // namespace TesselUI
