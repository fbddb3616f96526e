#pragma once
// A circle of `radius` around `offset` in the object's local space. It stays round: the radius is scaled by
// the larger of the object's x and y scale.

#include "engine/world/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static void Describe(Reflect<CircleCollider2D>& r);
    bool OverlapPoint(Vector2 worldPoint) const override;
    /// The radius in world units.
    float worldRadius() const;
};

}  // namespace engine
