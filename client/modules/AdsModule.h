#pragma once
// The ads module: decides whether an advert request goes to the host and with which placement.
// Interstitials and banners are withheld once ad removal is owned; rewarded videos never are.

#include <string>

#include "client/BaseModule.h"
#include "game-data/services/IClientHost.h"

namespace GameClient {

class AdsModule : public BaseModule, public IAdsModule {
public:
    /// Calls `cb` first, then asks the host to set up its advert services.
    void Init(std::function<void()> cb) override;

    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    bool IsVideoReady(const std::string& placement) override;
    void ShowVideo(const std::string& placement, Answer start, Answer finish) override;
    /// Sends nothing while ad removal is owned: neither callback is then ever called.
    void ShowInter(const std::string& placement, Answer start, Answer finish);
};

}  // namespace GameClient
