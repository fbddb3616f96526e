#pragma once
// The handle of an asynchronous load: done in a later frame, on the main thread. Tasks wait for it with
// `co_await engine::WaitUntil([r] { return r->isDone(); });`.

#include <memory>

#include "engine/core/Asset.h"

namespace engine {

class AssetRequest {
public:
    bool isDone() const { return done_; }
    /// The loaded asset once done; null while loading and when nothing was found.
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    /// Called once by the loader that made the request.
    void Complete(std::shared_ptr<Asset> asset) {
        asset_ = std::move(asset);
        done_ = true;
    }

private:
    bool done_ = false;
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
