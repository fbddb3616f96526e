#pragma once
// Hands work from engine threads (web worker, WebSocket threads) to the main thread of one World, and knows
// when that World has gone: Post then drops the work instead of touching a dead World. Thread-safe.
//
// Holds keep a headless run exact: while a web request or a WebSocket step of the game is outstanding, each
// frame of a virtual-clock World waits in its input phase (in real time, the clocks standing still) until
// the answer is queued, for at most kHoldSeconds per hold, and then takes the queued work at once. An answer within that lands in the same frame on
// every run; one later goes on under the virtual clock like any other stall. Real-clock Worlds never wait.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class World;

class MainThreadGate {
public:
    using HoldId = uint64_t;
    static constexpr HoldId kNoHold = 0;
    static constexpr double kHoldSeconds = 2;

    /// The gate of `world`, made on first use (main thread); it closes when the world goes.
    static std::shared_ptr<MainThreadGate> Of(World& world);

    explicit MainThreadGate(World* world);
    /// Queues `fn` for the start of the world's next frame; false (and `fn` dropped) once the world is gone.
    bool Post(std::function<void()> fn);
    /// Queues `fn` and settles `holds` in one step, so a frame waiting for them cannot miss `fn`.
    bool Post(std::function<void()> fn, const std::vector<HoldId>& holds);
    void Close();
    bool IsOpen();

    /// Main thread: an answer from another thread is due. kNoHold on a real-clock world (nothing waits).
    HoldId BeginHold();
    /// Any thread: the answer came or never will. kNoHold and settled or unknown ids are ignored.
    void EndHold(HoldId id);
    /// Main thread: waits until every hold is settled or has held for kHoldSeconds.
    void AwaitHolds();
    /// Holds not yet settled nor run out.
    size_t PendingHolds();

private:
    using Clock = std::chrono::steady_clock;
    void SettleLocked(HoldId id);

    std::mutex mutex_;
    std::condition_variable settled_;
    World* world_;
    bool virtualClock_;
    HoldId lastHold_ = kNoHold;
    std::map<HoldId, Clock::time_point> holds_;  // unsettled holds and the real moment each stops holding
};

}  // namespace engine
