#pragma once
// The screens' wrapper over the ads module, made once by the UI service locator (Services::Common): an
// interstitial goes out only every N-th request of a placement (N from the configuration's "InterAd"), with
// the music paused around it; a rewarded video with the music paused and the two standard toasts. It follows
// the live host's configuration, also after a restart of the game made a new host.

#include <functional>
#include <map>
#include <string>

#include "client/services/IService.h"
#include "engine/core/Ref.h"
#include "framework/json/JToken.h"
#include "game-data/services/ICommonService.h"

namespace GameClient {

class Client;

class CommonService : public ICommonService, public IOnlyLoadService {
public:
    /// The locator's instance (Services::Common).
    static CommonService& Instance();

    /// Interstitial requests of each placement since the last one let through (memory only).
    std::map<std::string, int> _interCount;
    /// The configuration's "InterAd" object (placement to N), absent when it is missing or not an object.
    Tessel::Data::Json::JObject _interTargetCount{nullptr};

    /// Lets the request through the cap; when it passes, logs "[placement] => ShowInter", pauses the music
    /// and asks the ads module, resuming the music before `finishCb`. Callbacks may be empty.
    void ShowInter(const std::string& placement, std::function<void()> finishCb,
                   std::function<void()> startCb) override;
    /// The rewarded video of the empty placement: "WatchAd_NoVideo" when none is ready; otherwise the music
    /// pauses while it plays and `finishCb` runs at the end of the frame in which a fully watched video
    /// ended ("Watch_Ad_Not_Complete" for one that was not).
    void ShowVideo(std::function<void()> finishCb, std::function<void()> startCb);
    /// The frequency cap: without "InterAd" or with the empty placement every request passes; else every
    /// N-th (N 10 when the placement is not named; 1 or less: every request).
    bool CheckInter(const std::string& placement);
    /// Reads "InterAd" and follows the configuration's changes.
    void Load() override;
    /// Re-reads "InterAd".
    void OnInterConfig();

private:
    /// Moves the subscription to the live host's configuration when the host changed.
    void Follow();

    engine::Ref<Client> host_;
    int token_ = 0;
};

}  // namespace GameClient
