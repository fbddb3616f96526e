#pragma once
// Base of the persistent singletons (GameData, Configure, LevelLoader): the first instance becomes the
// registered one and survives scene loads; a later instance destroys its own object without doing its
// work. The registration is cleared when that same instance is destroyed.
//
//   void GameData::Awake() {
//       if (!ClaimInstance()) return;   // a later copy: its object is already on its way out
//       ...
//   }
//   void GameData::OnDestroy() { ReleaseInstance(); }

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    /// The registered instance, or null. Resolve it again each frame.
    static T* Instance() { return instance_.Get(); }

protected:
    PersistentSingleton() = default;

    /// True when this became the instance (its root is kept across scene loads). False when another one
    /// lives: this object is then destroyed at the end of the frame and the caller should stop.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        T* current = instance_.Get();
        if (current && current != self) {
            engine::Destroy(gameObject());
            return false;
        }
        instance_ = engine::Ref<T>(self);
        engine::DontDestroyOnLoad(gameObject());
        return true;
    }
    void ReleaseInstance() {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }
    bool IsInstance() const { return instance_.Get() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};
