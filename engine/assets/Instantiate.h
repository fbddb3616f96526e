#pragma once
// Instancing: clones of templates (and scenes) and of live objects. A clone keeps names, tags, layers,
// active flags and child order; inner references (fields, bindings) point into the clone, references to
// anything outside keep their target. Every field value is set before Awake; then the clone gets
// Awake/OnEnable as any new object (none while it sits under an inactive parent).
//
// Placement: the clone's local placement is the original's; with `worldPositionStays` and a parent, its
// world placement is the original's (a template's root placement counts as world placement).

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A new instance of `original` under `parent` (a root when null). Null (logged) for a null template.
GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
/// A copy of a live object and its descendants, with the described fields of their components. Null
/// (logged) when the original is null or carries a component type that is not registered.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
/// Clones the object of `original` and returns the clone's matching component (same slot), or null.
Component* InstantiateComponent(Component* original, Transform* parent = nullptr,
                                bool worldPositionStays = false);

/// The typed form: the clone's counterpart of a component of a live object.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}
/// The typed form for templates: the instance root's first T, or null (the instance stays either way).
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const std::shared_ptr<Template>& original,
                                                        Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    GameObject* root = Instantiate(original, parent, worldPositionStays);
    return root ? root->GetComponent<T>() : nullptr;
}

/// Creates the objects of a scene file as roots, in file order, then runs Awake/OnEnable root by root.
/// Returns the roots.
std::vector<GameObject*> InstantiateScene(const Template& scene);

}  // namespace engine
