#pragma once
// Small helpers on scene objects.

#include "engine/core/GameObject.h"

struct SceneObjectExtension {
    /// The object's component of type T, or a new one added to it when it has none. Null for a null object.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* gameObject) {
        if (!gameObject) return nullptr;
        if (T* existing = gameObject->GetComponent<T>()) return existing;
        return gameObject->AddComponent<T>();
    }
};
