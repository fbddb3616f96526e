/*
 * Polls the battery level while enabled and writes it to an image as its fill.
 */
#include "meta/settings/BatteryIcon.h"

#include <algorithm>

#include "engine/platform/Device.h"

void BatteryIcon::OnEnable() {
    InvokeRepeating("Timer", 0, kRefresh);
}

void BatteryIcon::OnDisable() {
    // Each OnEnable starts a repeat, so without this they would pile up.
    CancelInvoke("Timer");
}

void BatteryIcon::Timer() {
    if (engine::Image* gauge = slider.Get())
        gauge->fillAmount = std::clamp(engine::Device::batteryLevel(), 0.0f, 1.0f);
}

void BatteryIcon::Describe(engine::Reflect<BatteryIcon>& r) {
    r.Base<engine::Behaviour>();
    r.Field("slider", &BatteryIcon::slider);
    r.Method("Timer", &BatteryIcon::Timer);
}
