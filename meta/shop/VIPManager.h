#pragma once
// The VIP subscription state of the player, for the whole run (never stored; false at every start). The
// first manager stays (VIPManager::Ins()); a later one destroys its own object.
//
// Once the client host is up, the manager asks the purchase module whether a subscription product is active
// (IAPProduct::CheckSubscription) and takes the host's answer; no answer leaves the flag as it is.

#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "game-data/PersistentSingleton.h"
#include "game-data/services/IVIPManager.h"

class VIPManager : public PersistentSingleton<VIPManager>, public IVIPManager {
public:
    static VIPManager* Ins() { return Instance(); }

    /// The flag `isVip`: the player's subscription is active.
    bool isVip() const override { return _isVip; }
    /// The flag on; the VIP button, when there is one, hides.
    void SubscriptionInTheTime();
    /// The flag off; the VIP button, when there is one, shows (where purchases are on).
    void SubscriptionObsolete();
    /// The VIP button, when there is one, follows the flag.
    void CheckSubscription();
    void CheckSubscriptionReceiptiOS() {}
    void CheckSubscriptionReceiptAndorid() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<VIPManager>& r);

private:
    /// Waits for the client host, then asks every subscription product of the purchase module.
    engine::Coroutine AskStore();
    void AskStoreNow();
    bool _isVip = false;
};
