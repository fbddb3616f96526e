#pragma once
// Depth-first walk over the active part of the current World, in hierarchy order (roots in order, then
// children in sibling order). The world pass and point queries rank by the position it gives.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::detail {

/// Every component of kind T that is enabled on an active object, with its object's position in the walk.
/// Objects already marked for destruction (and what lies below them) are left out: they are gone for the
/// player even though code may still reach them until the end of the frame.
template <class T>
struct Walked {
    T* component;
    int order;
};

template <class T>
void CollectEnabled(GameObject* go, int& counter, std::vector<Walked<T>>& out) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    int order = counter++;
    for (size_t i = 0, n = go->ComponentCount(); i < n; ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->IsBehaviour() || !static_cast<Behaviour*>(c)->enabled() || c->IsDestroying()) continue;
        if (auto* t = c->template As<T>()) out.push_back({t, order});
    }
    for (Transform* child : go->transform()->children()) CollectEnabled(child->gameObject(), counter, out);
}

template <class T>
std::vector<Walked<T>> CollectEnabled() {
    std::vector<Walked<T>> out;
    int counter = 0;
    // Roots may change while game code runs later; the walk itself calls no game code.
    for (GameObject* root : World::Current().Roots()) CollectEnabled(root, counter, out);
    return out;
}

}  // namespace engine::detail
