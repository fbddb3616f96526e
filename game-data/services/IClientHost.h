#pragma once
// The client host as lower code reaches it (Client.Ins): its ads and purchase modules and the switches of
// its configuration. Defaults answer neutrally: no video ready, no purchase offered, no product.
//
// Sections: ads, purchases, configuration, the host.

#include <functional>
#include <memory>
#include <string>

#include "framework/json/JToken.h"

// ---- ads --------------------------------------------------------------------------------------------------

class IAdsModule {
public:
    /// A host answer: the JSON object, or an absent one (JObject(nullptr)) when the host sent none.
    using Answer = std::function<void(const Tessel::Data::Json::JObject& answer)>;

    virtual ~IAdsModule() = default;
    /// Shows the banner unless ad removal was bought.
    virtual void ShowBanner(const std::string& placement) { (void)placement; }
    virtual void HideBanner() {}
    /// True when a rewarded video can be shown now.
    virtual bool IsVideoReady(const std::string& placement) {
        (void)placement;
        return false;
    }
    /// Shows the rewarded video: `start` when it starts, `finish` when it ends with {"Status": true} only
    /// for a video watched to the end (a missing "Status" counts as false). Callers ask IsVideoReady first.
    virtual void ShowVideo(const std::string& placement, Answer start, Answer finish) {
        (void)placement;
        (void)start;
        (void)finish;
    }
};

// ---- purchases --------------------------------------------------------------------------------------------

class IIAPProduct {
public:
    /// The goods delivered, or an absent/empty array on failure.
    using Goods = std::function<void(const Tessel::Data::Json::JArray& goods)>;

    virtual ~IIAPProduct() = default;
    /// Buys one unit as a consumable.
    virtual void Consumable(Goods callback, bool isOnline) = 0;
};

class IIAPModule {
public:
    virtual ~IIAPModule() = default;
    /// Refreshes the product table from the pending pay orders; `cb` (may be empty) runs when done.
    virtual void UpdateProducts(std::function<void()> cb) {
        if (cb) cb();
    }
    /// The player owns ad removal.
    virtual bool IsADRemoved() const { return false; }
    /// The product with that store id, or null.
    virtual std::shared_ptr<IIAPProduct> FindProductByStoreID(const std::string& storeID) {
        (void)storeID;
        return nullptr;
    }
};

// ---- configuration ----------------------------------------------------------------------------------------

class IClientConfig {
public:
    virtual ~IClientConfig() = default;
    /// In-app purchases are offered.
    virtual bool IsSupportIAP() const { return false; }
};

// ---- the host ---------------------------------------------------------------------------------------------

class IClientHost {
public:
    virtual ~IClientHost() = default;
    virtual IAdsModule& Ads() {
        static IAdsModule none;
        return none;
    }
    virtual IIAPModule& IAP() {
        static IIAPModule none;
        return none;
    }
    virtual IClientConfig& Config() {
        static IClientConfig none;
        return none;
    }
};
