#include "client/modules/IAPModule.h"

#include <algorithm>

#include "client/Client.h"
#include "engine/assets/TextAsset.h"
#include "framework/resources/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Defines.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace GameClient {

void IAPProduct::Consumable(IIAPProduct::Goods callback, bool isOnline) {
    (void)isOnline;
    // Pay orders come with the game-centre client; without one a purchase fails at once.
    if (callback) callback(JArray(nullptr));
}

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
            types.Set(product->StoreID, static_cast<int32_t>(product->Type));
        c->Native().UpdatePrice(types);
    });
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
    auto offline = UResources::Load<engine::TextAsset>("OfflineIAP");
    std::string orders = offline ? offline->text : std::string();
    (void)orders;  // read by the pay orders once they exist; the table is rebuilt empty until then
    Products.clear();
    if (cb) cb();
}

std::shared_ptr<IIAPProduct> IAPModule::FindProductByStoreID(const std::string& storeID) {
    for (const auto& [id, product] : Products)
        if (product && product->StoreID == storeID) return product;
    return nullptr;
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::GetProductList() const {
    std::vector<std::shared_ptr<IAPProduct>> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
    return list;
}

}  // namespace GameClient
