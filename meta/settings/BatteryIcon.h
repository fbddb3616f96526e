#pragma once
// A battery gauge: `slider`'s fill amount shows the device's battery level, read at once when shown and
// every 30 s while shown; an unknown level (negative) shows an empty gauge.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class BatteryIcon : public engine::Behaviour {
public:
    static constexpr float kRefresh = 30;

    engine::Ref<engine::Image> slider;

    void Timer();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Reflect<BatteryIcon>& r);
};
