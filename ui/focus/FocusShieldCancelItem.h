#pragma once
// FocusShieldCancelItem: while any shield is enabled, Back reaches only a cancel item of the top screen.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Focus {

class FocusShieldCancelItem : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<FocusShieldCancelItem>& r);

    void OnDisable() override;
    void OnEnable() override;
};

}  // namespace Tessel::Focus
