/*
 * Searches the current world for a live component of the registered type kTickerType or a type
 * derived from it, and instantiates the template only when there is none.
 */
#include "client/services/CreateOnlineCD.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/resources/UResources.h"

namespace GameClient {

namespace {
bool Carries(const engine::GameObject& root, const engine::TypeInfo& ticker) {
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        const engine::TypeInfo* type = engine::TypeRegistry::OfObject(*c);
        // A ticker that is already being destroyed does not count; otherwise it would keep its
        // replacement from being made.
        if (type && type->IsA(ticker) && !c->IsDestroying() && !c->gameObject()->IsDestroying()) return true;
    }
    return false;
}
}  // namespace

bool CreateOnlineCD::TickerExists() {
    const engine::TypeInfo* ticker = engine::TypeRegistry::Find(kTickerType);
    // An unregistered type counts as no ticker, so Awake goes on to the template.
    if (!ticker) return false;
    for (engine::GameObject* root : engine::World::Current().Roots())
        if (Carries(*root, *ticker)) return true;
    return false;
}

void CreateOnlineCD::Awake() {
    if (!TickerExists()) {
        if (auto prefab = UResources::Load<engine::Template>(kTickerTemplate))
            engine::Instantiate(prefab);
        else
            engine::Debug::LogError(std::string("CreateOnlineCD: no template \"") + kTickerTemplate + "\"");
    }
    // The object goes in every case, even when the template failed to load.
    engine::Destroy(gameObject());
}

}  // namespace GameClient
