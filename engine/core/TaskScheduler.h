#pragma once
// The scheduler of stepwise tasks. Owned by the World; tasks are kept in start order and resumed in that
// order in their phase of the frame. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;

class TaskScheduler;

struct TaskState {
    uint64_t id = 0;
    TaskScheduler* scheduler = nullptr;
    Ref<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;  // the owner as started, for the count of its unfinished tasks
    std::string name;
    Coroutine::Handle root;
    std::coroutine_handle<> current;  // innermost running frame, resumed by the scheduler
    WaitKind wait = WaitKind::Running;
    uint64_t waitSeq = 0;             // order of the wait among all waits, so a phase resumes only older ones
    uint64_t waitFrame = 0;           // frame in which the wait began
    uint64_t waitFixed = 0;           // fixed-step count when a fixed wait began
    double due = 0;                   // for time waits
    std::function<bool()> predicate;  // for predicate waits
    bool resumeWhen = true;           // predicate value that resumes (true: until, false: while)
    uint64_t awaited = 0;             // for task waits
    double gameCursor = 0;            // where the next game-time wait counts from
    double realCursor = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// Starts a task on `owner` and runs it to its first wait. Returns an absent handle when it ended at once.
    CoroutineHandle Start(Behaviour* owner, Coroutine task, std::string name);
    void Stop(CoroutineHandle handle);
    void Stop(Behaviour* owner, const std::string& name);
    void StopAll(Behaviour* owner);
    bool IsRunning(CoroutineHandle handle) const;
    size_t Count() const;
    size_t CountOf(const Behaviour* owner) const;

    /// Phase calls from the frame.
    void RunFixedStep(uint64_t fixedCount);
    void RunFrame(uint64_t frame, double gameTime, double realTime);
    void RunEndOfFrame(uint64_t frame);
    /// Ends every task (quit, world reset).
    void Clear();

    /// The task being resumed now (for the wait awaiters).
    static TaskState* Running();

    /// Records a wait on the running task (the awaiters call this).
    void BeginWait(TaskState& t, WaitKind kind);

    /// Clock and counters for awaiters, kept current by the World.
    uint64_t frame = 0;
    uint64_t fixedCount = 0;
    double gameTime = 0;
    double realTime = 0;

private:
    void Resume(TaskState& t);
    void Finish(TaskState& t);
    void DestroyFrames(TaskState& t);
    void ReleaseWaiters(uint64_t endedId);
    void Compact();
    TaskState* Find(uint64_t id) const;

    /// Whether tasks started on `owner` may still run: most behaviours that stop or count theirs have
    /// none, and then the task list is not searched (a scene's teardown stops every behaviour's tasks).
    bool MayOwnTasks(const Behaviour* owner) const { return unfinishedByOwner_.count(owner) != 0; }

    std::vector<std::unique_ptr<TaskState>> tasks_;
    // Unfinished tasks per owner as started; an owner whose address is reused only costs a search.
    std::unordered_map<const Behaviour*, uint32_t> unfinishedByOwner_;
    uint64_t nextId_ = 1;
    uint64_t nextWaitSeq_ = 1;
    int depth_ = 0;  // nesting of Resume calls; compaction waits for 0
};

}  // namespace engine
