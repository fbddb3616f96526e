/*
 * Writes the local time into a text label from a repeating timer that runs between OnEnable and
 * OnDisable.
 */
#include "level-flow/TimeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
std::string TwoDigits(int value) {
    // 7 becomes "07", while 12 stays "12".
    return (value < 10 ? "0" : "") + std::to_string(value);
}
}  // namespace

void TimeLabel::OnEnable() {
    timeLabel = GetComponent<engine::Text>();
    if (!timeLabel) {
        engine::Debug::LogError("TimeLabel组件必须挂在在Text上");
        gameObject()->SetActive(false);
        return;  // nothing to show the time on: no timer either
    }
    Timer();
    // The label can trail a change of minute by up to about a second.
    InvokeRepeating("Timer", 1, 1);
}

void TimeLabel::OnDisable() {
    // Without this, each new enabling would add another repeating timer.
    CancelInvoke("Timer");
}

void TimeLabel::Timer() {
    engine::Text* label = timeLabel.Get();
    if (!label) return;
    engine::DateTime now = engine::Time::LocalNow();
    label->text = TwoDigits(now.hour) + ":" + TwoDigits(now.minute);
}

void TimeLabel::Describe(engine::Reflect<TimeLabel>& r) {
    r.Base<engine::Behaviour>();
    r.Field("timeLabel", &TimeLabel::timeLabel);
    r.Method("Timer", &TimeLabel::Timer);
}
