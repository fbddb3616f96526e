#pragma once
// Singleton<T>: the base of scene components that exist once per scene (Board, UITop, MapScene, ...).
// The component registers itself when it is created (Awake) and clears the registration when that same
// component is destroyed, so `Ins()` is absent between scenes and nothing is ever made on demand. A later
// instance replaces an earlier one without a check; destroying the earlier one then leaves `Ins()` alone.
//
//   class UITop : public Singleton<UITop> {
//   public:
//       void Awake() override { Singleton<UITop>::Awake(); ... }   // overrides call the base step
//       static void Describe(engine::Reflect<UITop>& r) { r.Base<engine::Behaviour>(); ... }
//   };
//
// `Base` lets a singleton also be the abstract component through which a lower layer reaches it
// (`class UITop : public Singleton<UITop, IUITop>`); it must derive from engine::Behaviour.

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

template <class T, class Base = engine::Behaviour>
class Singleton : public Base {
    static_assert(std::is_base_of_v<engine::Behaviour, Base>, "a singleton is a Behaviour");

public:
    /// The registered instance, or null. Resolve it again each frame; keep a Ref<T> to hold on to it.
    static T* Ins() { return _instance.Get(); }

    /// Destruction step: clears the registration only when it is this very instance.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }
    /// Creation step: this instance becomes the registered one.
    void Awake() override { _instance = engine::Ref<T>(static_cast<T*>(this)); }

protected:
    Singleton() = default;

private:
    // A generation-checked handle: even a destroy that skipped OnDestroy cannot leave it dangling.
    static inline engine::Ref<T> _instance;
};
