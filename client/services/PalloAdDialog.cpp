/*
 * Show lays the dialog over the boot menu and hands the caller's callback along as its argument;
 * OnUIShowArgs then takes the current ad, starts loading its picture and starts the delay of the
 * close button. The reward button claims through the ad object, and a granted claim closes the
 * dialog before the caller is told.
 */
#include "client/services/PalloAdDialog.h"

#include "client/Client.h"
#include "client/ModMenu.h"
#include "engine/core/Log.h"
#include "level-flow/CommonTip.h"
#include "ui/page-stack/UIShowArgs.h"

namespace GameClient {

void PalloAdDialog::Show(OnReward onReward) {
    Client* c = Client::Ins();
    if (!c || !c->Ads().PalloAdInfo()) return;
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Debug::LogError("PalloAdDialog.Show: no boot menu to lay the dialog over");
        return;
    }
    menu->Overlay({kBackground, kTemplate}, TesselUI::MakeArgs(std::move(onReward)));
}

void PalloAdDialog::OnUIShowArgs(OnReward reward) {
    onReward = std::move(reward);
    Client* c = Client::Ins();
    info = c ? c->Ads().PalloAdInfo() : nullptr;
    // Cleared before the load starts: a picture already in memory is delivered at once, and
    // clearing later would wipe it.
    if (engine::RawImage* picture = img.Get()) picture->texture = nullptr;
    if (engine::RawImage* code = QRCode.Get()) code->texture = nullptr;
    if (info) {
        engine::Ref<PalloAdDialog> self(this);
        // Holding the ad here keeps it alive until its picture arrives, and the comparison with
        // `info` cannot mistake a new ad for it.
        std::shared_ptr<PalloAdInfo> shown = info;
        shown->LoadADTextureAysnc([self, shown] {
            PalloAdDialog* dialog = self.Get();
            if (!dialog || dialog->info != shown) return;  // closed, or showing another ad by now
            if (engine::RawImage* picture = dialog->img.Get()) picture->texture = shown->ADTexture;
            if (engine::RawImage* code = dialog->QRCode.Get()) code->texture = shown->QRCodeTexture;
        });
    }
    // Without an ad the type is 0, which is neither Install (1) nor View (2), so both elements are
    // hidden.
    const PalloAdType type = info ? info->ADType : PalloAdType{};
    if (engine::GameObject* go = goInstall.Get()) go->SetActive(type == PalloAdType::Install);
    if (engine::GameObject* go = goView.Get()) go->SetActive(type == PalloAdType::View);
    if (engine::GameObject* back = btnBack.Get()) back->SetActive(false);
    // A timer left from an earlier opening would show the button before the full delay had passed.
    CancelInvoke("ShowBackBtn");
    Invoke("ShowBackBtn", kBackDelay);
}

void PalloAdDialog::GetReward() {
    if (!info) return;
    // An ad already claimed only brings the toast; the caller's callback is not run.
    if (info->IsRewarded) {
        CommonTip::Show(kClaimed);
        return;
    }
    engine::Ref<PalloAdDialog> self(this);
    // Copied, because the dialog may be gone when the reply comes and the caller must still hear
    // the result.
    OnReward reward = onReward;
    info->GetReward([self, reward](bool granted) {
        // A refused or failed claim leaves the dialog open.
        if (granted)
            if (PalloAdDialog* dialog = self.Get()) dialog->OnCloseClick();
        if (reward) reward(granted);
    });
}

void PalloAdDialog::OnCloseClick() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(false);
}

void PalloAdDialog::ShowBackBtn() {
    if (engine::GameObject* back = btnBack.Get()) back->SetActive(true);
}

void PalloAdDialog::OnUIClose() {
    CancelInvoke("ShowBackBtn");
    if (Client* c = Client::Ins()) c->Ads().ClosePalloAd();
}

void PalloAdDialog::Describe(engine::Reflect<PalloAdDialog>& r) {
    r.Base<TesselUI::UIBehaviour>();
    r.Field("img", &PalloAdDialog::img)
        .Field("QRCode", &PalloAdDialog::QRCode)
        .Field("btnBack", &PalloAdDialog::btnBack)
        .Field("goInstall", &PalloAdDialog::goInstall)
        .Field("goView", &PalloAdDialog::goView);
    r.Method("GetReward", &PalloAdDialog::GetReward)
        .Method("OnCloseClick", &PalloAdDialog::OnCloseClick)
        .Method("ShowBackBtn", &PalloAdDialog::ShowBackBtn);
    TesselUI::UIShowArgs::Declare(r, &PalloAdDialog::OnUIShowArgs);
}

}  // namespace GameClient
