#pragma once
// The ads module: decides whether an advert request goes to the host and with which placement.
// Interstitials and banners are withheld once ad removal is owned; rewarded videos never are.

#include <functional>
#include <memory>
#include <string>

#include "client/BaseModule.h"
#include "game-data/services/IClientHost.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace GameClient {

class PalloAds;
class PalloAdInfo;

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

    // Adverts over a screen area (a rectangle of the UI; `camera` null for an overlay canvas). A missing
    // rectangle is logged and sends nothing; native adverts are withheld once ad removal is owned.
    void ShowNative(const engine::RectTransform* rect, const engine::Camera* camera,
                    const std::string& placement);
    void HideNative();
    void ShowFloat(const engine::RectTransform* rect, const engine::Camera* camera,
                   const std::string& placement);
    void HideFloat();
    void ShowBox(const engine::RectTransform* rect, const engine::Camera* camera,
                 const std::string& placement);
    void HideBox();
    /// The rectangle's screen area as "left|top|width|height", fractions of the screen, top measured from
    /// the top, each in its shortest decimal form.
    static std::string GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* camera);

    // House ads, TV mode only: outside it there is no service, no ad and nothing is shown.
    /// In TV mode makes the house-ad service, which fetches its first ad.
    void Ready() override;
    /// Opens the house-ad dialog on an unclaimed current ad, else fetches one under the busy overlay first;
    /// a failed fetch shows its error as a toast and answers `onReward(false)`.
    void ShowPalloAd(std::function<void(bool)> onReward);
    /// Fetches a fresh ad (each close of the dialog).
    void ClosePalloAd();
    /// Outside the configuration's hide window; false outside TV mode.
    bool IsPalloAdReady();
    /// The current house ad; null when there is none.
    std::shared_ptr<GameClient::PalloAdInfo> PalloAdInfo() const;

private:
    std::shared_ptr<PalloAds> palloAds_;
};

}  // namespace GameClient
