// Purchases of the game centre's own orders against the loopback game centre: the way of a purchase
// (order, host "order", pay results, list, callback), create-order faults that never reach the host, and
// pay results fetched at Ready and on "IAP.Result", credited once through the reward popup.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "client/modules/IAPModule.h"
#include "engine/assets/Resources.h"
#include "engine/net/MainThreadGate.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/services/GameServices.h"
#include "tests/client/game-centre/GameCentreFixture.h"
#include "tests/framework/TestKeys.h"

using GameClient::Client;
using GameClient::DesktopHost;
using GameClient::IAPProduct;
using GameClient::ZentraCenter;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using testsupport::GameCentreFault;

namespace clienttest {
namespace {

constexpr const char* kOrder =
    R"({"id":3,"name":"Gems","payload":[{"itemId":8,"amount":5}],"info":{"name":"Gem box","type":0},)"
    R"("usPrice":1.99,"cnPrice":12,"order":1,"googlePlayID":"gems_3"})";
constexpr const char* kCoins = R"({"itemId":8,"amount":5})";
constexpr const char* kRainbow = R"({"itemId":3,"amount":1})";

/// The reward popup, recording the lists it is given.
struct RecordingItemPopup : IGetItemPopup {
    std::vector<std::string> shown;
    void Show(const JArray& re, bool, std::function<void()>) override { shown.push_back(re.ToString()); }
};

std::string Results(const std::string& payload, int count) {
    return "{\"payload\":[" + payload + "],\"count\":" + std::to_string(count) + "}";
}

class ServerOrderTest : public GameCentreTest {
protected:
    ServerOrderTest() {
        RegisterGameDataTypes();
        RegisterClientTypes();
        GameClient::NativeModule::SetHost(host);
        GameServices::Register<IGetItemPopup>(&popup);
        server.SetOrders(std::string("[") + kOrder + "]");
    }
    ~ServerOrderTest() override {
        GameServices::Unregister<IGetItemPopup>(&popup);
        GameClient::NativeModule::SetHost(nullptr);
    }

    /// Starts the client host and waits until its Ready has the game centre's list and pay results.
    Client* Boot() {
        Client* c = Client::Create();
        c->Init([] {});
        h.RunUntil([] { return Client::IsInited(); }, 1);
        EXPECT_TRUE(WaitRequests("order/getpayresult", 1));
        EXPECT_TRUE(WaitReal([c] { return c->IAP().productListLength() > 0; }));
        return c;
    }
    void UsePurchase(const std::string& purchase) {
        DesktopHost::Settings s;
        s.purchase = purchase;
        host->SetSettings(s);
    }
    /// The actions the game centre got after the first `from` requests.
    std::vector<std::string> ActionsFrom(size_t from) const {
        std::vector<std::string> actions;
        const auto all = server.Requests();
        for (size_t i = from; i < all.size(); ++i) actions.push_back(all[i].action);
        return actions;
    }
    /// Buys `product` and waits for its callback; "absent" for an absent goods array. `stalls`: the
    /// create-order reply never comes and the request's time-out ends it.
    std::string Buy(const std::shared_ptr<IAPProduct>& product, bool stalls = false) {
        std::vector<std::string> got;
        const size_t orders = server.Requests("order/createorder").size();
        product->Consumable([&](const JArray& g) { got.push_back(g == nullptr ? "absent" : g.ToString()); },
                            false);
        if (stalls && WaitRequests("order/createorder", orders + 1))
            h.RunFor(ZentraCenter::kRequestTimeout + 1);
        EXPECT_TRUE(WaitReal([&] { return !got.empty(); }));
        h.Step(3);
        EXPECT_EQ(got.size(), 1u) << "the callback runs once";
        return got.empty() ? "none" : got.front();
    }
    /// Runs frames on the stopped clock until no answer of the game centre is outstanding (each frame waits
    /// for its answers, as headless frames do), then 30 more for what the answers start.
    void Settle() {
        const std::shared_ptr<engine::MainThreadGate> gate = engine::MainThreadGate::Of(h.world());
        int after = 0;
        WaitReal([&] { return gate->PendingHolds() == 0 && ++after > 30; });
    }
    size_t HostOrders() const {
        return static_cast<size_t>(std::count(host->calls.begin(), host->calls.end(), "order"));
    }

    frameworktest::TestKeys keys;  // no "OfflineIAP" among its resources: the game centre sells
    std::shared_ptr<DesktopHost> host = std::make_shared<DesktopHost>();
    RecordingItemPopup popup;
};

TEST_F(ServerOrderTest, APurchaseGoesOrderHostPayResultsListAndThenTheCallback) {
    ASSERT_TRUE(started);
    Client* c = Boot();
    std::shared_ptr<IAPProduct> product = c->IAP().Products.at(3);
    ASSERT_NE(product->PayOrder, nullptr);
    EXPECT_FALSE(product->PayOrder->isOffine);
    EXPECT_EQ(product->StoreID, "gems_3");
    EXPECT_EQ(product->Name, "Gem box");

    UsePurchase("buy");
    // The store's payment becomes two pay results of the device: this one and one from before.
    server.SetPayResults("[" + Results(kCoins, 1) + "," + Results(kRainbow, 2) + "]");
    const size_t before = server.RequestCount();
    EXPECT_EQ(Buy(product), std::string("[") + kCoins + "," + kRainbow + "," + kRainbow + "]");
    EXPECT_EQ(ActionsFrom(before),
              (std::vector<std::string>{"order/createorder", "order/getpayresult", "order/getlist"}));

    const JObject created = JObject::Parse(server.Requests("order/createorder").back().p);
    EXPECT_EQ(created["id"].OptInt(0), 3);
    EXPECT_EQ(created["count"].OptInt(0), 1);
    ASSERT_EQ(HostOrders(), 1u);
    auto call = std::find_if(host->record.begin(), host->record.end(),
                             [](const DesktopHost::HostCall& c) { return c.name == "order"; });
    ASSERT_TRUE(call != host->record.end() && !call->args.empty());
    const JObject paid = JObject::Parse(std::get<std::string>(call->args[0]));
    EXPECT_EQ(paid["orderId"].OptString(), "order-1") << "the game centre's order goes to the store";
    EXPECT_EQ(paid["ext"]["n"].OptInt(0), 1);
    EXPECT_FLOAT_EQ(paid["usPrice"].AsFloat(), 0.99f) << "the order's price, not the list's";
    EXPECT_EQ(paid["storeID"].OptString(), "gems_3");

    EXPECT_NE(c->IAP().Products.at(3), product) << "the table was refreshed before the callback";
    EXPECT_TRUE(popup.shown.empty()) << "the goods of a running purchase are its caller's to credit";
}

TEST_F(ServerOrderTest, ACreateOrderFailureNeverReachesTheHostAndChargesNothing) {
    ASSERT_TRUE(started);
    Client* c = Boot();
    UsePurchase("buy");
    server.SetPayResults("[" + Results(kCoins, 1) + "]");
    const struct {
        const char* name;
        GameCentreFault fault;
        const char* text;
    } cases[] = {
        {"error", GameCentreFault::Error, "no such product"},
        {"not JSON", GameCentreFault::NotJson, ""},
        {"array", GameCentreFault::Array, ""},
        {"status 500", GameCentreFault::Http500, ""},
        {"dropped connection", GameCentreFault::Close, ""},
        {"stall", GameCentreFault::Stall, ""},
        {"reply without an order id", GameCentreFault::Reply, R"({"usPrice":1,"cnPrice":6})"},
        {"reply not an object", GameCentreFault::Reply, "true"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        server.SetFault("order/createorder", k.fault, k.text);
        const size_t before = server.RequestCount();
        EXPECT_EQ(Buy(c->IAP().Products.at(3), k.fault == GameCentreFault::Stall), "absent");
        EXPECT_EQ(ActionsFrom(before), std::vector<std::string>{"order/createorder"});
        EXPECT_EQ(HostOrders(), 0u) << "nothing is charged";
        server.Release();
    }
    EXPECT_TRUE(popup.shown.empty());
}

TEST_F(ServerOrderTest, AnOfflineOrderNeverAsksTheGameCentre) {
    ASSERT_TRUE(started);
    std::ofstream(keys.dir() / "OfflineIAP.json", std::ios::trunc) << "[" << kOrder << "]";
    engine::Resources::UnloadUnusedAssets();
    Client* c = Client::Create();
    c->Init([] {});
    h.RunUntil([] { return Client::IsInited(); }, 1);
    ASSERT_TRUE(WaitRequests("order/getpayresult", 1));
    UsePurchase("buy");
    EXPECT_EQ(Buy(c->IAP().Products.at(3)), std::string("[") + kCoins + "]");
    EXPECT_TRUE(server.Requests("order/getlist").empty());
    EXPECT_TRUE(server.Requests("order/createorder").empty());
    EXPECT_EQ(server.Requests("order/getpayresult").size(), 1u) << "only Ready's";
}

TEST_F(ServerOrderTest, PayResultsAtReadyAndOnTheResultEventAreCreditedOnceAndNeverLost) {
    ASSERT_TRUE(started);
    // Paid while the game was closed: Ready credits them.
    server.SetPayResults("[" + Results(kCoins, 2) + "," + Results(kRainbow, 1) + "]");
    Boot();
    ASSERT_TRUE(WaitReal([&] { return !popup.shown.empty(); }));
    EXPECT_EQ(popup.shown,
              std::vector<std::string>{std::string("[") + kCoins + "," + kCoins + "," + kRainbow + "]"});
    popup.shown.clear();

    const std::string later = "[" + Results(kRainbow, 1) + "]";
    const struct {
        const char* name;
        std::string pending;  // pay results waiting on the game centre ("" keeps what waits)
        GameCentreFault fault;
        int events;  // "IAP.Result" events in one frame
        std::vector<std::string> credited;
    } rows[] = {
        {"nothing waits", "[]", GameCentreFault::Serve, 1, {}},
        {"one result", later, GameCentreFault::Serve, 1, {std::string("[") + kRainbow + "]"}},
        {"the event repeated", later, GameCentreFault::Serve, 2, {std::string("[") + kRainbow + "]"}},
        {"goods no product sells",
         "[" + Results(R"({"itemId":99,"amount":1})", 1) + "]",
         GameCentreFault::Serve,
         1,
         {R"([{"itemId":99,"amount":1}])"}},
        {"a count below one", "[" + Results(kCoins, 0) + "]", GameCentreFault::Serve, 1, {}},
        {"error", later, GameCentreFault::Error, 1, {}},
        {"not JSON", "", GameCentreFault::NotJson, 1, {}},
        {"status 500", "", GameCentreFault::Http500, 1, {}},
        {"dropped connection", "", GameCentreFault::Close, 1, {}},
        {"served again: what waited comes once",
         "",
         GameCentreFault::Serve,
         1,
         {std::string("[") + kRainbow + "]"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (!r.pending.empty()) server.SetPayResults(r.pending);
        server.SetFault("order/getpayresult", r.fault, "busy");
        const size_t asked = server.Requests("order/getpayresult").size();
        for (int i = 0; i < r.events; ++i) host->Emit("IAP.Result", "{}");
        ASSERT_TRUE(WaitRequests("order/getpayresult", asked + static_cast<size_t>(r.events)));
        if (!r.credited.empty()) {
            ASSERT_TRUE(WaitReal([&] { return !popup.shown.empty(); }));
        }
        Settle();  // a second credit, or one where none belongs, would land by now
        EXPECT_EQ(popup.shown, r.credited);
        popup.shown.clear();
    }
}

}  // namespace
}  // namespace clienttest
