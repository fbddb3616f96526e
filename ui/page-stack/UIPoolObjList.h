#pragma once
// UIPoolObjList: the instances of one template that a UIPool handed out, and the parked ones (oldest
// first) waiting to be handed out again.

#include <list>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TesselUI {

class UIPoolObjList {
public:
    /// The oldest parked instance that still exists, else a new one of `prefab` under `parent` with the
    /// template's local layout. A parked instance destroyed from outside is logged and skipped. Null only
    /// when `prefab` is null.
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& prefab, engine::Transform* parent);
    /// Moves `instance` from the handed-out list to the parked list (dropped instead when `destroy`).
    /// Ignores an instance it did not hand out. Does not touch the object itself.
    void Despawn(engine::GameObject* instance, bool destroy);
    /// Forgets every instance; with `destroy` also destroys each that still exists.
    void Clean(bool destroy);

    const std::list<engine::Ref<engine::GameObject>>& spawned() const { return _spawned; }
    const std::list<engine::Ref<engine::GameObject>>& despawned() const { return _despawned; }

private:
    std::list<engine::Ref<engine::GameObject>> _spawned;
    std::list<engine::Ref<engine::GameObject>> _despawned;
};

}  // namespace TesselUI
