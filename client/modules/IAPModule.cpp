#include "client/modules/IAPModule.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "framework/resources/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"

using Tessel::Data::Json::JArray;

namespace GameClient {

void IAPProduct::Consumable(IIAPProduct::Goods callback, bool isOnline) {
    (void)isOnline;
    // Pay orders come with the game-centre client; without one a purchase fails at once.
    if (callback) callback(JArray(nullptr));
}

void IAPModule::Ready() {
    isADRemoved = Tessel::Security::PlayerPrefsAES::GetBool(Configure::IS_REMOVE_AD, false);
    UpdateProducts(nullptr);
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
