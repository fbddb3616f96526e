#pragma once
// The map's shop popup: one cell per product of the purchase module in shop order (cells beyond the
// products hide), the ad removal greyed once owned, and the restore of an ad removal bought elsewhere.

#include <memory>
#include <string>
#include <vector>

#include "client/modules/IAPModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game-data/services/IPopupOpener.h"
#include "meta/shop/ShopItem.h"

class UIShopPopupMap : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> hideObjects;  // revealed by GoClick
    engine::Ref<engine::GameObject> go;                        // hidden by GoClick
    engine::Ref<IPopupOpener> adPopup;                         // opened by the close button
    engine::Ref<engine::GameObject> ResumeButton;              // the restore button
    std::vector<engine::Ref<ShopItem>> ShopItems;
    engine::Ref<engine::GameObject> remove;  // the ad-removal button
    std::shared_ptr<GameClient::IAPProduct> removeAdsProduct;

    /// Fills the cells from the product table.
    void OnShopGoodActive();
    void GoClick();
    void OnRestoreClick();
    void CloseClick();
    void BuyClick(const std::string& productId);

    void Start() override;
    static void Describe(engine::Reflect<UIShopPopupMap>& r);
};
