#pragma once
// UI::Timer: the client's shared scheduler of delayed, repeating and end-of-frame callbacks. Its tasks run
// on one component of its own, on the persistent object "Timer[auto]", so they outlive scene loads and the
// object that asked for them. The object is made on first use and made again when it is gone (a restart of
// the game destroys every persistent object). Waits in seconds count game time (scaled; still while the
// time scale is 0). Main thread only.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"

namespace UI {

class Timer : public engine::Behaviour {
public:
    /// Name of the timer's persistent object.
    static constexpr const char* kObjectName = "Timer[auto]";
    /// Polling step of WaitShowDialog while a dialog is open, in seconds.
    static constexpr float WaitDialogSecond = 0.5f;

    /// The timer component, made (with its object) when there is none.
    static Timer* Ins();

    /// Runs `cb` once after `time` seconds; `time` <= 0 runs it at once, before returning (no task then).
    static engine::CoroutineHandle Schedule(std::function<void()> cb, float time);
    /// Runs `cb` every `time` seconds, the first time after `time` seconds, until stopped.
    static engine::CoroutineHandle LoopTask(std::function<void()> cb, float time);
    /// Runs `cb` once at the end of the current frame, after it was drawn.
    static engine::CoroutineHandle EndOfFrame(std::function<void()> cb);
    /// Runs `cb` once no dialog is open: after one frame, then `wait` seconds when positive, then checking
    /// IsDialogShowed every 0.5 s.
    static engine::CoroutineHandle WaitShowDialog(std::function<void()> cb, float wait);
    /// A dialog is laid over the boot menu's top page (the page holds more than one group). False without a
    /// boot menu or with an empty stack.
    static bool IsDialogShowed();
    /// Runs the caller's task on the timer's component.
    static engine::CoroutineHandle StartCoroutineByThis(engine::Coroutine task);
    /// Stops a task started through the timer; an absent or ended handle does nothing.
    static void Stop(engine::CoroutineHandle handle);

    static void Describe(engine::Reflect<Timer>& r);

private:
    static engine::Coroutine ScheduleTask(std::function<void()> cb, float time);
    static engine::Coroutine LoopTaskBody(std::function<void()> cb, float time);
    static engine::Coroutine EndOfFrameTask(std::function<void()> cb);
    static engine::Coroutine WaitShowDialogTask(std::function<void()> cb, float wait);
};

}  // namespace UI
