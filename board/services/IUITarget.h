#pragma once
// IUITarget: what the board knows of the target panel `UITarget` (level-flow): the four target icons (flight
// goals; the target popup's copy is read at level start) and the count update when a flight lands.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class IUITarget : public engine::Behaviour {
public:
    /// The icons of the four target slots; a slot the level does not use has its icon's parent hidden.
    engine::Ref<engine::Image> target1, target2, target3, target4;

    /// A collected piece reached slot `target` (1..4; any other value does nothing): pulse, count down, tick.
    virtual void UpdateTargetAmount(int target) = 0;

    static void Describe(engine::Reflect<IUITarget>& r) {
        r.Field("target1", &IUITarget::target1).Field("target2", &IUITarget::target2);
        r.Field("target3", &IUITarget::target3).Field("target4", &IUITarget::target4);
        r.Method("UpdateTargetAmount", &IUITarget::UpdateTargetAmount);
    }
};
