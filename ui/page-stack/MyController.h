#pragma once
// MyController: fills the SimpleScroller on its own object with `count` random opaque colours when it
// first becomes active.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace TesselUI {

class MyController : public engine::Behaviour {
public:
    int count = 151;

    void Start() override;

    static void Describe(engine::Reflect<MyController>& r) {
        r.Base<engine::Behaviour>();
        r.Field("count", &MyController::count);
    }
};

}  // namespace TesselUI
