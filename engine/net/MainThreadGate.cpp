#include "engine/net/MainThreadGate.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Lives as one of the world's systems, so it goes when the world goes, before the world's post queue.
struct GateLink {
    explicit GateLink(World& world) : gate(std::make_shared<MainThreadGate>(&world)) {}
    ~GateLink() { gate->Close(); }
    GateLink(const GateLink&) = delete;
    GateLink& operator=(const GateLink&) = delete;
    std::shared_ptr<MainThreadGate> gate;
};
}  // namespace

std::shared_ptr<MainThreadGate> MainThreadGate::Of(World& world) { return world.System<GateLink>().gate; }

bool MainThreadGate::Post(std::function<void()> fn) {
    std::unique_lock lock(mutex_);
    if (!world_) {
        lock.unlock();
        fn = nullptr;  // dropped outside the lock: its captures may be heavy
        return false;
    }
    world_->Post(std::move(fn));
    return true;
}

void MainThreadGate::Close() {
    std::lock_guard lock(mutex_);
    world_ = nullptr;
}

bool MainThreadGate::IsOpen() {
    std::lock_guard lock(mutex_);
    return world_ != nullptr;
}

}  // namespace engine
