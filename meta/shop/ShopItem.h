#pragma once
// One product cell of the shop: its price and amount, and the purchases its button starts. A purchase that
// comes back without goods toasts "Purchase_Fail" and credits nothing; what it pays goes through the reward
// popup.

#include <memory>

#include "client/modules/IAPModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class ShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> amount;        // may be unset
    engine::Ref<engine::GameObject> remove;  // the ad-removal button (that cell only)
    std::shared_ptr<GameClient::IAPProduct> product;

    /// Keeps the product and shows its price (and, for a consumable with an amount text, "*" and its first
    /// goods entry).
    void SetData(std::shared_ptr<GameClient::IAPProduct> item);
    /// Coins: all the coins of the goods in one reward cell.
    void OnCoinClick();
    /// A bundle: coins `multiple` x 100 and each of the four breakers `multiple` x 2.
    void OnPropsClick(int multiple);
    /// Ad removal: owned for good, its button greys.
    void OnReADClick();

    /// The ad removal as owned: stored, its button no longer takes presses and its images grey.
    static void GreyRemoveButton(engine::GameObject* button);

    static void Describe(engine::Reflect<ShopItem>& r);

private:
    /// Buys the product; `paid` runs only for a purchase that came back with goods (even when the cell has
    /// gone meanwhile: the player paid).
    void Buy(std::function<void(const Tessel::Data::Json::JArray& goods)> paid);
};
