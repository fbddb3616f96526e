/*
 * Climbs from an object to the root, looking for an enabled canvas group that forbids interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // Tested after interactable, so a group that ignores its parents can still forbid
            // interaction itself.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
