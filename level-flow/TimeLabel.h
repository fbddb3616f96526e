#pragma once
// TimeLabel: a text label that shows the device's wall-clock time as "HH:mm" (local time), refreshed every
// second while it is enabled.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class TimeLabel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timeLabel;

    /// Finds its label and shows the time at once, then every second. Without a label on its object it logs
    /// an error and deactivates the object.
    void OnEnable() override;
    void OnDisable() override;
    /// Shows the local hour and minute, two digits each ("09:05").
    void Timer();

    static void Describe(engine::Reflect<TimeLabel>& r);
};
