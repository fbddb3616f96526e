#pragma once
// DemoLoopEndLog: the widget demonstration's listener of the loop-end notice on its object; logs
// "[Demo] loop end" once per loop.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace TesselUI {

class DemoLoopEndLog : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<DemoLoopEndLog>& r) { r.Base<engine::Behaviour>(); }
    void Start() override;
};

}  // namespace TesselUI
