// The purchase module on offline orders: the shipped "OfflineIAP" list and the products made of it,
// purchases, restores and subscription checks through the desktop host, price texts and the store ids
// sent for prices.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "framework/localisation/Localization.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
namespace fs = std::filesystem;

// TESSEL_SOURCE_DIR in the environment wins over the directory built into the test program, so a
// moved source tree can still be used. "OfflineIAP.json" becomes
// <source>/assets/Resources/OfflineIAP.json.
fs::path Shipped(const char* name) {
    const char* dir = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT) / "assets" / "Resources" / name;
}

// Builds one order record as JSON text. Order(1, 1, "a") is named "P1" while its info block says
// "Product 1"; the two differ so that a test can tell which name was sent. A null storeID leaves
// the googlePlayID field out altogether, and payload is pasted in as it is, so it has to be valid
// JSON itself.
std::string Order(int id, int order, const char* storeID, int type = 0,
                  const char* payload = "[{\"itemId\": 8, \"amount\": 5}]") {
    std::string store = storeID ? std::string(", \"googlePlayID\": \"") + storeID + "\"" : std::string();
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"P" + std::to_string(id) +
           "\", \"payload\": " + payload + ", \"info\": {\"name\": \"Product " + std::to_string(id) +
           "\", \"desc\": \"d\", \"img\": \"i\", \"type\": " + std::to_string(type) +
           "}, \"usPrice\": 0.99, \"cnPrice\": 6, \"order\": " + std::to_string(order) + store + "}";
}

class IAPTest : public ClientTest {
protected:
    // The language is static state that outlives a test, and the price test changes it, so it is
    // put back here.
    ~IAPTest() override { Localization::Init(LanguageEnum::unkonwn); }
    void Offline(const std::string& text) {
        // The stream is a temporary: the file is written and closed when this statement ends,
        // before the next one drops the loaded assets. Without that drop a test that rewrites the
        // list could be served the earlier text.
        std::ofstream(keys.dir() / "OfflineIAP.json", std::ios::trunc) << text;
        engine::Resources::UnloadUnusedAssets();
    }
    // Starts from fresh settings on each call, so whatever is not passed goes back to its default
    // instead of staying from an earlier call. UsePurchase("refuse") after UsePurchase("buy",
    // true) also ends the subscription.
    void UsePurchase(const std::string& purchase, bool subscription = false, JObject prices = JObject()) {
        DesktopHost::Settings s;
        s.purchase = purchase;
        s.subscription = subscription;
        s.prices = prices;
        host->SetSettings(s);
    }
    // A null list prints as "absent", which keeps a failed purchase apart from one that delivers
    // an empty list.
    static std::string Show(const JArray& goods) { return goods == nullptr ? "absent" : goods.ToString(); }
    size_t Count(const std::string& name) const {
        return static_cast<size_t>(std::count(host->calls.begin(), host->calls.end(), name));
    }
};

TEST_F(IAPTest, TheShippedListSellsEveryProductTheGameNamesWithTheStarterPackNinth) {
    fs::copy_file(Shipped("OfflineIAP.json"), keys.dir() / "OfflineIAP.json");
    fs::copy_file(Shipped("Configure.json"), keys.dir() / "Configure.json");
    engine::Resources::UnloadUnusedAssets();
    Client* c = Boot();
    std::vector<std::shared_ptr<IAPProduct>> list = c->IAP().GetProductList();
    // Asserted rather than expected, because list[8] is read further down and a shorter list must
    // end the test first.
    ASSERT_GE(list.size(), 9u);
    std::set<int> ids;
    int adRemovals = 0;
    for (const auto& p : list) {
        SCOPED_TRACE(p->StoreID);
        // insert() reports false in second when the ID is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(ids.insert(p->ID).second) << "ids are unique";
        EXPECT_FALSE(p->StoreID.empty());
        EXPECT_FALSE(p->Name.empty());
        EXPECT_GT(p->USPrice, 0);
        EXPECT_GT(p->CNPrice, 0);
        EXPECT_GT(p->Goods.Count(), 0);
        // The comparison adds 1 for a match and 0 otherwise.
        adRemovals += p->Type == IAPProductType::NonConsumable;
    }
    EXPECT_EQ(adRemovals, 1) << "the shop's ad removal";
    // The shop table is read straight from the copied Configure.json, not through the game, so the
    // comparison below has an independent source.
    JObject shop =
        JObject::Parse(*engine::Files::ReadAllText((keys.dir() / "Configure.json").string()))["ShopProduct"]
            .AsObject();
    for (const std::string& key : shop.Keys()) {
        auto found = c->IAP().FindProductByStoreID(key);
        ASSERT_NE(found, nullptr) << key;
        // The lookup returns the interface, while Goods belongs to IAPProduct, hence the cast.
        // Comparing the printed JSON makes item ids, amounts and their sequence count.
        EXPECT_EQ(static_cast<IAPProduct&>(*found).Goods.ToString(), shop[key].ToString()) << key;
    }
    EXPECT_NE(c->IAP().FindProductByStoreID("product_play_1"), nullptr) << "the lose popup's product";
    EXPECT_EQ(list[8]->StoreID, "product_gift_new") << "the starter pack is the ninth by order index";
    EXPECT_TRUE(host->calls.end() != std::find(host->calls.begin(), host->calls.end(), "updatePrice"));
}

TEST_F(IAPTest, AnOfflineProductReportsItsOwnGoodsOnceTheHostAnswers) {
    Offline("[" + Order(1, 1, "a") + "]");
    Client* c = Boot();
    auto product = c->IAP().Products.at(1);
    struct Row {
        const char* purchase;
        const char* goods;
    } rows[] = {{"buy", "[{\"itemId\":8,\"amount\":5}]"}, {"refuse", "absent"}};
    // One product serves both rows; what changes is the host's setting, so the second row also
    // shows that an earlier success does not carry over into a refusal.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.purchase);
        UsePurchase(r.purchase);
        std::vector<std::string> got;
        product->Consumable([&](const JArray& g) { got.push_back(Show(g)); }, false);
        EXPECT_TRUE(got.empty()) << "the host answers a frame later";
        h.Step();
        EXPECT_EQ(got, std::vector<std::string>{r.goods});
    }
    // The last recorded host call is the purchase from the second row. Its first argument is the
    // order as JSON text.
    const JObject sent = JObject::Parse(std::get<std::string>(host->record.back().args[0]));
    EXPECT_EQ(sent["id"].OptInt(0), 1);
    EXPECT_EQ(sent["name"].OptString(), "P1") << "the order's own name";
    EXPECT_EQ(sent["storeID"].OptString(), "a");
    EXPECT_EQ(sent["count"].OptInt(0), 1);
    EXPECT_EQ(sent["type"].OptInt(-1), 0);
    EXPECT_FALSE(sent["orderId"].IsValid()) << "an offline order has no server order";
}

TEST_F(IAPTest, WithoutAPayOrderEveryOperationFailsWithoutAskingTheHost) {
    Boot();
    // Booting talks to the host too, so its calls are cleared to let the final emptiness check
    // speak for the three operations alone.
    host->calls.clear();
    IAPProduct none;
    std::vector<std::string> got;
    none.Consumable([&](const JArray& g) { got.push_back(Show(g)); }, false);
    none.Restore([&](const JArray& g) { got.push_back(Show(g)); });
    none.CheckSubscription([&](bool answered) { got.push_back(answered ? "answered" : "false"); });
    // No frame is stepped before this check: without a pay order the callbacks have run by the
    // time the calls return.
    EXPECT_EQ(got, (std::vector<std::string>{"absent", "absent", "false"}));
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(IAPTest, RestoresAndSubscriptionChecksByType) {
    // One product of each type: 0 is consumable, 1 is bought once and can be restored, 2 is a
    // subscription.
    Offline("[" + Order(1, 1, "coins", 0) + "," + Order(2, 2, "noads", 1) + "," + Order(3, 3, "club", 2) +
            "]");
    Client* c = Boot();
    UsePurchase("buy", true);
    auto coins = c->IAP().Products.at(1), noads = c->IAP().Products.at(2), club = c->IAP().Products.at(3);
    std::vector<std::string> got;
    auto goods = [&](const JArray& g) { got.push_back(Show(g)); };

    host->calls.clear();
    coins->Restore(goods);
    // The refusal arrives without a frame being stepped, since a consumable is turned away before
    // the host is involved.
    EXPECT_EQ(got, std::vector<std::string>{"absent"});
    EXPECT_TRUE(h.log().Contains("This Product is Consumable, can not restore!"));
    noads->CheckSubscription([&](bool answered) { got.push_back(answered ? "answered" : "false"); });
    EXPECT_TRUE(host->calls.empty()) << "neither asks the host";

    got.clear();
    noads->Restore(goods);
    h.Step();
    EXPECT_EQ(got, std::vector<std::string>{"absent"}) << "not bought on this installation";
    // Same product, same call, other result: the purchase made here is what turns the following
    // restore from "absent" into the product's goods.
    noads->Consumable([](const JArray&) {}, false);
    h.Step();
    got.clear();
    noads->Restore(goods);
    h.Step();
    EXPECT_EQ(got, std::vector<std::string>{noads->Goods.ToString()});

    got.clear();
    club->CheckSubscription([&](bool answered) { got.push_back(answered ? "answered" : "false"); });
    h.Step();
    EXPECT_EQ(got, std::vector<std::string>{"answered"});
    EXPECT_TRUE(club->IsAvailable);
    // Replaces the host's answer with text that does not parse. The callback then gets false, yet
    // IsAvailable keeps the true set by the check before.
    host->Script("checkSubscription", DesktopHost::Reply{.content = std::string("not json")});
    got.clear();
    club->CheckSubscription([&](bool answered) { got.push_back(answered ? "answered" : "false"); });
    h.Step();
    EXPECT_EQ(got, std::vector<std::string>{"false"});
    EXPECT_TRUE(club->IsAvailable) << "an absent answer leaves it as it was";
}

TEST_F(IAPTest, ThePriceTextIsTheStoresElseTheOrdersInTheLanguagesCurrency) {
    Offline("[" + Order(1, 1, "a") + "," + Order(2, 2, nullptr) + "]");
    Client* c = Boot();
    auto withStore = c->IAP().Products.at(1), noStore = c->IAP().Products.at(2);
    // The rows build on each other, as prices from one update stay until the next. The fifth row
    // follows "HK$ 7.80": its number 5 is no price text, so the product falls back to the order's
    // own "$0.99". In the last row the empty key must not reach the product that has no store id.
    // The "6" is a separate literal because a hex escape would otherwise take it in as a further
    // digit.
    struct Row {
        LanguageEnum language;
        const char* update;  // an "IAP.Update" event before, or null
        const char *shown, *noStoreShown;
    } rows[] = {
        {LanguageEnum::en, nullptr, "$0.99", "$0.99"},
        {LanguageEnum::zht, nullptr, "$0.99", "$0.99"},
        {LanguageEnum::zh, nullptr,
         "\xEF\xBF\xA5"
         "6",
         "\xEF\xBF\xA5"
         "6"},
        {LanguageEnum::zh, R"({"a": "HK$ 7.80"})", "HK$ 7.80",
         "\xEF\xBF\xA5"
         "6"},
        {LanguageEnum::en, R"({"a": 5})", "$0.99", "$0.99"},
        {LanguageEnum::en, R"({"a": "1,99 EUR", "": "0"})", "1,99 EUR", "$0.99"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        // Set before the price is read: the fallback picks its currency by language, cnPrice for
        // zh and usPrice for en and also zht.
        Localization::Init(r.language);
        if (r.update) {
            host->Emit("IAP.Update", r.update);
            // The event needs frames to travel through the host before LocalPrice() can show it.
            h.Step(2);
        }
        EXPECT_EQ(withStore->LocalPrice(), r.shown);
        EXPECT_EQ(noStore->LocalPrice(), r.noStoreShown);
    }
    const auto& call = *std::find_if(host->record.begin(), host->record.end(),
                                     [](const DesktopHost::HostCall& k) { return k.name == "updatePrice"; });
    EXPECT_EQ(std::get<std::string>(call.args[0]), "{\"a\":0}") << "a product without a store id is left out";
}

TEST_F(IAPTest, TheTableIsSortedByOrderIndexAndBadRecordsAreLeftOut) {
    // Six records, of which positions 2, 3 and 5 are bad: a bare number, an object with nothing
    // but an id, and one with wrongly typed fields. The good ones arrive as c, a, b with order
    // values 3, 1, 2 and must come out as a, b, c.
    Offline("[" + Order(7, 3, "c") + "," + Order(8, 1, "a") + ", 5, {\"id\": 9}," + Order(10, 2, "b") +
            ", {\"id\": \"x\", \"name\": 1}]");
    Client* c = Boot();
    std::vector<std::string> order;
    for (const auto& p : c->IAP().GetProductList()) order.push_back(p->StoreID);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(c->IAP().productListLength(), 3);
    // The number in the warning is the record's position in the file counted from 0, not its id:
    // the object with id 9 is reported as order 3.
    EXPECT_TRUE(h.log().Contains("OfflineIAP order 2 is left out", engine::LogLevel::Warning));
    EXPECT_TRUE(h.log().Contains("OfflineIAP order 3 is left out", engine::LogLevel::Warning));

    // A wrong top-level type, broken text and an empty array end alike: the callback runs once
    // before UpdateProducts() returns, and the products loaded earlier are gone rather than kept.
    for (const char* text : {"{}", "not json", "[]"}) {
        Offline(text);
        int done = 0;
        c->IAP().UpdateProducts([&] { ++done; });
        EXPECT_EQ(done, 1) << text;
        EXPECT_EQ(c->IAP().productListLength(), 0) << text;
    }
}

TEST_F(IAPTest, AProductHeldByAScreenStaysUsableAfterARefreshReplacesIt) {
    Offline("[" + Order(1, 1, "a") + "]");
    Client* c = Boot();
    // The shared pointer keeps this product alive once the refresh has dropped it from the table.
    std::shared_ptr<IIAPProduct> held = c->IAP().FindProductByStoreID("a");
    c->IAP().UpdateProducts(nullptr);
    // The refresh builds a new object even for an unchanged order, so a screen must not compare
    // products by pointer across refreshes.
    EXPECT_NE(c->IAP().FindProductByStoreID("a"), held);
    UsePurchase("buy");
    std::string got;
    held->Consumable([&](const JArray& g) { got = Show(g); }, false);
    h.Step();
    EXPECT_EQ(got, "[{\"itemId\":8,\"amount\":5}]");
    // An empty store id finds nothing, so it cannot be used to reach products that lack one.
    EXPECT_EQ(c->IAP().FindProductByStoreID(""), nullptr);
}

}  // namespace
