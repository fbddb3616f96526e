#pragma once
// Ref<T>: the handle that game code keeps to objects and components. It reads as absent once its
// target is deleted (after the destroy flush), and never dangles, even when the slot is reused.

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    Ref(T* p) : id_(p ? p->GetInstanceID() : ObjectId{}) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(other.Id()) {  // NOLINT
        // The target of `other` is a U, hence a T: static resolution stays valid.
    }

    /// Builds a Ref from an id known to name a T (or nothing).
    static Ref FromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

    /// The target, or null when absent.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    /// The target; throws MissingReferenceException when absent (caught and logged by the frame loop).
    T* operator->() const {
        T* p = Get();
        if (!p) ThrowMissing();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    /// Two handles are equal when they name the same live target, or both are absent.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        bool a = IsValid(), b = other.IsValid();
        if (!a || !b) return a == b;
        return id_ == other.Id();
    }
    bool operator==(std::nullptr_t) const { return !IsValid(); }
    bool operator==(const T* p) const { return p ? (IsValid() && id_ == p->GetInstanceID()) : !IsValid(); }

private:
    [[noreturn]] static void ThrowMissing() {
        throw MissingReferenceException("The object of type referenced has been destroyed but you are still trying to access it.");
    }
    ObjectId id_;
};

/// Checked downcast of a handle: absent when the target is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    U* p = r.Get();
    return Ref<T>(p ? dynamic_cast<T*>(p) : nullptr);
}

}  // namespace engine
