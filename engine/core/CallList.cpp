/*
 * Turns one Invoke into calls on named component methods, looked up afresh each time through Ref
 * and TypeRegistry, and then on code listeners keyed by id. Both walks use copies, so callbacks
 * may edit the list. A shared flag tells the walks whether the list itself still exists.
 */
#include "engine/core/CallList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

int CallList::AddListener(std::function<void()> fn) {
    return AddListener(std::function<void(const Value&)>([fn = std::move(fn)](const Value&) { fn(); }));
}

int CallList::AddListener(std::function<void(const Value&)> fn) {
    // Ids rise and the map is sorted by id, so walking it gives the order added.
    int id = nextId_++;
    listeners_[id] = std::move(fn);
    return id;
}

void CallList::RemoveListener(int id) { listeners_.erase(id); }

void CallList::RemoveAllListeners() { listeners_.clear(); }

void CallList::Invoke(const Value& dynamicArg) const {
    // This second owner keeps the flag readable after the destructor has run.
    std::shared_ptr<bool> alive = alive_;
    std::vector<CallBinding> calls = bindings;
    for (const CallBinding& b : calls) {
        if (!*alive) return;
        GameObject* go = b.target.Get();
        Component* c = go ? go->GetComponent(b.component) : nullptr;
        const TypeInfo* type = c ? TypeRegistry::OfObject(*c) : nullptr;
        const MethodInfo* m = type ? type->FindMethod(b.method) : nullptr;
        if (!m) {
            Debug::LogWarning("Call to " + b.component + "." + b.method + " skipped: its target is gone");
            continue;
        }
        const Value& arg = b.passDynamic ? dynamicArg : b.argument;
        World::Guard("call", b.component + "." + b.method, [&] {
            auto task = m->call(c, arg);
            if (task && c->IsBehaviour()) static_cast<Behaviour*>(c)->StartCoroutine(std::move(*task), b.method);
        });
    }
    auto snapshot = listeners_;
    for (auto& entry : snapshot) {
        if (!*alive) return;
        // Skips a listener that an earlier callback removed; one added meanwhile is not in the
        // snapshot and waits for the next Invoke.
        if (!listeners_.count(entry.first)) continue;
        const auto& fn = entry.second;
        World::Guard("listener", "CallList", [&] { fn(dynamicArg); });
    }
}

}  // namespace engine
