/*
 * Starts each task as a coroutine on one persistent component, which Ins makes on demand. The
 * public calls wrap a callback in a private task and return its handle, which Stop accepts.
 */
#include "client/services/Timer.h"

#include "client/ModMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UI {

namespace {
engine::Ref<Timer>& InsSlot() {
    static engine::Ref<Timer> ins;
    return ins;
}
}  // namespace

Timer* Timer::Ins() {
    if (Timer* timer = InsSlot().Get()) return timer;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    Timer* timer = go->AddComponent<Timer>();
    InsSlot() = engine::Ref<Timer>(timer);
    return timer;
}

engine::CoroutineHandle Timer::Schedule(std::function<void()> cb, float time) {
    // Runs in the caller's own stack without making the timer; the empty handle returned is one
    // that Stop ignores.
    if (time <= 0) {
        if (cb) cb();
        return {};
    }
    return Ins()->StartCoroutine(ScheduleTask(std::move(cb), time));
}

engine::CoroutineHandle Timer::LoopTask(std::function<void()> cb, float time) {
    return Ins()->StartCoroutine(LoopTaskBody(std::move(cb), time));
}

engine::CoroutineHandle Timer::EndOfFrame(std::function<void()> cb) {
    return Ins()->StartCoroutine(EndOfFrameTask(std::move(cb)));
}

engine::CoroutineHandle Timer::WaitShowDialog(std::function<void()> cb, float wait) {
    return Ins()->StartCoroutine(WaitShowDialogTask(std::move(cb), wait));
}

bool Timer::IsDialogShowed() {
    GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
    // The empty check must come first, since back() on an empty vector is undefined.
    if (!menu || menu->Pages.empty()) return false;
    return menu->Pages.back()->Groups.size() > 1;
}

engine::CoroutineHandle Timer::StartCoroutineByThis(engine::Coroutine task) {
    return Ins()->StartCoroutine(std::move(task));
}

void Timer::Stop(engine::CoroutineHandle handle) {
    if (!handle) return;
    // A timer made again after a restart never ran the old handle's task: nothing to stop then.
    if (Timer* timer = InsSlot().Get()) timer->StopCoroutine(handle);
}

// The callback is taken by value in all these tasks: the coroutine keeps its own copy, while a
// reference could dangle after the first wait.
engine::Coroutine Timer::ScheduleTask(std::function<void()> cb, float time) {
    co_await engine::WaitForSeconds(time);
    if (cb) cb();
}

engine::Coroutine Timer::LoopTaskBody(std::function<void()> cb, float time) {
    for (;;) {
        // The wait starts anew after each callback, so lateness adds up and is not made good.
        co_await engine::WaitForSeconds(time);
        if (cb) cb();
    }
}

engine::Coroutine Timer::EndOfFrameTask(std::function<void()> cb) {
    co_await engine::WaitForEndOfFrame();
    if (cb) cb();
}

engine::Coroutine Timer::WaitShowDialogTask(std::function<void()> cb, float wait) {
    // Gives a dialog requested in this same frame the chance to open before the first check. With
    // `wait` 1 and a dialog closing at 1.7 s, the checks fall at about 1, 1.5 and 2 s, and the
    // callback runs at the last.
    co_await engine::NextFrame();
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    while (IsDialogShowed()) co_await engine::WaitForSeconds(WaitDialogSecond);
    if (cb) cb();
}

void Timer::Describe(engine::Reflect<Timer>& r) {
    r.Base<engine::Behaviour>();
}

}  // namespace UI
