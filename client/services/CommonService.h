#pragma once
// The screens' wrapper over the ads module: an interstitial goes out only every N-th request of a
// placement, with the music paused around it.

#include <functional>
#include <map>
#include <string>

#include "game-data/services/ICommonService.h"

namespace GameClient {

class CommonService : public ICommonService {
public:
    /// The one instance (registered with GameServices by RegisterClientTypes).
    static CommonService& Instance();

    /// Interstitial requests of each placement since the last one let through.
    std::map<std::string, int> _interCount;

    /// Lets the request through the cap; when it passes, logs "[placement] => ShowInter", pauses the music
    /// and asks the ads module, resuming the music before `finishCb`. Callbacks may be empty.
    void ShowInter(const std::string& placement, std::function<void()> finishCb,
                   std::function<void()> startCb) override;
    /// The frequency cap. Without an "InterAd" configuration (not read yet) every request passes.
    bool CheckInter(const std::string& placement);
};

}  // namespace GameClient
