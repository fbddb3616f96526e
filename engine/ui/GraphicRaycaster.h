#pragma once
// GraphicRaycaster: lets the event system hit the graphics of the canvas on its object. Only graphics that
// are raycast targets, drawn (active, enabled), inside every mask above them and under canvas groups that
// block raycasts are hit; the last drawn comes first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    static void Describe(Reflect<GraphicRaycaster>& r) { r.Base<Behaviour>(); }

    /// Appends the hits at `screenPoint`, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
};

}  // namespace engine
