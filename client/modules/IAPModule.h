#pragma once
// The purchase module: the table of products (built from the pay orders, later from the game centre) and
// the ad-removal flag that the ads module obeys. Until pay orders exist the table stays empty and every
// purchase answers failure.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "game-data/services/IClientHost.h"

namespace GameClient {

enum class IAPProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class IAPProduct : public IIAPProduct {
public:
    int ID = 0;
    std::string Name, Desc, ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    Tessel::Data::Json::JArray Goods;
    float CNPrice = 0, USPrice = 0;
    int OrderIndex = 0;
    std::string StoreID;
    bool IsAvailable = false;
    bool hasPayOrder = false;  // a product made without a pay order answers failure

    /// The goods obtained, or an absent array on failure (always, without a pay order).
    void Consumable(IIAPProduct::Goods callback, bool isOnline) override;
};

class IAPModule : public BaseModule, public IIAPModule {
public:
    std::map<int, std::shared_ptr<IAPProduct>> Products;
    bool isADRemoved = false;

    /// Registers the host's price event ("IAP.Update": store id to price text, merged into the
    /// configuration's "IAPPrice" of the native layer), then calls `cb`.
    void Init(std::function<void()> cb) override;
    /// Reads the ad-removal flag, refreshes the product table and asks the host for its prices.
    void Ready() override;
    /// Loads "OfflineIAP" (empty when absent), rebuilds the table from the pay orders, then calls `cb`.
    void UpdateProducts(std::function<void()> cb) override;
    bool IsADRemoved() const override { return isADRemoved; }
    std::shared_ptr<IIAPProduct> FindProductByStoreID(const std::string& storeID) override;
    /// The products sorted by their shop position.
    std::vector<std::shared_ptr<IAPProduct>> GetProductList() const;
    int productListLength() const { return static_cast<int>(Products.size()); }
};

}  // namespace GameClient
