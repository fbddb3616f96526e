/*
 * Tests points against a circle that follows its object: the radius is scaled to world units, then
 * compared with the point's distance from the world centre.
 */
#include "engine/world/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CircleCollider2D::Describe(Reflect<CircleCollider2D>& r) {
    TypeRegistry::Register<Collider2D>("Collider2D");
    r.Base<Collider2D>();
    r.Field("radius", &CircleCollider2D::radius);
}

float CircleCollider2D::worldRadius() const {
    Vector3 s = transform()->lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    float r = worldRadius();
    if (!(r > 0)) return false;
    // Comparing squares avoids a root; the small factor keeps edge points inside despite rounding.
    return (worldPoint - worldCentre()).sqrMagnitude() <= r * r * (1 + 1e-6f);
}

}  // namespace engine
