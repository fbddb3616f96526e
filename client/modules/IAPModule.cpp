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

IAPProduct::IAPProduct(const JObject& order, bool offline) {
    ID = order["id"].AsInt();
    const std::string orderName = order["name"].AsString();
    Goods = order["payload"].AsArray();
    JObject info = order["info"].AsObject();
    USPrice = order["usPrice"].AsFloat();
    CNPrice = order["cnPrice"].AsFloat();
    OrderIndex = order["order"].AsInt();
    StoreID = order["googlePlayID"].GetString().value_or("");
    Name = info["name"].OptString();
    Desc = info["desc"].OptString();
    ImgName = info["img"].OptString();
    const int type = info["type"].OptInt(0);
    Type = type == 1 || type == 2 ? static_cast<IAPProductType>(type) : IAPProductType::Consumable;
    Client* c = Client::Ins();
    OtherInfo = JObject{{"productType", static_cast<int32_t>(Type)},
                        {"desc", Desc},
                        {"payType", c ? c->Config().TypeName : std::string()}};
    hasPayOrder = true;
    isOffline = offline;
    payName_ = orderName;
}

JObject IAPProduct::ToJson() const {
    return JObject{{"id", ID},           {"name", payName_},
                   {"storeID", StoreID}, {"uid", ZentraCenter::CurUid},
                   {"usPrice", USPrice}, {"cnPrice", CNPrice}};
}

JObject IAPProduct::PayData() const {
    JObject data = ToJson();
    data.Set("count", 1);
    data.Set("desc", OtherInfo["desc"].OptString());
    data.Set("type", OtherInfo["productType"].OptInt(0));
    return data;
}

void IAPProduct::Consumable(IIAPProduct::Goods callback, bool isOnline) {
    (void)isOnline;  // every order this build sells is offline: its goods come back with the payment
    NativeModule* native = Native();
    if (!hasPayOrder || !isOffline || !native) {
        if (callback) callback(JArray(nullptr));
        return;
    }
    JArray goods = Goods;
    native->Order(PayData(), [callback, goods](const JObject& answer) {
        if (!callback) return;
        callback(answer == nullptr ? JArray(nullptr) : goods);
    });
}

void IAPProduct::Restore(IIAPProduct::Goods callback) {
    if (!hasPayOrder) {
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
    if (!hasPayOrder || Type != IAPProductType::Subscription || !native || !self) {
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
    if (Client* c = Client::Ins())
        c->Native().RegisterEvent(Defines::IAPUpdateEvent, [](const JObject& prices) {
            Client* host = Client::Ins();
            if (!host) return;
            JToken current = host->Config()["IAPPrice"];
            JObject merged = current.IsObject() ? current.AsObject().Copy() : JObject();
            if (prices != nullptr) merged.Merge(prices);
            host->Config().UpdateNativeConfig(JObject{{"IAPPrice", merged}});
        });
    cb();
}

void IAPModule::Ready() {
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
    Products.clear();
    if (!text.empty()) {
        JArray orders = JArray::OptParse(text, JArray(nullptr));
        const int count = orders == nullptr ? 0 : orders.Count();
        for (int i = 0; i < count; ++i) {
            JToken record = orders[i];
            try {
                if (!record.IsObject()) throw Tessel::Data::Json::JsonException("not an object");
                auto product = std::make_shared<IAPProduct>(record.AsObject(), true);
                Products[product->ID] = product;
            } catch (const Tessel::Data::Json::JsonException& e) {
                engine::Debug::LogWarning(std::string("[IAP] ") + kOfflineAsset + " order " +
                                          std::to_string(i) + " is left out: " + e.what());
            }
        }
    }
    if (cb) cb();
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
