/*
 * Fills a shop cell from its product and runs the purchases. The three click handlers go through
 * Buy, which answers a missing product or an empty result with a toast and calls `paid` only when
 * goods arrived. The callbacks capture values or a Ref, not the cell itself, so they can finish
 * after it is gone. Coins and bundles are handed to GetItemPopup, while the ad removal writes its
 * flags directly.
 */
#include "meta/shop/ShopItem.h"

#include "client/Client.h"
#include "engine/ui/Image.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemInfo.h"
#include "game-data/events/StatEvent.h"
#include "level-flow/CommonTip.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/shop/ShopGoods.h"
#include "ui/widgets/UIGreyOut.h"

using Tessel::Data::Json::JArray;
using Tessel::Localization::LocalizedUtil;

void ShopItem::SetData(std::shared_ptr<GameClient::IAPProduct> item) {
    // A null product is kept too, so a later Buy refuses; the texts then stay as they were.
    product = std::move(item);
    if (!product) return;
    if (product->Type == GameClient::IAPProductType::Consumable)
        if (engine::Text* t = amount.Get())
            t->text = "*" + std::to_string(ShopGoods::FirstAmount(product->Goods));
    if (engine::Text* t = price.Get())
        t->text = ShopGoods::PriceText(product->CNPrice, product->USPrice,
                                       Tessel::Localization::Localization::Language());
}

void ShopItem::Buy(std::function<void(const JArray& goods)> paid) {
    if (!product) {
        // A cell without a product (the table had fewer) sells nothing.
        CommonTip::Show(LocalizedUtil::t("Purchase_Fail"));
        return;
    }
    product->Consumable(
        [paid](const JArray& goods) {
            if (ShopGoods::Failed(goods)) {
                CommonTip::Show(LocalizedUtil::t("Purchase_Fail"));
                return;
            }
            paid(goods);
        },
        false);
}

void ShopItem::OnCoinClick() {
    Buy([](const JArray& goods) {
        JArray list;
        // Coin entries merge into one reward: a bare 100 and a coin record of 50 show as 150.
        list.Add(ItemInfo(RewardType::PlayCoin, ShopGoods::CoinSum(goods)).ToJson());
        GetItemPopup::Show(list, false, {});
    });
}

void ShopItem::OnPropsClick(int multiple) {
    // The goods' content is not read: Buy has checked that they are not empty, and the reward
    // follows from `multiple` alone.
    Buy([multiple](const JArray&) { GetItemPopup::Show(ShopGoods::PropsList(multiple), false, {}); });
}

void ShopItem::OnReADClick() {
    // Copied out of the cell because the callback may run later; once the button is gone,
    // GreyRemoveButton gets null and returns.
    engine::Ref<engine::GameObject> button = remove;
    Buy([button](const JArray&) {
        // The flag in memory is what the shop reads when it greys the button; the stored one is
        // written even without a client.
        if (GameClient::Client* client = GameClient::Client::Ins()) client->IAP().isADRemoved = true;
        Tessel::Security::PlayerPrefsAES::SetBool(Configure::IS_REMOVE_AD, true);
        GameClient::StatEvent::移除广告.Trigger();
        GreyRemoveButton(button.Get());
    });
}

// Changes only the button's look and its response to presses; recording the ownership is left to
// the caller.
void ShopItem::GreyRemoveButton(engine::GameObject* button) {
    if (!button) return;
    if (auto* animated = button->GetComponent<AnimatedButton>()) animated->interactable = false;
    engine::Transform* t = button->transform();
    // Only direct children are visited, not the button's own image or deeper ones.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* image = t->GetChild(i)->gameObject()->GetComponent<engine::Image>())
            TesselUI::UIGreyOut::SetGreyMaterail(image, true);
}

void ShopItem::Describe(engine::Reflect<ShopItem>& r) {
    r.Base<engine::Behaviour>();
    r.Field("price", &ShopItem::price).Field("amount", &ShopItem::amount).Field("remove", &ShopItem::remove);
    r.Method("OnCoinClick", &ShopItem::OnCoinClick)
        .Method("OnPropsClick", &ShopItem::OnPropsClick)
        .Method("OnReADClick", &ShopItem::OnReADClick);
}
