/*
 * Keeps the handed-out and the parked instances of one template as references that turn null when
 * their object is deleted. Spawn takes from the front of the parked list and Despawn appends at
 * its back, so after parking A and then B the next two calls give A, then B.
 */
#include "ui/page-stack/UIPoolObjList.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"

namespace TesselUI {

namespace {

/// Gone for the pool: deleted, or marked for the destroy flush at the end of this frame.
bool Gone(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    return !go || go->IsDestroying();
}

}  // namespace

engine::GameObject* UIPoolObjList::Spawn(const std::shared_ptr<engine::Template>& prefab,
                                         engine::Transform* parent) {
    if (!prefab) return nullptr;
    engine::GameObject* instance = nullptr;
    // Each pass removes one parked entry, so dead ones are dropped for good and the loop ends at
    // the first live instance or an empty list.
    while (!instance && !_despawned.empty()) {
        engine::Ref<engine::GameObject> oldest = _despawned.front();
        _despawned.pop_front();
        if (Gone(oldest)) {
            engine::Debug::LogError("生成物体:" + prefab->rootName() +
                                    "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
            continue;
        }
        instance = oldest.Get();
    }
    if (!instance) instance = engine::Instantiate(prefab, parent, false);
    if (instance) _spawned.emplace_back(instance);
    return instance;
}

void UIPoolObjList::Despawn(engine::GameObject* instance, bool destroy) {
    engine::Ref<engine::GameObject> ref(instance);
    for (auto it = _spawned.begin(); it != _spawned.end(); ++it) {
        if (it->Id() != ref.Id()) continue;
        // The erase invalidates `it`, so the loop must be left here.
        _spawned.erase(it);
        if (!destroy) _despawned.push_back(ref);
        return;
    }
}

void UIPoolObjList::Clean(bool destroy) {
    if (destroy) {
        // Gone also leaves out objects already marked for destruction.
        for (auto* list : {&_spawned, &_despawned})
            for (auto& ref : *list)
                if (!Gone(ref)) engine::Destroy(ref);
    }
    _spawned.clear();
    _despawned.clear();
}

}  // namespace TesselUI
