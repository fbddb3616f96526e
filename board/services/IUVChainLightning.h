#pragma once
// IUVChainLightning: the chain-lightning line of the rainbow combos ("Prefabs/ChainLightning" template). The
// board sets both ends and removes it 0.2 s later. The level screens provide the component.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

class IUVChainLightning : public engine::Behaviour {
public:
    /// The two ends of the bolt: the rainbow piece and the piece being changed.
    engine::Ref<engine::Transform> target, start;

    /// Removes the lightning object.
    virtual void Destroy() = 0;

    static void Describe(engine::Reflect<IUVChainLightning>& r) {
        r.Field("target", &IUVChainLightning::target).Field("start", &IUVChainLightning::start);
        r.Method("Destroy", &IUVChainLightning::Destroy);
    }
};
