#pragma once
// Pool: a general object pool for scene objects, one PoolObjList per template. Pool<> is the component;
// Pool<T> (T the concrete pool class) adds the static instance `Ins`, registered by its creation step and
// cleared by its own destruction.

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/utility/PoolObjList.h"

namespace BrindleUtility {

template <class T = void>
class Pool;

template <>
class Pool<void> : public engine::Behaviour {
public:
    bool _asParentWhenSpawn = true;     // handed-out instances go under the pool's object
    bool _asParentAfterDespawn = true;  // taken-back instances go under the pool's object

    static void Describe(engine::Reflect<Pool<>>& r);

    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& prefab, engine::Vector3 position,
                              engine::Quaternion rotation);
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& prefab, engine::Vector3 position) {
        return Spawn(prefab, position, engine::Quaternion::identity());
    }
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& prefab) {
        return Spawn(prefab, {0, 0, 0}, engine::Quaternion::identity());
    }
    /// Parks an instance this pool handed out. No instance raises std::invalid_argument; one the pool did
    /// not hand out is logged and destroyed.
    void Despawn(engine::GameObject* ins);
    /// Parks every handed-out instance of `prefab`; raises std::invalid_argument for a template it never saw.
    void DespawnAll(const std::shared_ptr<engine::Template>& prefab);
    /// Forgets every instance of every template; with `destroy` destroys them all.
    void Clean(bool destroy);

    /// The list of a template, or null.
    PoolObjList* ListOf(const std::shared_ptr<engine::Template>& prefab) const;

    void Awake() override;

private:
    // Lists are shared: both maps point at the same one per template.
    std::map<std::shared_ptr<engine::Template>, std::shared_ptr<PoolObjList>> _prefabToList;
    std::map<uint64_t, std::shared_ptr<PoolObjList>> _insToList;  // by packed instance id
};

template <class T>
class Pool : public Pool<void> {
public:
    static T* Ins() { return _instance.Get(); }
    void Awake() override {
        _instance = engine::Ref<T>(static_cast<T*>(this));
        Pool<void>::Awake();
    }
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace BrindleUtility
