#pragma once
// Point queries against the 2D colliders of the current World. Results are ranked the way the world pass
// draws: the collider whose renderer draws on top comes first (sorting layer, then order in layer, then the
// later object in the hierarchy). Pointers are valid for this frame only.

#include <vector>

#include "engine/core/Math.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/Collider2D.h"

namespace engine {

class Physics2D {
public:
    /// The topmost enabled collider of an active object containing `worldPoint`, or null.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    /// Every such collider, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
};

}  // namespace engine
