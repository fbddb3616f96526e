/*
 * Fills the shop's cells from the product list and restores an earlier ad removal. Start runs
 * OnShopGoodActive, at once or after a product update; it pairs cell i with product i and keeps
 * the non-consumable one in removeAdsProduct, which OnRestoreClick depends on. A successful
 * restore sets the flag in memory and the stored one, then fills the cells again so that the
 * removal button greys.
 */
#include "meta/shop/UIShopPopupMap.h"

#include "client/Client.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Defines.h"
#include "game-data/events/StatEvent.h"
#include "level-flow/CommonTip.h"
#include "meta/shop/ShopGoods.h"

using Tessel::Data::Json::JArray;
using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

namespace {
void Toast(const char* key) {
    CommonTip::Show(LocalizedUtil::t(key));
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void UIShopPopupMap::Start() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->HasModules()) {
        // Without modules the product list stays empty, so this call hides the cells.
        OnShopGoodActive();
        return;
    }
    engine::Ref<UIShopPopupMap> self(this);
    auto fill = [self] {
        if (UIShopPopupMap* shop = self.Get()) shop->OnShopGoodActive();
    };
    // A list already loaded is used without a new request; an update may answer after the shop has
    // closed, which is why `fill` goes through a Ref.
    if (client->IAP().productListLength() < 1)
        client->IAP().UpdateProducts(fill);
    else
        fill();
}

void UIShopPopupMap::OnShopGoodActive() {
    GameClient::Client* client = GameClient::Client::Ins();
    std::vector<std::shared_ptr<GameClient::IAPProduct>> products;
    if (client && client->HasModules()) products = client->IAP().GetProductList();
    // As many cells as there are products; the rest hide (a short table sells only what it has).
    for (size_t i = 0; i < ShopItems.size(); ++i) {
        ShopItem* cell = ShopItems[i].Get();
        if (!cell) continue;
        // With 6 cells and 4 products, cells 0 to 3 are filled and cells 4 and 5 hide.
        const bool filled = i < products.size();
        cell->gameObject()->SetActive(filled);
        if (!filled) continue;
        cell->SetData(products[i]);
        // If several products are non-consumable, the last one that has a cell is kept.
        if (products[i]->Type == GameClient::IAPProductType::NonConsumable) removeAdsProduct = products[i];
    }
    // Checked on every fill, so an ownership already known shows when the shop opens and a
    // restored one right after the restore.
    if (client && client->HasModules() && client->IAP().isADRemoved) ShopItem::GreyRemoveButton(remove.Get());
}

void UIShopPopupMap::GoClick() {
    Show(go, false);
    // Despite the list's name, this press shows these objects while `go` hides.
    for (const auto& object : hideObjects) Show(object, true);
    // Placed after the loop so that the restore button stays hidden even if it is also listed in
    // hideObjects.
    if (PlayerPrefsAES::GetBool(GameClient::Defines::HasResumed, false)) Show(ResumeButton, false);
}

void UIShopPopupMap::OnRestoreClick() {
    // Stored on the press itself, ahead of the checks, so GoClick hides the button from then on
    // whatever this attempt brings.
    PlayerPrefsAES::SetBool(GameClient::Defines::HasResumed, true);
    GameClient::Client* client = GameClient::Client::Ins();
    // removeAdsProduct is null until a fill has met a non-consumable product.
    if (!removeAdsProduct || !client || !client->HasModules()) {
        Toast("RESTORE_ABNORMAL");
        return;
    }
    if (client->IAP().isADRemoved) {
        Toast("RESTORE_NONE");
        return;
    }
    engine::Ref<UIShopPopupMap> self(this);
    removeAdsProduct->Restore([self](const JArray& goods) {
        UIShopPopupMap* shop = self.Get();
        if (ShopGoods::Failed(goods)) {
            Toast("RESTORE_NONE");
        } else {
            // Both flags are written without needing the shop, so closing it during the restore
            // does not lose the ownership.
            if (GameClient::Client* c = GameClient::Client::Ins()) c->IAP().isADRemoved = true;
            PlayerPrefsAES::SetBool(Configure::IS_REMOVE_AD, true);
            Toast("RESUME_PURCHASES");
            // Has to follow the isADRemoved assignment, because the fill reads that flag to grey
            // the button.
            if (shop) shop->OnShopGoodActive();
        }
        // Runs for success and failure alike once the restore has answered; the early returns
        // above leave the button showing.
        if (shop) Show(shop->ResumeButton, false);
    });
}

void UIShopPopupMap::CloseClick() {
    if (IPopupOpener* opener = adPopup.Get()) opener->OpenPopup(true, true);
}

// Only reports the press; the purchase itself is started by ShopItem's click handlers.
void UIShopPopupMap::BuyClick(const std::string& productId) {
    GameClient::StatEvent::商店商品购买.Trigger({{"产品ID", productId}});
}

void UIShopPopupMap::Describe(engine::Reflect<UIShopPopupMap>& r) {
    r.Base<engine::Behaviour>();
    r.Field("hideObjects", &UIShopPopupMap::hideObjects)
        .Field("go", &UIShopPopupMap::go)
        .Field("adPopup", &UIShopPopupMap::adPopup)
        .Field("ResumeButton", &UIShopPopupMap::ResumeButton)
        .Field("ShopItems", &UIShopPopupMap::ShopItems)
        .Field("remove", &UIShopPopupMap::remove);
    r.Method("OnShopGoodActive", &UIShopPopupMap::OnShopGoodActive)
        .Method("GoClick", &UIShopPopupMap::GoClick)
        .Method("OnRestoreClick", &UIShopPopupMap::OnRestoreClick)
        .Method("CloseClick", &UIShopPopupMap::CloseClick)
        .Method("BuyClick", &UIShopPopupMap::BuyClick);
}
