/*
 * Hands out and takes back instances, keeping a list per template in step with a lookup from
 * instance id to list. Spawn finds or makes the template's list, lets it supply the instance and
 * records the id. Despawn uses that id to reach the same list without being told the template. The
 * id is dropped on a successful Despawn, so despawning the same instance twice takes the error
 * path and destroys it.
 */
#include "ui/utility/Pool.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace BrindleUtility {

using namespace engine;

void Pool<void>::Awake() {
    _prefabToList.clear();
    _insToList.clear();
}

PoolObjList* Pool<void>::ListOf(const std::shared_ptr<Template>& prefab) const {
    auto it = _prefabToList.find(prefab);
    return it == _prefabToList.end() ? nullptr : it->second.get();
}

GameObject* Pool<void>::Spawn(const std::shared_ptr<Template>& prefab, Vector3 position,
                              Quaternion rotation) {
    // The entry stays even when no instance can be made, so DespawnAll then finds an empty list
    // and does not throw.
    auto& list = _prefabToList[prefab];
    if (!list) list = std::make_shared<PoolObjList>();
    GameObject* ins = list->Spawn(prefab, position, rotation);
    if (!ins) return nullptr;
    _insToList[ins->GetInstanceID().Packed()] = list;
    if (_asParentWhenSpawn) ins->transform()->SetParent(transform(), true);
    // Comes last, so a reused instance, parked inactive, wakes already placed and parented.
    ins->SetActive(true);
    return ins;
}

void Pool<void>::Despawn(GameObject* ins) {
    if (!ins) throw std::invalid_argument("ins回收实例不能为空");
    auto it = _insToList.find(ins->GetInstanceID().Packed());
    if (it == _insToList.end() || !it->second->Despawn(ins)) {
        Debug::LogError(ins->name + " 没有找到回收实例对应的列表,将会直接销毁该物体");
        engine::Destroy(ins);
        return;
    }
    _insToList.erase(it);
    if (_asParentAfterDespawn) ins->transform()->SetParent(transform(), true);
}

void Pool<void>::DespawnAll(const std::shared_ptr<Template>& prefab) {
    PoolObjList* list = ListOf(prefab);
    if (!list)
        throw std::invalid_argument("没有找到prefab对应的实例池" +
                                    (prefab ? prefab->name : std::string("null")));
    // A copy, because Despawn erases from list->Spawned and would invalidate a loop running over
    // it.
    std::vector<Ref<GameObject>> snapshot = list->Spawned;
    for (auto& r : snapshot)
        if (r) Despawn(r.Get());
}

void Pool<void>::Clean(bool destroy) {
    for (auto& [prefab, list] : _prefabToList) list->Clean(destroy);
    _prefabToList.clear();
    _insToList.clear();
}

void Pool<void>::Describe(Reflect<Pool<>>& r) {
    r.Base<Behaviour>();
    r.Field("_asParentWhenSpawn", &Pool<>::_asParentWhenSpawn)
        .Field("_asParentAfterDespawn", &Pool<>::_asParentAfterDespawn);
}

}  // namespace BrindleUtility
