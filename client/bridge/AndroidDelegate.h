#pragma once
// The callback proxy handed to the host ("setCallback"): the one object of the process through which
// answers and events come back. It forwards to the registry of the running client host's bridge.
//
// Threads: the host may call from any thread. On the main thread an answer's handler runs a frame later
// (a task of the client host) and an event's handlers at once; from another thread both are handed to the
// main thread and run at the start of its next frame, in arrival order. With no bridge attached (no host
// yet, or the host was destroyed) the answer or event is dropped with a log line.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "client/bridge/IHost.h"
#include "client/bridge/NativeDelegate.h"

namespace engine {
class MainThreadGate;
}

namespace GameClient {

class AndroidDelegate : public IHostCallback {
public:
    /// Runs its argument one frame later on the main thread, as long as the client host lives.
    using NextFrame = std::function<void(std::function<void()>)>;

    static AndroidDelegate& Instance();

    /// The bridge that now takes answers and events (main thread, from the bridge's start).
    void Attach(std::shared_ptr<NativeDelegate> registry, NextFrame nextFrame);
    /// Lets go of `registry` when it is the attached one; later answers are dropped (main thread).
    void Detach(const NativeDelegate* registry);

    void onCallback(int id, const std::string& content) override;
    void onEvent(const std::string& evt, const std::string& content) override;

private:
    struct Link {
        std::shared_ptr<NativeDelegate> registry;
        std::shared_ptr<engine::MainThreadGate> gate;
        std::thread::id mainThread;
        NextFrame nextFrame;
        std::atomic<bool> attached{true};
    };
    std::shared_ptr<Link> Current();

    std::mutex mutex_;
    std::shared_ptr<Link> link_;
};

}  // namespace GameClient
