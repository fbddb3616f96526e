/*
 * Moves the instances of one template between two lists. Spawn reuses the most recently parked one
 * and instantiates only when none is left; Despawn moves it back and deactivates it. The template
 * is not stored, so the caller must pass the same one each time. A reused instance is returned
 * still inactive, and activating it is left to the caller.
 */
#include "ui/utility/PoolObjList.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"

namespace BrindleUtility {

using namespace engine;

GameObject* PoolObjList::Spawn(const std::shared_ptr<Template>& prefab, Vector3 position,
                               Quaternion rotation) {
    while (!Despawned.empty()) {
        Ref<GameObject> ins = Despawned.back();
        // Popped before the test, so a destroyed entry is dropped for good and the loop always
        // ends.
        Despawned.pop_back();
        if (ins) {
            ins->transform()->SetPosition(position);
            ins->transform()->SetRotation(rotation);
            Spawned.push_back(ins);
            return ins.Get();
        }
        std::string name = prefab ? prefab->name : std::string("null");
        Debug::LogError("生成物体:" + name + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
    GameObject* made = Instantiate(prefab, nullptr, false);
    if (!made) return nullptr;
    made->transform()->SetPosition(position);
    made->transform()->SetRotation(rotation);
    Spawned.emplace_back(made);
    return made;
}

bool PoolObjList::Despawn(GameObject* ins) {
    auto it = std::find_if(Spawned.begin(), Spawned.end(),
                           [ins](const Ref<GameObject>& r) { return r.Get() == ins; });
    // An instance already parked is no longer in Spawned, so parking it again also gives false.
    if (it == Spawned.end()) return false;
    Spawned.erase(it);
    Despawned.emplace_back(ins);
    ins->SetActive(false);
    return true;
}

void PoolObjList::Clean(bool destroy) {
    if (destroy) {
        for (auto& r : Spawned)
            if (r) engine::Destroy(r.Get());
        for (auto& r : Despawned)
            if (r) engine::Destroy(r.Get());
    }
    // Emptied in both cases; without `destroy` the objects live on, untracked.
    Spawned.clear();
    Despawned.clear();
}

}  // namespace BrindleUtility
