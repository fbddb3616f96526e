#pragma once
// A rectangle of `size` around `offset` in the object's local space; scaled and rotated with the object.

#include "engine/world/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    static void Describe(Reflect<BoxCollider2D>& r);
    bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace engine
