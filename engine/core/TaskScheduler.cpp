/*
 * Runs coroutines as tasks, resuming each from a frame, fixed-step or end-of-frame pass once its
 * wait is over. Awaiting a wait object records its kind through BeginWait and suspends; the
 * matching pass tests it and calls Resume, which runs the body to its next wait or its end.
 * TaskState carries what both sides share: the coroutine handles, the wait and two time cursors.
 * Finished tasks stay listed until Compact or Clear drops them, so passes can walk the list by
 * index while bodies start and stop tasks.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Absorbs rounding in summed times, which could otherwise make a wait end one frame late.
constexpr double kTimeEpsilon = 1e-7;
// The innermost task being resumed; Resume saves and restores it because a body may start another
// task.
TaskState* g_running = nullptr;

TaskState& TaskOf(Coroutine::Handle h) {
    TaskState* t = h.promise().task;
    if (!t) throw std::logic_error("a wait was awaited outside a started task");
    return *t;
}
}  // namespace

// ---- Coroutine plumbing ------------------------------------------------------------------------------------

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A finished nested coroutine hands control straight back to its parent, and current must
    // follow, since Resume continues whatever current names. A root has no parent, so control
    // returns to Resume.
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The child joins the parent's task and starts at once, so awaiting a nested coroutine costs no
// frame by itself.
std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task) child.task->current = handle_;
    return handle_;
}

void NextFrame::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::FixedStep);
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::GameSeconds);
    // Counted from the cursor, not the clock, so chained waits do not drift. With the cursor at
    // 1.0, a 0.5 wait is due at 1.5; if the frame comes at 1.52 the cursor becomes 1.5, and the
    // next 0.5 wait is due at 2.0, not 2.02.
    t.due = t.gameCursor + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::RealSeconds);
    t.due = t.realCursor + seconds;
}

void WaitUntil::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::Predicate);
    // Set after BeginWait, which clears the predicate.
    t.predicate = predicate;
    t.resumeWhen = true;
}

void WaitWhile::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::Predicate);
    t.predicate = predicate;
    t.resumeWhen = false;
}

// A task that has already ended does not suspend the waiter at all.
bool WaitForTask::await_ready() const {
    TaskState* t = TaskScheduler::Running();
    return !t || !t->scheduler->IsRunning(task);
}

void WaitForTask::await_suspend(Coroutine::Handle h) const {
    TaskState& t = TaskOf(h);
    t.scheduler->BeginWait(t, WaitKind::Task);
    t.awaited = task.id;
}

// ---- Scheduler ---------------------------------------------------------------------------------------------

TaskScheduler::~TaskScheduler() { Clear(); }

TaskState* TaskScheduler::Running() { return g_running; }

// The sequence number lets a pass skip waits begun during that same pass; the frame and step
// stamps let it tell how old a wait is.
void TaskScheduler::BeginWait(TaskState& t, WaitKind kind) {
    t.wait = kind;
    t.waitSeq = nextWaitSeq_++;
    t.waitFrame = frame;
    t.waitFixed = fixedCount;
    t.predicate = nullptr;
}

// Runs the body up to its first wait before returning, so a task that never suspends is already
// over and yields an empty handle.
CoroutineHandle TaskScheduler::Start(Behaviour* owner, Coroutine task, std::string name) {
    if (!task.Valid()) return {};
    auto state = std::make_unique<TaskState>();
    TaskState& t = *state;
    t.id = nextId_++;
    t.scheduler = this;
    t.owner = owner;
    // The raw pointer is kept as the counter's key because the owner Ref reads as absent once the
    // owner is deleted, and Finish must still find the entry.
    t.ownerKey = owner;
    ++unfinishedByOwner_[owner];
    t.name = std::move(name);
    t.root = task.Release();
    t.root.promise().task = &t;
    t.current = t.root;
    t.gameCursor = gameTime;
    t.realCursor = realTime;
    tasks_.push_back(std::move(state));
    Resume(t);
    if (t.finished) return {};
    return {t.id};
}

void TaskScheduler::Resume(TaskState& t) {
    t.running = true;
    t.wait = WaitKind::Running;
    TaskState* previous = g_running;
    g_running = &t;
    ++depth_;
    t.current.resume();
    --depth_;
    g_running = previous;
    t.running = false;
    if (t.root.done()) {
        // An exception escaping the body ends this task and is logged; it does not reach whoever
        // started or resumed it.
        if (auto ex = t.root.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Debug::LogException("Exception in task " + t.name, e);
            } catch (...) {
                Debug::LogException("Exception in task " + t.name + ": unknown");
            }
        }
        Finish(t);
    } else if (t.stopped) {
        Finish(t);
    }
}

void TaskScheduler::DestroyFrames(TaskState& t) {
    if (t.root) {
        // The handles are cleared before destroy, since destructors of the body's locals may call
        // back into the scheduler.
        auto root = t.root;
        t.root = {};
        t.current = {};
        root.destroy();
    }
}

void TaskScheduler::Finish(TaskState& t) {
    // Makes a second call harmless, so the owner's count drops once per task.
    if (t.finished) return;
    t.finished = true;
    auto counted = unfinishedByOwner_.find(t.ownerKey);
    if (counted != unfinishedByOwner_.end() && --counted->second == 0) unfinishedByOwner_.erase(counted);
    t.predicate = nullptr;
    DestroyFrames(t);
}

TaskState* TaskScheduler::Find(uint64_t id) const {
    for (auto& t : tasks_)
        if (t->id == id) return t.get();
    return nullptr;
}

void TaskScheduler::Stop(CoroutineHandle handle) {
    TaskState* t = Find(handle.id);
    if (!t || t->finished) return;
    t->stopped = true;
    // Destroying a coroutine while it executes is undefined behaviour, so a running task is only
    // marked and Resume finishes it.
    if (!t->running) Finish(*t);
}

void TaskScheduler::Stop(Behaviour* owner, const std::string& name) {
    if (!MayOwnTasks(owner)) return;
    // Walked by index because finishing a task runs destructors that may add tasks and reallocate
    // the list.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        TaskState& t = *tasks_[i];
        if (!t.finished && t.owner.Get() == owner && t.name == name) Stop({t.id});
    }
}

void TaskScheduler::StopAll(Behaviour* owner) {
    if (!MayOwnTasks(owner)) return;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        TaskState& t = *tasks_[i];
        if (!t.finished && t.owner.Get() == owner) Stop({t.id});
    }
}

bool TaskScheduler::IsRunning(CoroutineHandle handle) const {
    TaskState* t = Find(handle.id);
    return t && !t->finished;
}

size_t TaskScheduler::Count() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (!t->finished) ++n;
    return n;
}

size_t TaskScheduler::CountOf(const Behaviour* owner) const {
    if (!MayOwnTasks(owner)) return 0;
    size_t n = 0;
    for (auto& t : tasks_)
        if (!t->finished && t->owner.Get() == owner) ++n;
    return n;
}

void TaskScheduler::RunFixedStep(uint64_t count) {
    fixedCount = count;
    // The limit and the list size are taken before any body runs, so tasks started or waits begun
    // in this pass are left for a later one.
    uint64_t seqLimit = nextWaitSeq_;
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        TaskState& t = *tasks_[i];
        if (t.finished || t.running || t.wait != WaitKind::FixedStep || t.waitSeq >= seqLimit) continue;
        if (t.waitFixed >= count) continue;
        t.gameCursor = gameTime;
        t.realCursor = realTime;
        Resume(t);
    }
    Compact();
}

void TaskScheduler::RunFrame(uint64_t f, double game, double real) {
    // The clock is published first, so waits begun by resumed bodies carry this frame's stamp and
    // time.
    frame = f;
    gameTime = game;
    realTime = real;
    uint64_t seqLimit = nextWaitSeq_;
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        TaskState& t = *tasks_[i];
        if (t.finished || t.running || t.waitSeq >= seqLimit) continue;
        bool ready = false;
        double gameCursor = game, realCursor = real;
        switch (t.wait) {
            case WaitKind::NextFrame: ready = t.waitFrame < f; break;
            case WaitKind::GameSeconds:
                // The frame test makes even a zero-second wait last until a later frame: begun in
                // frame 10, it resumes in 11 at the earliest.
                ready = t.waitFrame < f && game + kTimeEpsilon >= t.due;
                // Resuming with the due time as cursor is what keeps chained waits on schedule.
                gameCursor = t.due;
                break;
            case WaitKind::RealSeconds:
                ready = t.waitFrame < f && real + kTimeEpsilon >= t.due;
                realCursor = t.due;
                break;
            case WaitKind::Predicate:
                if (t.waitFrame < f) {
                    try {
                        // A condition that throws a std::exception ends its task, so it is not
                        // evaluated and logged again each frame.
                        ready = t.predicate() == t.resumeWhen;
                    } catch (const std::exception& e) {
                        Debug::LogException("Exception in wait condition of task " + t.name, e);
                        Finish(t);
                        continue;
                    }
                }
                break;
            // Has no frame test: a waiter listed after the awaited task can resume in the same
            // pass, one listed before it waits for the next.
            case WaitKind::Task: ready = !IsRunning({t.awaited}); break;
            default: break;
        }
        if (!ready) continue;
        t.gameCursor = gameCursor;
        t.realCursor = realCursor;
        Resume(t);
    }
    Compact();
}

void TaskScheduler::RunEndOfFrame(uint64_t f) {
    uint64_t seqLimit = nextWaitSeq_;
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        TaskState& t = *tasks_[i];
        if (t.finished || t.running || t.wait != WaitKind::EndOfFrame || t.waitSeq >= seqLimit) continue;
        // A wait begun in frame f may end in frame f, unlike NextFrame.
        if (t.waitFrame > f) continue;
        t.gameCursor = gameTime;
        t.realCursor = realTime;
        Resume(t);
    }
    Compact();
}

void TaskScheduler::Compact() {
    // Inside a resume, erasing could free a TaskState still in use further up the call stack and
    // shift the indexes of an outer pass.
    if (depth_ > 0) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->finished; }), tasks_.end());
}

// Called from within a body, this leaves running tasks and the list itself in place.
void TaskScheduler::Clear() {
    for (auto& t : tasks_)
        if (!t->finished && !t->running) Finish(*t);
    if (depth_ == 0) tasks_.clear();
}

}  // namespace engine
