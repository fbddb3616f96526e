#pragma once
// The VIP subscription state of the player, for the whole run (never stored; false at every start). The
// first manager stays (VIPManager::Ins()); a later one destroys its own object.

#include "engine/core/Reflect.h"
#include "game-data/PersistentSingleton.h"
#include "game-data/services/IVIPManager.h"

class VIPManager : public PersistentSingleton<VIPManager>, public IVIPManager {
public:
    static VIPManager* Ins() { return Instance(); }

    /// The flag `isVip`: the player's subscription is active.
    bool isVip() const override { return _isVip; }
    void SubscriptionInTheTime() { _isVip = true; }
    void SubscriptionObsolete() { _isVip = false; }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<VIPManager>& r);

private:
    bool _isVip = false;
};
