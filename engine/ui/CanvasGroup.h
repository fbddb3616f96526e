#pragma once
// CanvasGroup: alpha and interaction for a whole subtree. Alphas multiply down the tree; a group with
// `ignoreParentGroups` starts afresh. Without `blocksRaycasts` nothing below takes touches (they go
// through to what lies behind); without `interactable` the selectables below are shown disabled.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(Reflect<CanvasGroup>& r) {
        r.Base<Behaviour>();
        r.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    /// Whether the enabled groups on `go` and above (up to one that ignores its parents) allow interaction.
    static bool AllowsInteraction(const GameObject* go);
};

}  // namespace engine
