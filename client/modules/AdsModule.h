#pragma once
// The ads module: decides whether an advert request goes to the host and with which placement.
// Interstitials and banners are withheld once ad removal is owned; rewarded videos never are.

#include <string>

#include "client/BaseModule.h"
#include "game-data/services/IClientHost.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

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
};

}  // namespace GameClient
