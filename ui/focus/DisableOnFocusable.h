#pragma once
// DisableOnFocusable: shows its element only while the focus navigation is off, judged when it is enabled.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Focus {

class DisableOnFocusable : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<DisableOnFocusable>& r) { r.Base<engine::Behaviour>(); }

    void OnEnable() override;
};

}  // namespace Tessel::Focus
