#include "meta/shop/VIPManager.h"

#include "game-data/services/GameServices.h"

void VIPManager::Awake() {
    if (!ClaimInstance()) return;
    GameServices::Register<IVIPManager>(this);
}

void VIPManager::OnDestroy() {
    GameServices::Unregister<IVIPManager>(this);
    ReleaseInstance();
}

void VIPManager::Describe(engine::Reflect<VIPManager>& r) {
    r.Base<engine::Behaviour>();
    r.Method("SubscriptionInTheTime", &VIPManager::SubscriptionInTheTime)
        .Method("SubscriptionObsolete", &VIPManager::SubscriptionObsolete);
}
