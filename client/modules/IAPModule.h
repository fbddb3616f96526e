#pragma once
// The purchase module: the table of products, built from the pay orders ("OfflineIAP" when the build
// carries one, else the game centre's list), the store's price texts and the ad-removal flag that the ads
// module obeys. `IAPProduct` runs a purchase, a restore and a subscription check through its order and the
// host; every failure reaches the caller as an absent goods array or false, and the callers show their
// own tips.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/game-centre/ZentraPayOrder.h"
#include "game-data/services/IClientHost.h"

namespace GameClient {

enum class IAPProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class IAPProduct : public IIAPProduct, public std::enable_shared_from_this<IAPProduct> {
public:
    using JArray = Tessel::Data::Json::JArray;
    using JObject = Tessel::Data::Json::JObject;

    /// A product without a pay order: every operation answers failure.
    IAPProduct() = default;
    /// The product of a pay order; null: none.
    explicit IAPProduct(std::shared_ptr<const ZentraPayOrder> order);
    /// The product of a pay order record (its members read strictly: throws JsonException when one that
    /// is required is missing or of the wrong kind). `offline`: an order of the build's own list.
    IAPProduct(const JObject& order, bool offline);

    int ID = 0;
    std::string Name, Desc, ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    JArray Goods;
    float CNPrice = 0, USPrice = 0;
    int OrderIndex = 0;
    std::string StoreID;  // empty when the order names none
    bool IsAvailable = false;
    /// The order itself; null for a product made without one.
    std::shared_ptr<const ZentraPayOrder> PayOrder;
    /// {"productType", "desc", "payType"}: handed to the order at each purchase.
    JObject OtherInfo;

    /// Buys one unit; the goods obtained, or an absent array on failure (always, without a pay order).
    /// An offline order answers its own Goods; a server order first gets the game centre's order (its
    /// failure never reaches the host), then, with `isOnline` false, answers the goods of all the
    /// device's pay results once the product table is refreshed (empty with `isOnline` true).
    void Consumable(IIAPProduct::Goods callback, bool isOnline) override;
    /// The goods of a non-consumable or subscription bought before; absent for a consumable (logged),
    /// without a pay order or when the host has none.
    void Restore(IIAPProduct::Goods callback);
    /// Whether the host answered; IsAvailable tells whether the subscription is active.
    void CheckSubscription(std::function<void(bool answered)> callback);
    /// The price text: the store's ("IAPPrice" of the configuration) when it has one for StoreID, else
    /// "$" and the dollar price, or "￥" and the yuan price when the language is simplified Chinese.
    std::string LocalPrice() const;
    /// {"id", "name", "storeID", "uid", "usPrice", "cnPrice"}: what restores and subscription checks send.
    JObject ToJson() const;
};

class IAPModule : public BaseModule, public IIAPModule {
public:
    using JArray = Tessel::Data::Json::JArray;
    std::map<int, std::shared_ptr<IAPProduct>> Products;
    bool isADRemoved = false;

    /// Registers the host's price event ("IAP.Update": store id to price text, merged into the
    /// configuration's "IAPPrice" of the native layer) and its pay-result event ("IAP.Result": the pay
    /// results are fetched and credited), then calls `cb`.
    void Init(std::function<void()> cb) override;
    /// Fetches and credits the pay results, reads the ad-removal flag, refreshes the product table and
    /// sends the host the store ids ("updatePrice": {store id: type}; products without a store id are
    /// left out).
    void Ready() override;
    /// Loads "OfflineIAP" (empty when absent), rebuilds the table from the pay orders (the offline list,
    /// else the game centre's) once they are in, then calls `cb`. A record that is not a whole pay order
    /// is left out and logged.
    void UpdateProducts(std::function<void()> cb) override;
    bool IsADRemoved() const override { return isADRemoved; }
    std::shared_ptr<IIAPProduct> FindProductByStoreID(const std::string& storeID) override;
    /// The products sorted by their shop position.
    std::vector<std::shared_ptr<IAPProduct>> GetProductList() const;
    /// The table's products in the table's own order.
    std::vector<std::shared_ptr<IAPProduct>> ProductList() const;
    int productListLength() const { return static_cast<int>(Products.size()); }
    /// The goods of all the device's pay results (each handed out once by the game centre), or absent.
    void QueryResults(std::function<void(const JArray& goods)> callback);
    /// Credits goods of payments that completed outside a running purchase through the reward popup;
    /// an absent or empty list credits nothing.
    void UpdateResults(const JArray& result, bool isRestore);

private:
    /// QueryResults handed to UpdateResults: what Ready and "IAP.Result" do.
    void FetchResults();
};

}  // namespace GameClient
