#pragma once
// StaticBatchThis: marks the static meshes under its object for batching. Our 2D renderer draws sprites
// in batches already and has no meshes to combine, so there is nothing left to do when it starts.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class StaticBatchThis : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<StaticBatchThis>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace BrindleUtility
