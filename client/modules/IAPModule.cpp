#include "client/modules/IAPModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/json/JsonException.h"
#include "framework/json/NumberText.h"
#include "framework/localisation/Localization.h"
#include "framework/resources/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Defines.h"
#include "game-data/services/GameServices.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Data::Json::NumberText;

namespace GameClient {

namespace {
constexpr const char* kOfflineAsset = "OfflineIAP";

NativeModule* Native() {
    Client* c = Client::Ins();
    return c ? &c->Native() : nullptr;
}
}  // namespace

// ---- IAPProduct ------------------------------------------------------------------------------------------

IAPProduct::IAPProduct(std::shared_ptr<const ZentraPayOrder> order) : PayOrder(std::move(order)) {
    if (!PayOrder) return;
    const ZentraPayOrder& o = *PayOrder;
    ID = o.ID;
    Goods = o.Payload;
    USPrice = o.UsPrice;
    CNPrice = o.CnPrice;
    OrderIndex = o.OrderIndex;
    StoreID = o.StoreID.value_or("");
    Name = o.Info["name"].OptString();
    Desc = o.Info["desc"].OptString();
    ImgName = o.Info["img"].OptString();
    const int type = o.Info["type"].OptInt(0);
    Type = type == 1 || type == 2 ? static_cast<IAPProductType>(type) : IAPProductType::Consumable;
    Client* c = Client::Ins();
    OtherInfo = JObject{{"productType", static_cast<int32_t>(Type)},
                        {"desc", Desc},
                        {"payType", c ? c->Config().TypeName : std::string()}};
}

IAPProduct::IAPProduct(const JObject& order, bool offline)
    : IAPProduct([&] {
          auto o = std::make_shared<ZentraPayOrder>(order);
          o->isOffine = offline;
          return std::shared_ptr<const ZentraPayOrder>(o);
      }()) {}

JObject IAPProduct::ToJson() const {
    if (PayOrder) return PayOrder->ToJson();
    return JObject{{"id", ID},           {"name", Name},
                   {"storeID", StoreID}, {"uid", ZentraCenter::CurUid},
                   {"usPrice", USPrice}, {"cnPrice", CNPrice}};
}

void IAPProduct::Consumable(IIAPProduct::Goods callback, bool isOnline) {
    if (!PayOrder) {
        if (callback) callback(JArray(nullptr));
        return;
    }
    const bool offline = PayOrder->isOffine;
    JArray goods = Goods;
    PayOrder->StartPay(1, OtherInfo, ZentraPayOrder::HostPay(),
                       [callback, offline, goods, isOnline](const JObject& answer) {
                           if (!callback) return;
                           if (answer == nullptr) {
                               callback(JArray(nullptr));
                               return;
                           }
                           if (offline) {
                               callback(goods);
                               return;
                           }
                           if (isOnline) {
                               callback(JArray());
                               return;
                           }
                           // The game centre credits the payment as a pay result; all of the device's come
                           // back here.
                           ZentraPayOrder::GetPayResult([callback](const JArray& results) {
                               Client* c = Client::Ins();
                               if (results == nullptr || !c) {
                                   callback(results);
                                   return;
                               }
                               c->IAP().UpdateProducts([callback, results] { callback(results); });
                           });
                       });
}

void IAPProduct::Restore(IIAPProduct::Goods callback) {
    if (!PayOrder) {
        if (callback) callback(JArray(nullptr));
        return;
    }
    if (Type == IAPProductType::Consumable) {
        engine::Debug::Log("This Product is Consumable, can not restore!");
        if (callback) callback(JArray(nullptr));
        return;
    }
    NativeModule* native = Native();
    if (!native) {
        if (callback) callback(JArray(nullptr));
        return;
    }
    JArray goods = Goods;
    native->Restore(ToJson(), [callback, goods](const JObject& answer) {
        if (callback) callback(answer == nullptr ? JArray(nullptr) : goods);
    });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
    NativeModule* native = Native();
    // The answer lands on this product even when a refresh replaced it in the table meanwhile.
    std::shared_ptr<IAPProduct> self = weak_from_this().lock();
    if (!PayOrder || Type != IAPProductType::Subscription || !native || !self) {
        if (callback) callback(false);
        return;
    }
    native->CheckSubscription(ToJson(), [self, callback](const JObject& answer) {
        if (answer == nullptr) {
            if (callback) callback(false);
            return;
        }
        self->IsAvailable = answer["IsAvailable"].OptBool(false);
        if (callback) callback(true);
    });
}

std::string IAPProduct::LocalPrice() const {
    using Tessel::Localization::LanguageEnum;
    const bool yuan = Tessel::Localization::Localization::Language() == LanguageEnum::zh;
    const std::string def =
        yuan ? "\xEF\xBF\xA5" + NumberText::Format(CNPrice) : "$" + NumberText::Format(USPrice);
    Client* c = Client::Ins();
    if (!c || StoreID.empty()) return def;
    JToken prices = c->Config()["IAPPrice"];
    if (!prices.IsValid() || !prices.IsObject()) return def;
    JToken price = prices[StoreID];
    if (!price.IsValid()) return def;
    return price.GetString().value_or(def);
}

// ---- IAPModule -------------------------------------------------------------------------------------------

void IAPModule::Init(std::function<void()> cb) {
    if (Client* c = Client::Ins()) {
        c->Native().RegisterEvent(Defines::IAPUpdateEvent, [](const JObject& prices) {
            Client* host = Client::Ins();
            if (!host) return;
            JToken current = host->Config()["IAPPrice"];
            JObject merged = current.IsObject() ? current.AsObject().Copy() : JObject();
            if (prices != nullptr) merged.Merge(prices);
            host->Config().UpdateNativeConfig(JObject{{"IAPPrice", merged}});
        });
        c->Native().RegisterEvent(Defines::IAPResultEvent, [](const JObject&) {
            if (Client* host = Client::Ins()) host->IAP().FetchResults();
        });
    }
    cb();
}

void IAPModule::Ready() {
    FetchResults();
    isADRemoved = Tessel::Security::PlayerPrefsAES::GetBool(Configure::IS_REMOVE_AD, false);
    UpdateProducts([] {
        Client* c = Client::Ins();
        if (!c) return;
        JObject types;
        for (const auto& product : c->IAP().GetProductList())
            if (!product->StoreID.empty()) types.Set(product->StoreID, static_cast<int32_t>(product->Type));
        c->Native().UpdatePrice(types);
    });
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
    auto asset = UResources::Load<engine::TextAsset>(kOfflineAsset);
    const std::string text = asset ? asset->text : std::string();
    if (text.empty() && ZentraCenter::BASE_URL.empty()) {
        // No offline list and no game centre: nothing is sold.
        Products.clear();
        if (cb) cb();
        return;
    }
    if (text.empty()) {
        // The game centre's list; the table is replaced when it is in (a module gone by then has none).
        ZentraPayOrder::GetOrderList(
            [cb = std::move(cb)](const std::vector<ZentraPayOrder::Ptr>& orders) {
                if (Client* c = Client::Ins()) {
                    auto& table = c->IAP().Products;
                    table.clear();
                    for (const auto& order : orders) table[order->ID] = std::make_shared<IAPProduct>(order);
                }
                if (cb) cb();
            },
            text);
        return;
    }
    // The build's own list, read here rather than by the pay orders so that a bad record is named by its
    // place in the asset.
    Products.clear();
    JArray orders = JArray::OptParse(text, JArray(nullptr));
    const int count = orders == nullptr ? 0 : orders.Count();
    for (int i = 0; i < count; ++i) {
        JToken record = orders[i];
        try {
            if (!record.IsObject()) throw Tessel::Data::Json::JsonException("not an object");
            auto product = std::make_shared<IAPProduct>(record.AsObject(), true);
            Products[product->ID] = product;
        } catch (const Tessel::Data::Json::JsonException& e) {
            engine::Debug::LogWarning(std::string("[IAP] ") + kOfflineAsset + " order " + std::to_string(i) +
                                      " is left out: " + e.what());
        }
    }
    if (cb) cb();
}

void IAPModule::QueryResults(std::function<void(const JArray& goods)> callback) {
    ZentraPayOrder::GetPayResult(std::move(callback));
}

void IAPModule::UpdateResults(const JArray& result, bool isRestore) {
    (void)isRestore;
    if (result == nullptr || result.Count() < 1) return;
    engine::Debug::Log("[IAP] pay results credited: " + result.ToString());
    GameServices::ItemPopup().Show(result, false, {});
}

void IAPModule::FetchResults() {
    // Without a game centre there are no server payments; the offline build asks nobody.
    if (ZentraCenter::BASE_URL.empty()) return;
    // Each result is handed out once by the game centre, so each reply is credited as it comes, also when
    // two queries overlap.
    QueryResults([](const JArray& goods) {
        if (Client* c = Client::Ins()) c->IAP().UpdateResults(goods, false);
    });
}

std::shared_ptr<IIAPProduct> IAPModule::FindProductByStoreID(const std::string& storeID) {
    if (storeID.empty()) return nullptr;
    for (const auto& [id, product] : Products)
        if (product && product->StoreID == storeID) return product;
    return nullptr;
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::ProductList() const {
    std::vector<std::shared_ptr<IAPProduct>> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    return list;
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::GetProductList() const {
    std::vector<std::shared_ptr<IAPProduct>> list = ProductList();
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
    return list;
}

}  // namespace GameClient
