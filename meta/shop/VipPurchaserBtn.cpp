#include "meta/shop/VipPurchaserBtn.h"

#include "client/Client.h"
#include "game-data/events/StatEvent.h"
#include "meta/shop/VIPManager.h"

namespace {
bool SupportIAP() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client && client->Config().SupportIAP;
}
}  // namespace

void VipPurchaserBtn::Awake() {
    Singleton<VipPurchaserBtn>::Awake();
    // A build without purchases, or a player already subscribed, never sees the button; a change of the
    // configuration can switch purchases on or off while the map is open.
    if (GameClient::Client* client = GameClient::Client::Ins()) {
        engine::Ref<VipPurchaserBtn> self(this);
        configToken_ = client->Config().AddOnChange([self] {
            if (VipPurchaserBtn* button = self.Get()) button->Refresh();
        });
    }
    Refresh();
}

void VipPurchaserBtn::OnDestroy() {
    if (GameClient::Client* client = GameClient::Client::Ins(); client && configToken_)
        client->Config().RemoveOnChange(configToken_);
    configToken_ = 0;
    Singleton<VipPurchaserBtn>::OnDestroy();
}

void VipPurchaserBtn::Refresh() {
    const VIPManager* manager = VIPManager::Ins();
    SetBtnState(!(manager && manager->isVip()));
}

void VipPurchaserBtn::SetBtnState(bool active) {
    engine::GameObject* button = btn ? btn.Get() : gameObject();
    if (button) button->SetActive(active && SupportIAP());
}

void VipPurchaserBtn::Check() {
    SetBtnState(true);
}

void VipPurchaserBtn::VipBtnClick() {
    IPopupOpener* opener = vipPopup.Get();
    // As the map's other buttons: a second press while the popup is open opens no second one.
    if (!SupportIAP() || !opener || opener->InsPopup()) return;
    opener->OpenPopup(true, true);
    GameClient::StatEvent::VipClub.Trigger();
}

void VipPurchaserBtn::Describe(engine::Reflect<VipPurchaserBtn>& r) {
    r.Base<engine::Behaviour>();
    r.Field("vipPopup", &VipPurchaserBtn::vipPopup).Field("btn", &VipPurchaserBtn::btn);
    r.Method("SetBtnState", &VipPurchaserBtn::SetBtnState)
        .Method("Check", &VipPurchaserBtn::Check)
        .Method("VipBtnClick", &VipPurchaserBtn::VipBtnClick);
}
