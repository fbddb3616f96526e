#pragma once
// The screens' wrapper over the ads module (interstitial frequency cap, music pause). The default shows
// nothing and calls nothing.

#include <functional>
#include <string>

class ICommonService {
public:
    virtual ~ICommonService() = default;
    /// Shows an interstitial when the placement's cap allows it; the callbacks (each may be empty) run as
    /// it starts and finishes. Callers must not wait for them.
    virtual void ShowInter(const std::string& placement, std::function<void()> finishCb,
                           std::function<void()> startCb) {
        (void)placement;
        (void)finishCb;
        (void)startCb;
    }
};
