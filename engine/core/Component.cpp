/*
 * Forwards component calls to the owning GameObject, and behaviour calls to the current World and
 * its scheduler; a behaviour keeps no list of its own tasks or invokes. It also hands out the
 * slots and answer tables behind Component::As. The forwarders use gameObject_ unchecked, so a
 * component must first be attached, which is when GameObject::Attach sets it.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
int NewCastSlot() {
    // The first kind cast to gets slot 0, the next 1, and so on; every type's answer table is
    // indexed by these same numbers.
    static int next = 0;
    return next++;
}

std::vector<uint8_t>& CastAnswersOf(const std::type_info& type) {
    // Node-based, so the answers of a type stay where components point at them.
    static auto* answers = new std::unordered_map<std::type_index, std::vector<uint8_t>>();
    // operator[] adds an empty table for a type seen for the first time; As grows it to the slot
    // it needs.
    return (*answers)[std::type_index(type)];
}
}  // namespace detail

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(const std::string& method, const Value& arg, SendMessageOptions options) const {
    gameObject_->SendMessage(method, arg, options);
}

void Component::BroadcastMessage(const std::string& method, const Value& arg, SendMessageOptions options) const {
    gameObject_->BroadcastMessage(method, arg, options);
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag changes before the World is told, so code run in response already sees the new
    // value.
    enabled_ = on;
    World::Current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

CoroutineHandle Behaviour::StartCoroutine(Coroutine task, const std::string& name) {
    // On refusal the task is destroyed with its frame; a Coroutine starts suspended, so a fresh
    // one has run none of its body.
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + this->name() +
                        "' is inactive!");
        return {};
    }
    return World::Current().scheduler().Start(this, std::move(task), name);
}

CoroutineHandle Behaviour::StartCoroutine(const std::string& method, const Value& arg) {
    const TypeInfo* type = TypeRegistry::OfObject(*this);
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    // Checked before the call, so a plain method is refused without being run.
    if (!m || !m->returnsCoroutine) {
        Debug::LogError("Coroutine '" + method + "' couldn't be started!");
        return {};
    }
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + this->name() +
                        "' is inactive!");
        return {};
    }
    std::optional<Coroutine> task = m->call(this, arg);
    if (!task) return {};
    // Started under the method name, the same key StopCoroutine(name) passes to the scheduler.
    return World::Current().scheduler().Start(this, std::move(*task), method);
}

void Behaviour::StopCoroutine(CoroutineHandle handle) { World::Current().scheduler().Stop(handle); }

void Behaviour::StopCoroutine(const std::string& name) { World::Current().scheduler().Stop(this, name); }

void Behaviour::StopAllCoroutines() { World::Current().scheduler().StopAll(this); }

// Passes 0 as the rate, so InvokeRepeating("Tick", 2, 0) makes the same request as Invoke("Tick",
// 2).
void Behaviour::Invoke(const std::string& method, float delay) { World::Current().AddInvoke(this, method, delay, 0); }

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    World::Current().AddInvoke(this, method, delay, rate);
}

// A null name stands for any method; the overload below narrows it to one.
void Behaviour::CancelInvoke() { World::Current().CancelInvokes(this, nullptr); }

void Behaviour::CancelInvoke(const std::string& method) { World::Current().CancelInvokes(this, &method); }

bool Behaviour::IsInvoking(const std::string& method) const { return World::Current().HasInvoke(this, &method); }

bool Behaviour::IsInvoking() const { return World::Current().HasInvoke(this, nullptr); }

void Destroy(Object* object, float delay) { World::Current().RequestDestroy(object, delay); }

void DestroyImmediate(Object* object) { World::Current().DestroyNow(object); }

void DontDestroyOnLoad(Object* object) {
    // dynamic_cast gives null for a null object, so null falls through both casts and is ignored.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    if (go->transform()->parent()) Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    // A child is not refused: its root is marked, and GameObject::IsPersistent asks the root.
    World::Current().MarkPersistent(go->transform()->root()->gameObject());
}

}  // namespace engine
