#pragma once
// PoolObjList: the instances of one template in a Pool, handed out (Spawned) or parked (Despawned).

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace BrindleUtility {

class PoolObjList {
public:
    std::vector<engine::Ref<engine::GameObject>> Spawned;
    std::vector<engine::Ref<engine::GameObject>> Despawned;

    /// A parked instance moved to `position` and `rotation`, or a new one made there; recorded as handed
    /// out. A parked instance destroyed from outside is logged and skipped.
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& prefab, engine::Vector3 position,
                              engine::Quaternion rotation);
    /// Parks a handed-out instance (deactivated); false when this list did not hand it out.
    bool Despawn(engine::GameObject* ins);
    /// Forgets every instance; with `destroy` destroys them all, handed out and parked.
    void Clean(bool destroy);
};

}  // namespace BrindleUtility
