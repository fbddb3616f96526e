#pragma once
// AutoDestroy: destroys its object `delay` seconds after it first becomes active (real seconds with
// `ignoreTimeScale`, else game seconds, which stand still at time scale 0).

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"

namespace BrindleUtility {

class AutoDestroy : public engine::Behaviour {
public:
    float delay = 5;
    bool ignoreTimeScale = false;

    static void Describe(engine::Reflect<AutoDestroy>& r) {
        r.Base<engine::Behaviour>();
        r.Field("delay", &AutoDestroy::delay).Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
    }
    void Start() override;

private:
    engine::Coroutine DestroyLater();
};

}  // namespace BrindleUtility
