#include "meta/shop/VIPManager.h"

#include "client/Client.h"
#include "client/modules/IAPModule.h"
#include "game-data/services/GameServices.h"
#include "meta/shop/VipPurchaserBtn.h"

namespace {
void ButtonShows(bool shown) {
    if (VipPurchaserBtn* button = VipPurchaserBtn::Ins()) button->SetBtnState(shown);
}
}  // namespace

void VIPManager::Awake() {
    if (!ClaimInstance()) return;
    GameServices::Register<IVIPManager>(this);
}

void VIPManager::Start() {
    if (Ins() == this) StartCoroutine(AskStore());
}

void VIPManager::OnDestroy() {
    GameServices::Unregister<IVIPManager>(this);
    ReleaseInstance();
}

void VIPManager::SubscriptionInTheTime() {
    _isVip = true;
    ButtonShows(false);
}

void VIPManager::SubscriptionObsolete() {
    _isVip = false;
    ButtonShows(true);
}

void VIPManager::CheckSubscription() {
    ButtonShows(!_isVip);
}

engine::Coroutine VIPManager::AskStore() {
    co_await engine::WaitUntil([] { return GameClient::Client::IsInited(); });
    AskStoreNow();
}

void VIPManager::AskStoreNow() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->HasModules()) return;
    engine::Ref<VIPManager> self(this);
    for (const auto& product : client->IAP().GetProductList()) {
        if (product->Type != GameClient::IAPProductType::Subscription) continue;
        product->CheckSubscription([self, asked = product](bool answered) {
            VIPManager* manager = self.Get();
            if (!manager || !answered) return;
            if (asked->IsAvailable)
                manager->SubscriptionInTheTime();
            else
                manager->SubscriptionObsolete();
        });
    }
}

void VIPManager::Describe(engine::Reflect<VIPManager>& r) {
    r.Base<engine::Behaviour>();
    r.Method("SubscriptionInTheTime", &VIPManager::SubscriptionInTheTime)
        .Method("SubscriptionObsolete", &VIPManager::SubscriptionObsolete)
        .Method("CheckSubscription", &VIPManager::CheckSubscription);
}
