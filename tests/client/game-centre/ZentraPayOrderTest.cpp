// Pay orders: order records and the lists they come in, the pay data of offline and server orders, the
// create-order reply, the joined pay results with their limit, and the host's "order" as the pay function.

#include <algorithm>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "client/bridge/NativeModule.h"
#include "client/game-centre/ZentraPayOrder.h"
#include "game-data/RegisterGameDataTypes.h"
#include "tests/client/game-centre/GameCentreFixture.h"
#include "tests/framework/TestKeys.h"

using GameClient::ZentraCenter;
using GameClient::ZentraPayOrder;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using testsupport::GameCentreFault;

namespace clienttest {
namespace {

// The one well-formed record the cases start from. Its cnPrice is written as 6 but comes back out
// of ToJson as 6.0, and its googlePlayID comes back under the name storeID.
constexpr const char* kRecord =
    R"({"id":3,"name":"Gems","payload":[{"itemId":1,"amount":5}],"info":{"img":"g"},"usPrice":0.99,)"
    R"("cnPrice":6,"order":2,"googlePlayID":"gems_3"})";

// Gives kRecord with one member changed, or removed when json is empty. The value is JSON text,
// not a plain string, so "4" sets a number while "\"3\"" sets a text. The record is parsed anew on
// each call, so one case can't affect another.
std::string WithMember(const std::string& name, const std::string& json) {
    JObject record = JObject::Parse(kRecord);
    if (json.empty())
        record.Remove(name);
    else
        record.Set(name, JToken::Parse(json));
    return record.ToString();
}

// Builds on the game centre fixture and adds what an order needs: a signed-in user, the app's
// configuration and a pay function that can be inspected afterwards.
class ZentraPayOrderTest : public GameCentreTest {
protected:
    // Both are static members of ZentraCenter, so they are set before each test body runs. The
    // "u1" is the uid expected below in the order's JSON and in the posted requests.
    ZentraPayOrderTest() {
        ZentraCenter::CurUid = "u1";
        ZentraCenter::AppConfig = config;
    }
    /// A pay function that records its data and answers {"Status": true} with them.
    ZentraPayOrder::NativePayFunc Recorder() {
        // The answer is given inside the call itself, so for an order that needs no request, paid
        // is filled and the callback has run by the time StartPay returns. The lambda holds this
        // and must not outlive the fixture.
        return [this](const JObject& data, ZentraPayOrder::PayCallback done) {
            paid.push_back(data);
            done(JObject{{"Status", true}});
        };
    }
    // Pay data in the order of the calls. It grows over a whole test, so the expected sizes below
    // are running totals.
    std::vector<JObject> paid;
};

TEST_F(ZentraPayOrderTest, RecordsAreReadWithTheStrictReads) {
    const struct {
        std::string record;
        bool read;
    } cases[] = {
        {kRecord, true},
        {WithMember("googlePlayID", ""), true},   // optional
        {WithMember("googlePlayID", "7"), true},  // not a text: absent
        {WithMember("id", ""), false},
        {WithMember("id", "\"3\""), false},
        {WithMember("name", "5"), false},
        {WithMember("payload", "{}"), false},
        {WithMember("info", "[]"), false},
        {WithMember("usPrice", "\"0.99\""), false},
        {WithMember("cnPrice", ""), false},
        {WithMember("order", "null"), false},
        {"[1]", false},
        {"7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // The log keeps its lines from case to case, so the count is taken first and only the
        // difference is checked: nothing for a record that is read, exactly one more line for a
        // rejected one.
        const int skipped = h.log().Count("[ZentraCenter] pay order skipped");
        ZentraPayOrder::Ptr order = ZentraPayOrder::Read(JToken::Parse(c.record));
        EXPECT_EQ(order != nullptr, c.read);
        EXPECT_EQ(h.log().Count("[ZentraCenter] pay order skipped"), skipped + (c.read ? 0 : 1));
    }
    ZentraPayOrder order(JObject::Parse(kRecord));
    EXPECT_EQ(order.ID, 3);
    EXPECT_EQ(order.Name, "Gems");
    EXPECT_EQ(order.Payload.ToString(), R"([{"itemId":1,"amount":5}])");
    EXPECT_EQ(order.Info.ToString(), R"({"img":"g"})");
    EXPECT_FLOAT_EQ(order.UsPrice, 0.99f);
    EXPECT_FLOAT_EQ(order.CnPrice, 6);
    EXPECT_EQ(order.OrderIndex, 2);
    EXPECT_EQ(order.StoreID.value_or(""), "gems_3");
    EXPECT_FALSE(order.isOffine);
    // Payload, info and order are left out of this JSON, and the uid is the current user's, as the
    // record has none.
    EXPECT_EQ(order.ToJson().ToString(),
              R"({"id":3,"name":"Gems","storeID":"gems_3","uid":"u1","usPrice":0.99,"cnPrice":6.0})");
    // A store ID of the wrong type leaves the optional empty while the rest of the record still
    // counts; the same mistake in a required member rejects the record.
    EXPECT_FALSE(ZentraPayOrder::Read(JToken::Parse(WithMember("googlePlayID", "7")))->StoreID);
}

TEST_F(ZentraPayOrderTest, AnOfflineListAnswersAtOnceAndPostsNothing) {
    // The second list has three elements and yields one order: 5 is no object and the last record
    // lacks its name. Text that is no list at all still gives an answer, an empty one.
    const struct {
        std::string text;
        size_t orders;
    } cases[] = {
        {"[" + std::string(kRecord) + "," + WithMember("id", "4") + "]", 2},
        {"[" + std::string(kRecord) + ",5," + WithMember("name", "") + "]", 1},  // malformed ones skipped
        {"{\"a\":1}", 0},
        {"not json", 0},
    };
    for (const auto& c : cases) {
        int calls = 0;
        std::vector<ZentraPayOrder::Ptr> got;
        ZentraPayOrder::GetOrderList(
            [&](const std::vector<ZentraPayOrder::Ptr>& orders) {
                ++calls;
                got = orders;
            },
            c.text);
        EXPECT_EQ(calls, 1) << "before GetOrderList returns: " << c.text;
        ASSERT_EQ(got.size(), c.orders) << c.text;
        for (const auto& order : got) EXPECT_TRUE(order->isOffine);
    }
    // Frames are run before counting, so that a request sent late would show up too.
    h.Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ZentraPayOrderTest, TheServerListFollowsTheReplyAndFailsAsEmpty) {
    ASSERT_TRUE(started);
    const struct {
        GameCentreFault fault;
        std::string orders;
        size_t count;
    } cases[] = {
        {GameCentreFault::Serve, "[" + WithMember("id", "9") + "," + kRecord + "]", 2},
        {GameCentreFault::Serve, "[" + std::string(kRecord) + ",{\"id\":1}]", 1},
        {GameCentreFault::Serve, "{}", 0},
        {GameCentreFault::Error, "", 0},
        {GameCentreFault::Http500, "", 0},
        {GameCentreFault::NotJson, "", 0},
    };
    for (const auto& c : cases) {
        // Fault and orders are both set on every pass, so no case depends on what the one before
        // it left behind.
        server.SetFault("order/getlist", c.fault, "x");
        server.SetOrders(c.orders);
        int calls = 0;
        std::vector<ZentraPayOrder::Ptr> got;
        ZentraPayOrder::GetOrderList(
            [&](const std::vector<ZentraPayOrder::Ptr>& orders) {
                ++calls;
                got = orders;
            },
            "");
        // Empty text selects the server's list, so nothing can have been answered yet. The
        // callback refers to locals of this pass, which is why the pass waits for it.
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(WaitReal([&] { return calls > 0; }));
        // Two more frames give a second, unwanted answer the chance to arrive before the count is
        // checked.
        h.Step(2);
        EXPECT_EQ(calls, 1);
        ASSERT_EQ(got.size(), c.count) << c.orders;
        // The record with id 9 is sent ahead of the one with id 3 and has to stay there. Both
        // carry the same order value, so that can't decide between them.
        if (c.count == 2) {
            EXPECT_EQ(got[0]->ID, 9) << "in the reply's order";
        }
        for (const auto& order : got) EXPECT_FALSE(order->isOffine);
    }
    EXPECT_EQ(server.Requests("order/getlist")[0].p,
              R"({"appId":"app-1","pkgType":"desktop","udid":"dev-1","uid":"u1"})");
}

TEST_F(ZentraPayOrderTest, PayDataMembersInOrder) {
    ASSERT_TRUE(started);
    ZentraPayOrder offline(JObject::Parse(kRecord));
    offline.isOffine = true;
    int answers = 0;
    JObject answer;
    // Shared by both payments below, so answers goes to 1 with the offline order and to 2 with the
    // online one.
    auto cb = [&](const JObject& a) {
        ++answers;
        answer = a;
    };
    offline.StartPay(2, JObject{{"desc", "pack"}, {"productType", 1}, {"payType", "card"}}, Recorder(), cb);
    ASSERT_EQ(paid.size(), 1u) << "at once";
    // The caller's productType arrives as type, and payType is not passed on to the pay function.
    // An offline order has neither orderId nor ext.
    EXPECT_EQ(paid[0].ToString(), R"({"id":3,"name":"Gems","storeID":"gems_3","uid":"u1","usPrice":0.99,)"
                                  R"("cnPrice":6.0,"count":2,"desc":"pack","type":1})");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answer["Status"].AsBool());

    ZentraPayOrder online(JObject::Parse(kRecord));
    online.StartPay(3, JObject(), Recorder(), cb);
    EXPECT_EQ(paid.size(), 1u) << "the game centre's order first";
    ASSERT_TRUE(WaitReal([&] { return answers == 2; }));
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1].Keys(), (std::vector<std::string>{"id", "name", "storeID", "uid", "usPrice", "cnPrice",
                                                        "orderId", "count", "desc", "type", "ext"}));
    EXPECT_EQ(paid[1]["orderId"].AsString(), "order-1");
    EXPECT_EQ(paid[1]["count"].AsInt(), 3);
    // Without options desc is still present, as null, and type falls back to 0.
    EXPECT_TRUE(paid[1]["desc"].IsNull());
    EXPECT_EQ(paid[1]["type"].AsInt(), 0);
    EXPECT_EQ(paid[1]["ext"].ToString(), R"({"n":1})");
    EXPECT_EQ(server.Requests("order/createorder")[0].p,
              R"({"appId":"app-1","pkgType":"desktop","udid":"dev-1","uid":"u1","id":3,"count":3})");
    EXPECT_EQ(server.Requests("order/getlist").size(), 0u);
}

TEST_F(ZentraPayOrderTest, ACreateOrderThatFailsNeverReachesThePayFunction) {
    ASSERT_TRUE(started);
    const struct {
        GameCentreFault fault;
        const char* text;
    } cases[] = {
        {GameCentreFault::Error, "sold out"},
        {GameCentreFault::Http500, ""},
        {GameCentreFault::Reply, "[1]"},
        {GameCentreFault::Reply, R"({"usPrice":1,"cnPrice":2})"},                  // no order id
        {GameCentreFault::Reply, R"({"usPrice":"1","cnPrice":2,"orderId":"o"})"},  // price not a number
        {GameCentreFault::Close, ""},
    };
    // One order goes through all the cases, so a failed attempt must leave it able to start the
    // next.
    ZentraPayOrder online(JObject::Parse(kRecord));
    for (const auto& c : cases) {
        server.SetFault("order/createorder", c.fault, c.text);
        int answers = 0;
        JObject answer;
        online.StartPay(1, JObject{{"payType", "card"}}, Recorder(), [&](const JObject& a) {
            ++answers;
            answer = a;
        });
        ASSERT_TRUE(WaitReal([&] { return answers > 0; })) << c.text;
        h.Step(2);
        EXPECT_EQ(answers, 1);
        // A null object stands for failure; the caller still gets its one answer and isn't left
        // waiting.
        EXPECT_TRUE(answer == nullptr) << c.text;
    }
    EXPECT_TRUE(paid.empty());
    // payType goes to the game centre with the create-order request, the counterpart of its
    // absence from the pay data.
    EXPECT_EQ(JObject::Parse(server.Requests("order/createorder")[0].p)["payType"].AsString(), "card");
}

TEST_F(ZentraPayOrderTest, APayFunctionThatAnswersTwiceOrThrowsIsHeardOnce) {
    ZentraPayOrder offline(JObject::Parse(kRecord));
    offline.isOffine = true;
    // A double answer, an exception and no function at all. The order is offline, so each outcome
    // is settled when StartPay returns, and the exception must not leave it.
    const std::vector<ZentraPayOrder::NativePayFunc> pays = {
        [](const JObject&, ZentraPayOrder::PayCallback done) {
            done(JObject{{"Status", true}});
            done(JObject{{"Status", true}});
        },
        [](const JObject&, ZentraPayOrder::PayCallback) { throw std::runtime_error("store gone"); },
        nullptr,
    };
    for (const auto& pay : pays) {
        int answers = 0;
        offline.StartPay(1, JObject(), pay, [&](const JObject&) { ++answers; });
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(ZentraPayOrderTest, PayResultsAreJoinedAndEachIsHandedOutOnce) {
    ASSERT_TRUE(started);
    // A result's payload is repeated count times, so A,B with count 2 gives A,B,A,B. A result that
    // would take the total past 10000 is dropped whole and later ones are still tried: two goods
    // times 5001 make 10002, so they go, and C twice fits.
    const struct {
        const char* results;
        const char* goods;  // nullptr: absent
    } cases[] = {
        {R"([{"payload":["A","B"],"count":2},{"payload":["C"],"count":1}])", R"(["A","B","A","B","C"])"},
        {"[]", "[]"},
        {R"([{"payload":["A"],"count":0},{"payload":["B"],"count":-3}])", "[]"},
        {R"([{"payload":"A","count":1},{"count":1},5,{"payload":["B"],"count":"2"},{"payload":["C"],"count":1}])",
         R"(["C"])"},
        {R"([{"payload":["A"],"count":10000},{"payload":["B"],"count":1}])", nullptr},  // checked below
        {R"([{"payload":["A","B"],"count":5001},{"payload":["C"],"count":2}])", R"(["C","C"])"},
        {R"([{"payload":["A"],"count":2147483647}])", "[]"},
        {R"({"payload":[]})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.results);
        // A list is served as the server's own pay results; the object case has to be sent as a
        // fixed reply.
        server.SetFault(
            "order/getpayresult",
            std::string(c.results).front() == '[' ? GameCentreFault::Serve : GameCentreFault::Reply,
            c.results);
        server.SetPayResults(c.results);
        int calls = 0;
        JArray goods;
        ZentraPayOrder::GetPayResult([&](const JArray& g) {
            ++calls;
            goods = g;
        });
        ASSERT_TRUE(WaitReal([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        if (std::string(c.results).starts_with("[{\"payload\":[\"A\"],\"count\":10000}")) {
            ASSERT_FALSE(goods == nullptr);
            EXPECT_EQ(goods.Count(), 10000) << "exactly the limit is kept; the next result passes it";
            continue;
        }
        // Null means the reply was no list, which differs from an empty list, where there was
        // nothing to hand out.
        if (c.goods == nullptr)
            EXPECT_TRUE(goods == nullptr);
        else
            EXPECT_EQ(goods == nullptr ? "absent" : goods.ToString(), c.goods);
    }
    // Handed out once: the next ask finds nothing.
    server.SetFault("order/getpayresult", GameCentreFault::Serve);
    server.SetPayResults(R"([{"payload":["Z"],"count":1}])");
    std::vector<std::string> seen;
    // The results are set once and asked for twice, so the second answer must be an empty list and
    // not null.
    for (int i = 0; i < 2; ++i) {
        bool done = false;
        ZentraPayOrder::GetPayResult([&](const JArray& g) {
            seen.push_back(g.ToString());
            done = true;
        });
        ASSERT_TRUE(WaitReal([&] { return done; }));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{R"(["Z"])", "[]"}));
}

TEST_F(ZentraPayOrderTest, TheHostsOrderIsThePayFunction) {
    frameworktest::TestKeys keys;
    RegisterGameDataTypes();
    RegisterClientTypes();
    auto host = std::make_shared<GameClient::DesktopHost>();
    GameClient::NativeModule::SetHost(host);
    GameClient::Client::Create()->Init([] {});
    ASSERT_TRUE(h.RunUntil([] { return GameClient::Client::IsInited(); }, 1));
    ZentraPayOrder offline(JObject::Parse(kRecord));
    offline.isOffine = true;
    const struct {
        const char* purchase;
        bool bought;
    } cases[] = {{"buy", true}, {"refuse", false}};
    for (const auto& c : cases) {
        GameClient::DesktopHost::Settings settings;
        settings.purchase = c.purchase;
        // The same host serves both passes and only its settings change, so its list of calls
        // covers both payments.
        host->SetSettings(settings);
        int answers = 0;
        JObject answer;
        offline.StartPay(2, JObject(), ZentraPayOrder::HostPay(), [&](const JObject& a) {
            ++answers;
            answer = a;
        });
        EXPECT_EQ(answers, 0) << "the host answers a frame later";
        // Unlike the recorder, the host doesn't answer within the call, so frames have to run
        // before the callback is heard.
        h.Step(3);
        EXPECT_EQ(answers, 1);
        // A refused purchase gives a null answer, as a failed create-order does.
        ASSERT_EQ(answer != nullptr, c.bought) << c.purchase;
        if (c.bought) {
            EXPECT_TRUE(answer["Status"].AsBool());
            EXPECT_EQ(answer["id"].AsInt(), 3);
            EXPECT_EQ(answer["count"].AsInt(), 2);
        }
    }
    // One call for each payment, the refused one included.
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "order"), 2);
    // The host is held statically and would otherwise stay in place for the tests that follow.
    GameClient::NativeModule::SetHost(nullptr);
}

}  // namespace
}  // namespace clienttest
