#pragma once
// EnableOnFocusable: shows its element only while the focus navigation is on, judged when it is enabled.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Focus {

class EnableOnFocusable : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<EnableOnFocusable>& r) { r.Base<engine::Behaviour>(); }

    void OnEnable() override;
};

}  // namespace Tessel::Focus
