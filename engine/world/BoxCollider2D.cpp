#include "engine/world/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider2D::Describe(Reflect<BoxCollider2D>& r) {
    TypeRegistry::Register<Collider2D>("Collider2D");
    r.Base<Collider2D>();
    r.Field("size", &BoxCollider2D::size);
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    // The box in world space is a parallelogram: corner o and edges u, v. Solve p - o = a u + b v; this stays
    // sound for a box squashed flat (scale 0), which then hits nothing.
    const Transform& t = *transform();
    Vector2 half = size * 0.5f;
    Vector2 o = t.TransformPoint(Vector3(offset - half));
    Vector2 u = Vector2(t.TransformPoint(Vector3(offset + Vector2{half.x, -half.y}))) - o;
    Vector2 v = Vector2(t.TransformPoint(Vector3(offset + Vector2{-half.x, half.y}))) - o;
    float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-12f) return false;
    Vector2 d = worldPoint - o;
    float a = (d.x * v.y - d.y * v.x) / det;
    float b = (u.x * d.y - u.y * d.x) / det;
    constexpr float eps = 1e-6f;
    return a >= -eps && a <= 1 + eps && b >= -eps && b <= 1 + eps;
}

}  // namespace engine
