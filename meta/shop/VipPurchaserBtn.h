#pragma once
// The map's VIP button: opens the VIP popup. It shows only where purchases are on, and while the player's
// subscription is not active. A per-scene singleton.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IPopupOpener.h"

class VipPurchaserBtn : public Singleton<VipPurchaserBtn> {
public:
    engine::Ref<IPopupOpener> vipPopup;
    engine::Ref<engine::GameObject> btn;  // the button's object (its own object when unset)

    /// Shown exactly when `active` and purchases are on.
    void SetBtnState(bool active);
    /// Shown exactly when purchases are on.
    void Check();
    /// Opens the VIP popup (dimmed) where purchases are on.
    void VipBtnClick();

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<VipPurchaserBtn>& r);

private:
    /// Follows the subscription flag and the purchase switch.
    void Refresh();
    int configToken_ = 0;
};
