/*
 * Carries a collider's local offset into world space, and walks the hierarchy for the renderer
 * that stands for it in draw order.
 */
#include "engine/world/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/world/Renderer2D.h"

namespace engine {

void Collider2D::Describe(Reflect<Collider2D>& r) {
    r.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
}

Vector2 Collider2D::worldCentre() const {
    return transform()->TransformPoint(offset);
}

const Renderer2D* Collider2D::drawOrderRenderer() const {
    if (auto* own = GetComponent<Renderer2D>()) return own;
    // Starts at the parent, as the object itself was checked above, and ends past the root.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<Renderer2D>()) return r;
    return GetComponentInChildren<Renderer2D>(true);
}

}  // namespace engine
