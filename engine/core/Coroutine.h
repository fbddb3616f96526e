#pragma once
// Stepwise tasks as C++20 coroutines. A task function returns `Coroutine` and is started on its owner
// with `Behaviour::StartCoroutine`; it runs at once up to its first wait. Waits:
//
//   co_await NextFrame();                 // the task phase of the next frame
//   co_await WaitForEndOfFrame();         // after rendering, this frame
//   co_await WaitForFixedUpdate();        // after the next fixed step
//   co_await WaitForSeconds(0.5f);        // game time (holds while timeScale is 0)
//   co_await WaitForSecondsRealtime(1);   // real time
//   co_await WaitUntil([&]{ ... });       // checked once per frame, and at once
//   co_await WaitWhile([&]{ ... });
//   co_await OtherTask();                 // a nested task, awaited to its end
//   co_await WaitForTask(handle);         // a separately started task, until it ends or is stopped
//
// Rules: a task ends when its owner's object is deactivated or destroyed (not when only the component is
// disabled). No raw pointer to another scene object may live across a co_await: keep Ref<T> and resolve it
// after each resume. Time waits carry leftover time forward, so a chain of waits does not drift.

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

struct TaskState;

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        TaskState* task = nullptr;               // the started task this frame belongs to
        std::coroutine_handle<> continuation;    // the awaiting parent, for nested tasks
        std::exception_ptr exception;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Coroutine runs it as a nested task of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

private:
    Handle handle_;
};

/// Identifies a started task; absent when the start failed or after it ended.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(CoroutineHandle a, CoroutineHandle b) { return a.id == b.id; }
};

enum class WaitKind { Running, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Predicate, Task };

/// Base of the wait awaiters; records the wait on the running task.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
    void await_suspend(Coroutine::Handle h) const;
};

struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Coroutine::Handle h) const;
};

struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Coroutine::Handle h) const;
};

struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Coroutine::Handle h) const;
};

struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Coroutine::Handle h) const;
};

/// Resumes when the predicate holds; true already at the co_await continues at once.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes when the predicate stops holding.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for a task started elsewhere (through StartCoroutine) to end or be stopped.
struct WaitForTask {
    explicit WaitForTask(CoroutineHandle t) : task(t) {}
    CoroutineHandle task;
    bool await_ready() const;
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
