#include "engine/world/EffectPool.h"

namespace engine {

EffectPool& EffectPool::Shared() {
    static EffectPool* pool = new EffectPool();
    return *pool;
}

namespace {
bool Gone(GameObject* go) {
    return !go || go->IsDestroying();
}

GameObject* Activate(GameObject* go) {
    // Off and on again, so an effect still running from its last use starts over.
    if (go->activeSelf()) go->SetActive(false);
    go->SetActive(true);
    return go;
}
}  // namespace

GameObject* EffectPool::Spawn(const std::string& key, const Factory& factory) {
    Entry& e = entries_[key];
    if (e.objects.size() < static_cast<size_t>(capacity_)) {
        GameObject* made = factory ? factory() : nullptr;
        if (!made) return nullptr;
        e.objects.push_back(Ref<GameObject>(made));
        if (!made->activeSelf()) made->SetActive(true);
        return made;
    }
    size_t i = e.next % e.objects.size();
    e.next = (i + 1) % e.objects.size();
    GameObject* go = e.objects[i].Get();
    if (Gone(go)) {
        // Destroyed from outside (a scene change): a new one takes its turn.
        GameObject* made = factory ? factory() : nullptr;
        if (!made) return nullptr;
        e.objects[i] = Ref<GameObject>(made);
        if (!made->activeSelf()) made->SetActive(true);
        return made;
    }
    return Activate(go);
}

int EffectPool::CountOf(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    int n = 0;
    for (const auto& r : it->second.objects)
        if (!Gone(r.Get())) ++n;
    return n;
}

}  // namespace engine
