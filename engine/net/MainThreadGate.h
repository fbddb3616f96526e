#pragma once
// Hands work from engine threads (web worker, WebSocket threads) to the main thread of one World, and knows
// when that World has gone: Post then drops the work instead of touching a dead World. Thread-safe.

#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class World;

class MainThreadGate {
public:
    /// The gate of `world`, made on first use (main thread); it closes when the world goes.
    static std::shared_ptr<MainThreadGate> Of(World& world);

    explicit MainThreadGate(World* world) : world_(world) {}
    /// Queues `fn` for the start of the world's next frame; false (and `fn` dropped) once the world is gone.
    bool Post(std::function<void()> fn);
    void Close();
    bool IsOpen();

private:
    std::mutex mutex_;
    World* world_;
};

}  // namespace engine
