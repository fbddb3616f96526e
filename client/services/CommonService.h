#pragma once
// The screens' wrapper over the ads module: an interstitial goes out only every N-th request of a
// placement (N from the configuration's "InterAd", per placement, 10 for one it does not name), with the
// music paused around it; a rewarded video with the music paused and the two standard toasts.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/json/JToken.h"
#include "game-data/services/ICommonService.h"

namespace GameClient {

class Client;

class CommonService : public ICommonService {
public:
    /// The one instance (registered with GameServices by RegisterClientTypes).
    static CommonService& Instance();

    /// Interstitial requests of each placement since the last one let through.
    std::map<std::string, int> _interCount;
    /// The configuration's "InterAd" (placement to N), absent when it is missing or not an object.
    Tessel::Data::Json::JObject _interTargetCount{nullptr};

    /// Lets the request through the cap; when it passes, logs "[placement] => ShowInter", pauses the music
    /// and asks the ads module, resuming the music before `finishCb`. Callbacks may be empty.
    void ShowInter(const std::string& placement, std::function<void()> finishCb,
                   std::function<void()> startCb) override;
    /// The rewarded video with the empty placement: "WatchAd_NoVideo" when none is ready; the music paused
    /// while it plays; `finishCb` at the end of the frame for a video watched to the end, else the toast
    /// "Watch_Ad_Not_Complete". Callbacks may be empty.
    static void ShowVideo(std::function<void()> finishCb, std::function<void()> startCb);
    /// The frequency cap: true when this request of `placement` may go out.
    bool CheckInter(const std::string& placement);
    /// Reads "InterAd" and follows the configuration's changes (of the live host; a new host after a
    /// restart is followed from its first request on).
    void Load();
    void OnInterConfig();

private:
    engine::Ref<Client> listening_;
    int listenToken_ = 0;
};

}  // namespace GameClient
