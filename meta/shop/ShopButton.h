#pragma once
// The map's shop entry: hides its own object where purchases are off.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class ShopButton : public engine::Behaviour {
public:
    void Start() override;
    static void Describe(engine::Reflect<ShopButton>& r) { r.Base<engine::Behaviour>(); }
};
