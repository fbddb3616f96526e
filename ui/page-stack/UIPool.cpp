/*
 * Hands out and takes back instances while keeping two maps in step: template to its list, and
 * instance id to that same list. Spawn enters the id and Despawn erases it, so an id is present
 * just while its instance is handed out. The raw list pointers in the id map stay valid because
 * the lists are dropped nowhere but in Awake, which clears both maps together.
 */
#include "ui/page-stack/UIPool.h"

#include "engine/core/Log.h"
#include "ui/page-stack/IUIPoolBehaviour.h"

namespace TesselUI {

namespace {

// Each call re-reads the components, since one may remove another.
template <class F>
void ForEachPoolBehaviour(engine::GameObject* instance, F&& call) {
    // References are resolved right before each call, so a component that an earlier call deleted
    // is skipped.
    std::vector<engine::Ref<engine::Component>> found;
    for (auto* b : instance->GetComponents<IUIPoolBehaviour>())
        found.emplace_back(dynamic_cast<engine::Component*>(b));
    for (auto& ref : found)
        if (auto* c = ref.Get()) call(*dynamic_cast<IUIPoolBehaviour*>(c));
}

}  // namespace

void UIPool::Awake() {
    _prefabToList.clear();
    _insToList.clear();
}

engine::GameObject* UIPool::Spawn(const std::shared_ptr<engine::Template>& prefab) {
    if (!prefab) {
        engine::Debug::LogError("UIPool.Spawn: no template");
        return nullptr;
    }
    auto& list = _prefabToList[prefab];
    if (!list) list = std::make_unique<UIPoolObjList>();
    engine::GameObject* instance = list->Spawn(prefab, transform());
    if (!instance) return nullptr;
    // Recorded before the OnUISpawned calls, so a behaviour that despawns its own instance there
    // is recognised.
    _insToList[instance->GetInstanceID().Packed()] = list.get();
    instance->SetActive(true);
    ForEachPoolBehaviour(instance, [](IUIPoolBehaviour& b) { b.OnUISpawned(); });
    return instance;
}

void UIPool::Despawn(engine::GameObject* instance, bool destroy) {
    engine::Ref<engine::GameObject> ref(instance);
    if (!ref || instance->IsDestroying()) return;  // gone, or going at the end of this frame
    auto it = _insToList.find(ref.Id().Packed());
    if (it == _insToList.end()) return;
    it->second->Despawn(instance, destroy);
    // Erased before the OnUIDespawn calls: a nested Despawn of the same instance finds no entry
    // and returns.
    _insToList.erase(it);
    ForEachPoolBehaviour(instance, [](IUIPoolBehaviour& b) { b.OnUIDespawn(); });
    // A behaviour may have deleted the instance during its call.
    if (!ref) return;
    if (destroy) {
        engine::Destroy(instance);
        return;
    }
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), true);
}

void UIPool::Clean(bool destroy) {
    for (auto& [prefab, list] : _prefabToList) list->Clean(destroy);
    _insToList.clear();
}

const UIPoolObjList* UIPool::ListOf(const std::shared_ptr<engine::Template>& prefab) const {
    auto it = _prefabToList.find(prefab);
    return it == _prefabToList.end() ? nullptr : it->second.get();
}

}  // namespace TesselUI
