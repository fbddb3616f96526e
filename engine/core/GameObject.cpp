/*
 * Finds objects by name or path, holds an object's components, and delivers calls to them by
 * method name. Creation, activation changes and the set-up of attached components are handed to
 * the current World. SendMessage and BroadcastMessage share Deliver, which resolves names through
 * TypeRegistry and holds components as Refs, because a receiver may destroy others as it runs.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return World::Current().NewObject(name, parent, nullptr);
}

GameObject* GameObject::CreateWithTransform(const std::string& name, Transform* parent,
                                            std::unique_ptr<Transform> transform) {
    return World::Current().NewObject(name, parent, std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Find(const std::string& nameOrPath) {
    World& w = World::Current();
    if (nameOrPath.find('/') != std::string::npos) {
        // "/UI/Panel" becomes "UI/Panel", giving root "UI" and the rest "Panel"; "/UI" has no
        // slash left, so the root itself is the answer.
        std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        size_t slash = path.find('/');
        std::string rootName = path.substr(0, slash);
        for (GameObject* r : w.Roots()) {
            if (r->name != rootName || !r->activeInHierarchy()) continue;
            Transform* t = slash == std::string::npos ? r->transform() : r->transform()->Find(path.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    // Depth-first over active objects, roots in order.
    std::vector<Transform*> stack;
    // The stack pops its last entry first, so roots, and children below, are pushed in reverse.
    for (auto it = w.Roots().rbegin(); it != w.Roots().rend(); ++it) stack.push_back((*it)->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // Children are pushed only past this check, so an inactive object hides its whole subtree.
        if (!go->activeInHierarchy()) continue;
        if (go->name == nameOrPath) return go;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag flips, so the World gets the old state: under an inactive parent it is
    // false whatever the object's own flag said.
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    World::Current().OnActiveSelfChanged(this, was);
}

// Only the root's flag counts, so a child moved under another root takes on that root's answer.
bool GameObject::IsPersistent() const { return transform_->root()->gameObject()->persistent_; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // A second transform replaces the first, keeping hierarchy and local placement (RectTransform on UI).
        Transform* old = transform_;
        t->parent_ = old->parent_;
        t->children_ = old->children_;
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localEuler_ = old->localEuler_;
        t->localScale_ = old->localScale_;
        if (t->parent_)
            for (auto& c : t->parent_->children_)
                if (c == old) c = t;
        for (Transform* c : t->children_) c->parent_ = t;
        transform_ = t;
        // Frees the old transform, so the links to it are moved over first. Slot 0 is the
        // transform's place, and this path returns without OnComponentAttached.
        components_[0] = std::move(component);
        return raw;
    }
    components_.push_back(std::move(component));
    // Comes last, once the component is stored and knows its object, so code the World runs can
    // reach both.
    World::Current().OnComponentAttached(raw);
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Debug::LogError("Cannot add component " + type.name + " to " + name);
        return nullptr;
    }
    return Attach(type.create());
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_) {
        const TypeInfo* t = TypeRegistry::OfObject(*c);
        // IsA also accepts derived types, so asking for a base type returns the first match in
        // component order.
        if (t && t->IsA(*wanted)) return c.get();
    }
    return nullptr;
}

bool GameObject::Deliver(const std::string& method, const Value& arg) const {
    bool found = false;
    std::vector<Ref<Component>> targets;
    // Adding a component could reallocate components_ during a walk. With this list, components
    // destroyed meanwhile are skipped and new ones miss this message.
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        const TypeInfo* type = TypeRegistry::OfObject(*c);
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (!m) continue;
        // Set before the call, so a receiver counts as found however its method ends.
        found = true;
        World::Guard("SendMessage", name + "." + method, [&] {
            auto task = m->call(c, arg);
            if (task && c->IsBehaviour()) static_cast<Behaviour*>(c)->StartCoroutine(std::move(*task), method);
        });
    }
    return found;
}

bool GameObject::SendMessage(const std::string& method, const Value& arg, SendMessageOptions options) const {
    bool found = activeInHierarchy_ && Deliver(method, arg);
    if (!found && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + method + " has no receiver!");
    return found;
}

bool GameObject::BroadcastMessage(const std::string& method, const Value& arg, SendMessageOptions options) const {
    bool found = false;
    std::vector<Ref<GameObject>> order;
    // The whole subtree is listed, parents before children, before anything is delivered, so a
    // receiver that moves objects does not change who is visited.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        order.emplace_back(const_cast<GameObject*>(go));
        const auto& kids = go->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Activity is checked at each object's turn, so one switched off by an earlier receiver is
    // passed over. Deliver stands left of || because on the right it would be skipped once found
    // is true.
    for (auto& ref : order)
        if (GameObject* go = ref.Get(); go && go->activeInHierarchy_) found = go->Deliver(method, arg) || found;
    if (!found && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("BroadcastMessage " + method + " has no receiver!");
    return found;
}

}  // namespace engine
