#pragma once
// GameObject: a named node of the scene with an active flag, a Transform and its components. The World
// owns every GameObject; a GameObject owns its components. Keep `Ref<GameObject>` across frames.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    /// Creates an active object with a plain Transform under `parent` (a root when null), keeping local values.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    /// Creates an object whose transform is of kind TTransform (for example a RectTransform).
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        return CreateWithTransform(name, parent, std::make_unique<TTransform>());
    }
    static GameObject* CreateWithTransform(const std::string& name, Transform* parent,
                                           std::unique_ptr<Transform> transform);
    /// An active object by name, or by a "/"-separated path from a root ("Canvas/UITop"); null if none.
    static GameObject* Find(const std::string& nameOrPath);
    /// The first active object carrying a component of type T.
    template <class T>
    static T* FindObjectOfType();

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake (first time) and OnEnable; deactivating runs OnDisable and stops tasks.
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    /// Kept across scene loads (set through DontDestroyOnLoad on its root).
    bool IsPersistent() const;

    // ---- components ----
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    /// Adds a registered component type (null when the type cannot be created).
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    /// By registered type name, or null.
    Component* GetComponent(const std::string& typeName) const;
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

    // ---- calls by name ----
    /// Calls `method` on every component of this object that has it (inactive objects get nothing).
    /// Returns whether any receiver was found; with RequireReceiver a missing one is logged.
    bool SendMessage(const std::string& method, const Value& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    /// The same on this object and every active descendant.
    bool BroadcastMessage(const std::string& method, const Value& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    Component* Attach(std::unique_ptr<Component> component);
    bool Deliver(const std::string& method, const Value& arg) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;  // meaningful on roots
};

// ---- template definitions ------------------------------------------------------------------------------------

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = c->template As<T>()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/World.h"

namespace engine {
template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* root : World::Current().Roots()) {
        if (T* c = root->GetComponentInChildren<T>(false)) return c;
    }
    return nullptr;
}
}  // namespace engine
