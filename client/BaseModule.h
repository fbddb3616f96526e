#pragma once
// A module of the client host. The host starts the modules one after another (the next only once the
// previous called its continuation), then readies them all, and destroys them in the same order.

#include <functional>

namespace GameClient {

class BaseModule {
public:
    virtual ~BaseModule() = default;
    /// Prepares the module and calls `cb` exactly once when done.
    virtual void Init(std::function<void()> cb) = 0;
    /// Called on every module, in start order, after the last one finished its Init.
    virtual void Ready() {}
    /// Called on every module, in start order, when the host is destroyed.
    virtual void Destroy() {}
};

}  // namespace GameClient
