/*
 * Gives out the starter pack by purchase or by rewarded videos, both ending in the same stored
 * flag. Start shows how many videos remain and takes the product, asking for a list update first
 * if none is loaded. ClickStartPackBtn buys that product and pays the counts set on this
 * component; GoClick counts one video and, at kVideos, pays the goods that GameData lists. Both
 * callbacks can outlive the popup, so they reach it through a Ref and otherwise use the helpers
 * StoreObtained and HideMapButton.
 */
#include "meta/shop/StarterpackPopup.h"

#include "client/Client.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/data/Defines.h"
#include "game-data/progress/GameData.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/settings/RewardVideo.h"
#include "meta/shop/ShopGoods.h"
#include "meta/shop/StarterpackBtn.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Localization::LocalizedUtil;

namespace {
constexpr const char* kOrderError = "订单参数错误！";

// The button checks the stored flag only in its Awake, so one already on the map has to be hidden
// directly.
void HideMapButton() {
    if (StarterpackBtn* button = StarterpackBtn::Ins()) button->gameObject()->SetActive(false);
}
void StoreObtained() {
    Tessel::Security::PlayerPrefsAES::SetBool(GameClient::Defines::hadAlreadyPayStarterpack, true);
}
}  // namespace

void StarterpackPopup::Start() {
    // Comes before the client check because the counter needs only GameData.
    ShowTimes();
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->HasModules()) return;
    engine::Ref<StarterpackPopup> self(this);
    auto found = [self] {
        if (StarterpackPopup* popup = self.Get()) popup->OnGoodActive();
    };
    // A loaded list is used at once. Otherwise `product` stays null until the update calls back,
    // and a press on buy before then ends in "Purchase_Fail".
    if (client->IAP().productListLength() < 1)
        client->IAP().UpdateProducts(found);
    else
        found();
}

void StarterpackPopup::ShowTimes() {
    const GameData* data = GameData::Ins();
    // With 2 videos counted the text gets 5 - 2 = 3; without GameData it gets the full 5.
    if (engine::Text* t = timesTip.Get())
        t->text = LocalizedUtil::t("StartPack_Times_Tip", {kVideos - (data ? data->StartPackNum() : 0)});
}

void StarterpackPopup::OnGoodActive() {
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->HasModules()) return;
    std::vector<std::shared_ptr<GameClient::IAPProduct>> list = client->IAP().GetProductList();
    // Index 8 needs a list of at least nine; a shorter one sets `product` to null, which
    // ClickStartPackBtn checks.
    product = list.size() > kProductIndex ? list[kProductIndex] : nullptr;
}

void StarterpackPopup::Obtain() {
    StoreObtained();
    HideMapButton();
    if (auto* popup = gameObject()->GetComponent<Popup>()) popup->Close();
}

void StarterpackPopup::ClickStartPackBtn() {
    if (!product) {
        CommonTip::Show(LocalizedUtil::t("Purchase_Fail"));
        return;
    }
    engine::Ref<StarterpackPopup> self(this);
    // Built before the purchase starts and captured by value, so the payout does not need the
    // popup. The default counts give 100 coins and 2 of each breaker.
    const JArray pack =
        ShopGoods::Pack(playCoinCount, singleBreakerCount, rowBreakerCount, columnBreakerCount, rainbowCount);
    product->Consumable(
        [self, pack](const JArray& goods) {
            if (ShopGoods::Failed(goods)) {
                CommonTip::Show(LocalizedUtil::t("Purchase_Fail"));
                return;
            }
            // The goods received only prove that the purchase went through; what is paid out is
            // `pack`.
            GetItemPopup::Show(pack, false, {});
            // Paid for: obtained even when the popup has gone meanwhile.
            if (StarterpackPopup* popup = self.Get())
                popup->Obtain();
            else {
                StoreObtained();
                HideMapButton();
            }
        },
        false);
}

void StarterpackPopup::GoClick() {
    engine::Ref<StarterpackPopup> self(this);
    RewardVideo::Watch([self] {
        CommonTip::Show(LocalizedUtil::t("Watch_Ad_Complete"));
        GameData* data = GameData::Ins();
        if (!data) return;
        // Counted before the popup is looked up, so the video is kept even if the popup has closed
        // meanwhile.
        data->SetStartPackNum(data->StartPackNum() + 1);
        StarterpackPopup* popup = self.Get();
        // A count going from 3 to 4 only refreshes the counter; from 4 to 5 it goes on to the
        // payout.
        if (data->StartPackNum() < kVideos) {
            if (popup) popup->ShowTimes();
            return;
        }
        HideMapButton();
        JArray list = data->GetProduct(GameData::product_gift_new);
        if (list == nullptr) {
            CommonTip::Show(kOrderError);
            return;
        }
        GetItemPopup::Show(list, false, {});
        if (popup)
            popup->Obtain();
        else
            StoreObtained();
    });
}

void StarterpackPopup::OnPayFinished(const JObject& obj) {
    if (obj == nullptr) {
        CommonTip::Show(LocalizedUtil::t("Purchase_Fail"));
        return;
    }
    const std::string id = obj["productID"].OptString();
    if (id != GameData::product_gift_new) {
        CommonTip::Show("Order error!");
        return;
    }
    CommonTip::Show(LocalizedUtil::t("Purchase_Success"));
    HideMapButton();
    const GameData* data = GameData::Ins();
    // Missing GameData is turned into a null list, so the check below covers it together with a
    // product that has no goods.
    JArray list = data ? data->GetProduct(id) : JArray(nullptr);
    if (list == nullptr) {
        CommonTip::Show(kOrderError);
        return;
    }
    GetItemPopup::Show(list, false, {});
    Obtain();
}

void StarterpackPopup::Describe(engine::Reflect<StarterpackPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("singleBreakerCount", &StarterpackPopup::singleBreakerCount)
        .Field("rowBreakerCount", &StarterpackPopup::rowBreakerCount)
        .Field("columnBreakerCount", &StarterpackPopup::columnBreakerCount)
        .Field("rainbowCount", &StarterpackPopup::rainbowCount)
        .Field("playCoinCount", &StarterpackPopup::playCoinCount)
        .Field("timesTip", &StarterpackPopup::timesTip);
    r.Method("ClickStartPackBtn", &StarterpackPopup::ClickStartPackBtn)
        .Method("GoClick", &StarterpackPopup::GoClick)
        .Method("OnGoodActive", &StarterpackPopup::OnGoodActive);
}
