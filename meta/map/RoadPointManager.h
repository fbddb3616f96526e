#pragma once
// A layout tool for the map: spreads `c` copies of a marker evenly along the path through the control
// points (this object's descendants, depth first), the first on the first point, none at the very end.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class RoadPointManager : public engine::Behaviour {
public:
    int c = 100;
    engine::Ref<engine::GameObject> template_;             // the marker to copy ("template" in data)
    engine::Ref<engine::GameObject> parent;                // holder of the placed copies
    std::vector<engine::Vector3> pos;                      // where the last Set placed them
    std::vector<engine::Ref<engine::Transform>> children;  // the path's control points

    /// Gathers the control points: every transform under this object, depth first, without the object.
    void GatherChildren();
    /// Destroys the old copies and places `c` new ones along the path.
    void Set();
    /// Places one more copy at each copy under `parent`.
    void re();

    static void Describe(engine::Reflect<RoadPointManager>& r);

private:
    void Place(engine::Vector3 position);
};
