#pragma once
// Collider2D: the base of the 2D shapes that point queries hit (Physics2D). A collider is hit only while its
// object is active and the collider is enabled. Shapes follow their object's transform: position, rotation
// and scale. There is no simulation: colliders are hit areas.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

class Renderer2D;

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;  // kept for data; point queries hit triggers too
    Vector2 offset;          // shape centre in the object's local space

    static void Describe(Reflect<Collider2D>& r);

    /// Whether the world point lies inside the shape (edges included). Ignores enabled and active.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    /// The shape's centre in world space.
    Vector2 worldCentre() const;
    /// The renderer whose draw order ranks this collider in queries: the one on its own object, else the
    /// nearest in its parents, else the first in its children; null when there is none.
    const Renderer2D* drawOrderRenderer() const;
};

}  // namespace engine
