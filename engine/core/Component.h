#pragma once
// Component: a part of a GameObject, owned by it. Behaviour: a component with an enabled flag, the
// lifecycle calls, stepwise tasks and invokes. Game components derive from Behaviour.
//
// Lifecycle, in order: Awake (created, or first activated), OnEnable, Start (before the first Update, in
// the next Start phase), FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy (only after an Awake).

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

namespace detail {
/// What a component's dynamic type answers to a cast into the kind of one slot.
enum CastAnswer : uint8_t { kCastUnknown = 0, kCastYes = 1, kCastNo = 2 };
int NewCastSlot();
/// A small number per kind asked for through Component::As, given on the first ask.
template <class T>
int CastSlot() {
    static const int slot = NewCastSlot();
    return slot;
}
/// The answers of one dynamic type, indexed by slot; it lives as long as the program. Main thread only.
std::vector<uint8_t>& CastAnswersOf(const std::type_info& type);
}  // namespace detail

class Component : public Object {
public:
    ~Component() override = default;

    /// The owning object; valid for the component's whole life.
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// The owning object's name.
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    bool CompareTag(const std::string& tag) const;

    /// Calls by name on this component's object (see GameObject).
    void SendMessage(const std::string& method, const Value& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(const std::string& method, const Value& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    /// True for Behaviour and its kinds.
    virtual bool IsBehaviour() const { return false; }

    /// This component as a T (a component kind or an interface), or null: what dynamic_cast gives, from a
    /// table kept per dynamic type, so GetComponent and the frame's walks cost a read after the first ask.
    template <class T>
    T* As() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    mutable std::vector<uint8_t>* casts_ = nullptr;  // the answers of this dynamic type, found on first use
};

template <class T>
T* Component::As() const {
    auto* self = const_cast<Component*>(this);
    if constexpr (std::is_base_of_v<T, Component>) {
        return self;
    } else {
        if (!casts_) casts_ = &detail::CastAnswersOf(typeid(*this));
        auto slot = static_cast<size_t>(detail::CastSlot<std::remove_cv_t<T>>());
        if (slot >= casts_->size()) casts_->resize(slot + 1, detail::kCastUnknown);
        uint8_t& answer = (*casts_)[slot];
        if (answer == detail::kCastUnknown)
            answer = dynamic_cast<T*>(self) ? detail::kCastYes : detail::kCastNo;
        if (answer == detail::kCastNo) return nullptr;
        // A component kind is reached by a plain downcast; an interface beside Component needs the
        // cross-cast.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(self);
        else
            return dynamic_cast<T*>(self);
    }
}

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    /// Turning a behaviour off calls OnDisable; its tasks keep running.
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    // ---- lifecycle (all optional) ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty steps note that they were reached: the type has no such step, and the frame skips it after.
    // So an override never calls these four base steps (there is nothing in them to call).
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    /// The immediate-mode GUI pass (GUI, GUILayout), once a frame after LateUpdate.
    virtual void OnGUI() { noOnGUI_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // ---- stepwise tasks ----
    /// Starts `task` and runs it to its first wait. Fails (logged, absent handle) on an inactive object.
    CoroutineHandle StartCoroutine(Coroutine task, const std::string& name = {});
    /// Starts the registered task method `method` (no argument or one).
    CoroutineHandle StartCoroutine(const std::string& method, const Value& arg = {});
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // ---- calls by name after a delay (game time) ----
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    /// Lifecycle bookkeeping, read by the World and by tests.
    bool awakened() const { return awakened_; }
    bool started() const { return started_; }

protected:
    Behaviour() = default;

private:
    friend class World;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
    // The type lacks that step (its empty base step was reached).
    bool noFixedUpdate_ = false, noUpdate_ = false, noLateUpdate_ = false, noOnGUI_ = false;
    // On the World's list of a step (indexed by World::StepList): set and cleared by the World only.
    bool listed_[5] = {false, false, false, false, false};
    uint64_t order_ = 0;  // creation order (Update order)
};

/// Destroys an object or component at the end of the frame (or once `delay` game seconds have passed).
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(static_cast<Object*>(ref.Get()), delay);
}
/// Destroys at once; for the few places that need the object gone before the next line.
void DestroyImmediate(Object* object);
/// Keeps the root of `object` alive across scene loads.
void DontDestroyOnLoad(Object* object);

}  // namespace engine
