#pragma once
// PalloAdDialog: the house-ad dialog ("UI/AlphaBGBlock" + "UI/PalloAdDialog" over the boot menu's stack).
// It shows the ad's picture and the QR code of its address, the element of its type, a reward button and a
// close button that appears 3 s after opening. Each close asks the ads module for a fresh ad.

#include <functional>
#include <memory>

#include "client/services/PalloAdInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RawImage.h"
#include "ui/page-stack/UIBehaviour.h"

namespace GameClient {

class PalloAdDialog : public TesselUI::UIBehaviour {
public:
    using OnReward = std::function<void(bool)>;
    static constexpr const char* kBackground = "UI/AlphaBGBlock";
    static constexpr const char* kTemplate = "UI/PalloAdDialog";
    /// Seconds before the close button shows.
    static constexpr float kBackDelay = 3.0f;
    static constexpr const char* kClaimed = "奖励已经领取过啦";

    engine::Ref<engine::RawImage> img, QRCode;
    engine::Ref<engine::GameObject> btnBack, goInstall, goView;

    /// The ad shown.
    std::shared_ptr<PalloAdInfo> info;
    OnReward onReward;

    /// Opens the dialog over the boot menu; nothing without a current ad.
    static void Show(OnReward onReward);

    /// The reward button.
    void GetReward();
    void OnCloseClick();
    void ShowBackBtn();
    void OnUIClose() override;
    static void Describe(engine::Reflect<PalloAdDialog>& r);

private:
    void OnUIShowArgs(OnReward reward);
};

}  // namespace GameClient
