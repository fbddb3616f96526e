/*
 * Delivers a click and then, to components that take presses but no clicks, a press and a release.
 */
#include "ui/focus/FocusTap.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"

namespace Tessel::Focus {

int FocusTap(engine::GameObject* element) {
    if (!element) return 0;
    engine::PointerEventData data;
    data.eligibleForClick = true;
    int took = engine::EventSystem::ExecuteClick(element, data);
    // Press-only components, by handle: a handler may destroy another component.
    std::vector<engine::Ref<engine::Component>> pressOnly;
    // Collected before any press handler runs, since a handler could change the component list
    // during the loop.
    for (size_t i = 0; i < element->ComponentCount(); ++i) {
        engine::Component* c = element->ComponentAt(i);
        // Click handlers were already served by ExecuteClick and would otherwise act twice.
        if (c->As<engine::IPointerClickHandler>() || !c->As<engine::IPointerDownHandler>()) continue;
        if (c->IsBehaviour() && !static_cast<engine::Behaviour*>(c)->isActiveAndEnabled()) continue;
        pressOnly.emplace_back(c);
    }
    for (auto& ref : pressOnly)
        if (auto* down = ref.Get() ? ref->As<engine::IPointerDownHandler>() : nullptr) {
            down->OnPointerDown(data);
            ++took;
        }
    // Releases follow after all presses and are not counted; a component destroyed by a press is
    // skipped.
    for (auto& ref : pressOnly)
        if (auto* up = ref.Get() ? ref->As<engine::IPointerUpHandler>() : nullptr) up->OnPointerUp(data);
    return took;
}

}  // namespace Tessel::Focus
