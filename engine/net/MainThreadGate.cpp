#include "engine/net/MainThreadGate.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Lives as one of the world's systems, so it goes when the world goes, before the world's post queue.
struct GateLink {
    explicit GateLink(World& world) : gate(std::make_shared<MainThreadGate>(&world)) {
        // First among the input phase: once the held answers are queued, the frame takes them at once, so
        // they reach the game before this frame's updates.
        world.AddHook(FramePhase::Input, [g = gate, &world] {
            if (g->PendingHolds() == 0) return;
            g->AwaitHolds();
            world.DrainPosted();
        });
    }
    ~GateLink() { gate->Close(); }
    GateLink(const GateLink&) = delete;
    GateLink& operator=(const GateLink&) = delete;
    std::shared_ptr<MainThreadGate> gate;
};
}  // namespace

std::shared_ptr<MainThreadGate> MainThreadGate::Of(World& world) { return world.System<GateLink>().gate; }

MainThreadGate::MainThreadGate(World* world) : world_(world), virtualClock_(world && world->clocks().IsVirtual()) {}

bool MainThreadGate::Post(std::function<void()> fn) { return Post(std::move(fn), {}); }

bool MainThreadGate::Post(std::function<void()> fn, const std::vector<HoldId>& holds) {
    std::unique_lock lock(mutex_);
    if (!world_) {
        lock.unlock();
        fn = nullptr;  // dropped outside the lock: its captures may be heavy
        return false;
    }
    world_->Post(std::move(fn));
    for (HoldId id : holds) SettleLocked(id);
    lock.unlock();
    if (!holds.empty()) settled_.notify_all();
    return true;
}

void MainThreadGate::Close() {
    {
        std::lock_guard lock(mutex_);
        world_ = nullptr;
        holds_.clear();
    }
    settled_.notify_all();
}

bool MainThreadGate::IsOpen() {
    std::lock_guard lock(mutex_);
    return world_ != nullptr;
}

MainThreadGate::HoldId MainThreadGate::BeginHold() {
    std::lock_guard lock(mutex_);
    if (!world_ || !virtualClock_) return kNoHold;
    HoldId id = ++lastHold_;
    holds_.emplace(id, Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kHoldSeconds)));
    return id;
}

void MainThreadGate::EndHold(HoldId id) {
    if (id == kNoHold) return;
    {
        std::lock_guard lock(mutex_);
        SettleLocked(id);
    }
    settled_.notify_all();
}

void MainThreadGate::SettleLocked(HoldId id) { holds_.erase(id); }

void MainThreadGate::AwaitHolds() {
    std::unique_lock lock(mutex_);
    for (;;) {
        Clock::time_point now = Clock::now();
        // A hold that has run out stops holding; its answer, when it comes, lands in a later frame.
        std::erase_if(holds_, [&](const auto& h) { return h.second <= now; });
        if (holds_.empty()) return;
        // A copy: the hold may be settled (and erased) while this waits.
        Clock::time_point until = std::min_element(holds_.begin(), holds_.end(), [](const auto& a, const auto& b) {
                                      return a.second < b.second;
                                  })->second;
        settled_.wait_until(lock, until);
    }
}

size_t MainThreadGate::PendingHolds() {
    std::lock_guard lock(mutex_);
    return holds_.size();
}

}  // namespace engine
