#pragma once
// UIPool: the instance pool of a page stack, one UIPoolObjList per template. It holds the templates it
// has seen, so the same template object keeps its parked instances for the next hand-out.
//
// Hand-out (`Spawn`): the oldest parked instance of the template, else a new one under the pool's object;
// it is activated and every IUIPoolBehaviour on its root object gets OnUISpawned, in component order.
// Take-back (`Despawn`): OnUIDespawn, then the instance is destroyed or parked (inactive, back under the
// pool's object, keeping its world placement). Instances the pool did not hand out, or that are gone,
// are ignored.

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/UIPoolObjList.h"

namespace TesselUI {

class UIPool : public engine::Behaviour {
public:
    /// Creation hook: starts with no templates and no instances.
    void Awake() override;

    /// An instance of `prefab`, active, after its OnUISpawned calls; null (logged) for a null template.
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& prefab);
    /// Takes back an instance this pool handed out; anything else is ignored.
    void Despawn(engine::GameObject* instance, bool destroy);
    /// Forgets every instance of every template; with `destroy` also destroys them, handed out or parked.
    void Clean(bool destroy);

    /// The list of a template, or null before its first hand-out (for tests and dumps).
    const UIPoolObjList* ListOf(const std::shared_ptr<engine::Template>& prefab) const;

    static void Describe(engine::Reflect<UIPool>& r) { r.Base<engine::Behaviour>(); }

private:
    // Keyed by the template itself (the map keeps it alive); instances by their generation-checked id.
    std::map<std::shared_ptr<engine::Template>, std::unique_ptr<UIPoolObjList>> _prefabToList;
    std::unordered_map<uint64_t, UIPoolObjList*> _insToList;
};

}  // namespace TesselUI
