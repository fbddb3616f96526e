// RPC envelopes and the router: what requests and responses print, how received envelopes read, where a
// handler's answer goes, and which actions the router finds.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "client/rpc/RPCResp.h"
#include "client/rpc/RPCRouter.h"

using namespace Tessel::RPC;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

namespace {

// Builds RPC envelopes from arguments and from JSON text, compares what they print and hold, and
// then looks up and calls handlers through RPCRouter. No connection is involved: answers go to an
// OnResp callback set by the test, and handlers are lambdas or a small recording object. The tests
// share no state, and much of the checking turns on the difference between an absent value, a JSON
// null and an empty object.
JObject Parse(const std::string& text) {
    return JObject::Parse(text);
}

TEST(RPCEnvelopeTest, RequestsAndResponsesPrintOnlyTheMembersTheyHave) {
    RPCReq withParams(3, "Shop.Buy", JObject{{"item", 7}});
    // The presence of OnResp decides the printed "T": with a callback the envelope is a "Req",
    // without one a "Push". The callback must therefore be set before ToJson.
    withParams.OnResp = [](const RPCResp&) {};
    // JObject(nullptr) is an absent object and leaves "P" out, whereas the JObject() of
    // emptyParams is an empty one and prints "P":{}.
    RPCReq bare(4, "Map.Open", JObject(nullptr));
    bare.OnResp = [](const RPCResp&) {};
    RPCReq push(5, "Log.Add", JObject{{"n", 1}});
    RPCReq emptyParams(6, "Log.Add", JObject());

    struct Case {
        const char* name;
        JObject printed;
        const char* expected;
    };
    // The same distinction holds for results: JToken() is absent and prints nothing, while JNull()
    // is a real result and prints "P":null. A response made without a request has no "ID" to
    // print.
    const Case cases[] = {
        {"request", withParams.ToJson(), R"({"T":"Req","ID":3,"A":"Shop.Buy","P":{"item":7}})"},
        {"request without parameters", bare.ToJson(), R"({"T":"Req","ID":4,"A":"Map.Open"})"},
        {"push", push.ToJson(), R"({"T":"Push","ID":5,"A":"Log.Add","P":{"n":1}})"},
        {"push with empty parameters", emptyParams.ToJson(), R"({"T":"Push","ID":6,"A":"Log.Add","P":{}})"},
        {"bare response", RPCResp(bare, std::nullopt, JToken(), JObject(nullptr)).ToJson(),
         R"({"T":"Resp","ID":4})"},
        {"response with everything", RPCResp(bare, "no", JToken(5), JObject{{"x", true}}).ToJson(),
         R"({"T":"Resp","ID":4,"E":"no","P":5,"EX":{"x":true}})"},
        {"null result is a result",
         RPCResp(bare, std::nullopt, Tessel::Data::Json::JNull(), JObject(nullptr)).ToJson(),
         R"({"T":"Resp","ID":4,"P":null})"},
        {"response without its request", RPCResp().ToJson(), R"({"T":"Resp"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.printed.ToString(), c.expected) << c.name;
}

TEST(RPCEnvelopeTest, AReceivedRequestReadsIdAndActionStrictly) {
    RPCReq read(Parse(R"({"T":"Req","ID":9,"A":"Client.Hello","P":{"a":1}})"));
    EXPECT_EQ(read.ID, 9);
    EXPECT_EQ(read.Action, "Client.Hello");
    EXPECT_EQ(read.Param.ToString(), R"({"a":1})");
    // The text said "Req", yet NeedResp is false, because it follows the callback and parsing sets
    // none. Whoever receives a request has to attach OnResp before an answer can go anywhere.
    EXPECT_FALSE(read.NeedResp());

    // An array, a text and a missing "P" all become an empty object, so a handler can read Param
    // without testing it for null.
    const char* notObjects[] = {R"({"ID":1,"A":"a.b","P":[1]})", R"({"ID":1,"A":"a.b","P":"x"})",
                                R"({"ID":1,"A":"a.b"})"};
    for (const char* text : notObjects) {
        RPCReq r(Parse(text));
        ASSERT_NE(r.Param, nullptr) << text;
        EXPECT_EQ(r.Param.ToString(), "{}") << text;
    }

    // "ID" and "A" have no such fallback: if either is missing or of the wrong kind, the
    // constructor throws, so callers reading received text must be ready to catch.
    const char* broken[] = {R"({"A":"a.b"})", R"({"ID":1})", R"({"ID":"x","A":"a.b"})", R"({"ID":1,"A":{}})"};
    for (const char* text : broken) EXPECT_ANY_THROW(RPCReq{Parse(text)}) << text;
}

TEST(RPCEnvelopeTest, AReceivedResponseKeepsOnlyMembersOfTheirKind) {
    RPCReq req(1, "a.b", JObject(nullptr));
    struct Case {
        const char* text;
        bool success;
        bool hasRet;
        bool hasExtra;
    };
    // A member of the wrong kind is treated as missing. "E" counts only as a text, so "E":5 still
    // reads as success, and "EX" only as an object, so [1] is dropped. "P" may be of any kind,
    // null included, and is kept even beside an error.
    const Case cases[] = {
        {R"({"T":"Resp","ID":1})", true, false, false},
        {R"({"T":"Resp","ID":1,"E":"bad","P":[1],"EX":{"k":1}})", false, true, true},
        {R"({"T":"Resp","ID":1,"E":5,"EX":[1]})", true, false, false},
        {R"({"T":"Resp","ID":1,"P":null})", true, true, false},
    };
    for (const Case& c : cases) {
        RPCResp r(req, Parse(c.text));
        EXPECT_EQ(r.Success(), c.success) << c.text;
        EXPECT_EQ(r.HasRet(), c.hasRet) << c.text;
        EXPECT_EQ(r.Extra != nullptr, c.hasExtra) << c.text;
        EXPECT_FALSE(r.IsNetErr) << c.text;
        // The response text names its request only by id; the full request comes from the
        // constructor's argument and travels with the response.
        ASSERT_TRUE(r.Req.has_value());
        EXPECT_EQ(r.Req->ID, 1);
    }
}

TEST(RPCEnvelopeTest, AnAnswerReachesTheRequestsCallbackAndAPushAnswersNothing) {
    std::vector<RPCResp> got;
    RPCReq req(2, "a.b", JObject(nullptr));
    req.OnResp = [&](const RPCResp& r) { got.push_back(r); };
    // OnResp runs inside RetError and RetSuccess, so got is filled as soon as they return. Nothing
    // limits a request to one answer: two calls give two responses, in call order.
    req.RetError("nope", JToken(3));
    req.RetSuccess(JToken("fine"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Error, std::optional<std::string>("nope"));
    EXPECT_EQ(got[0].Ret.AsInt(), 3);
    EXPECT_TRUE(got[1].Success());
    EXPECT_EQ(got[1].Ret.AsString(), "fine");
    EXPECT_EQ(got[1].Req->ID, 2);
    EXPECT_EQ(got[1].Extra, nullptr);

    RPCReq push(Parse(R"({"T":"Push","ID":3,"A":"a.b"})"));
    // A push has no callback, so both calls return quietly, and a handler may answer without first
    // asking whether an answer is wanted.
    EXPECT_NO_THROW(push.RetSuccess(JToken(1)));
    EXPECT_NO_THROW(push.RetError("x"));
}

// ---- the router
// -------------------------------------------------------------------------------------------------

struct Greeter {
    // Records the calls in order, each with the action of the request that was passed in.
    std::vector<std::string> calls;
    void Hello(const RPCReq& r) { calls.push_back("Hello " + r.Action); }
    void Bye(const RPCReq& r) { calls.push_back("Bye " + r.Action); }
    void NotMarked(const RPCReq&) { calls.push_back("not marked"); }
    // Lists the methods that registering an object makes reachable. The text is the method part of
    // the action, so "Hello" under the module "Greet" is found as "Greet.Hello"; a method left out
    // here, such as NotMarked, can't be reached.
    static void MarkRPCInvoke(RPCInvokeAttribute<Greeter>& mark) {
        mark("Hello", &Greeter::Hello);
        mark("Bye", &Greeter::Bye);
    }
};

TEST(RPCRouterTest, GetFindsExactlyTheRegisteredTwoPartActions) {
    RPCRouter router;
    std::string called;
    // The joined and the split form of Register fill the same table, so both kinds of entry are
    // found by their joined name.
    router.Register("Shop.Buy", [&](const RPCReq&) { called = "buy"; });
    router.Register("Shop", "Sell", [&](const RPCReq&) { called = "sell"; });
    struct Case {
        const char* action;
        const char* calls;  // null: absent
    };
    const Case cases[] = {
        {"Shop.Buy", "buy"},  {"Shop.Sell", "sell"},  {"Shop", nullptr}, {"Shop.Buy.Now", nullptr},
        {"Map.Buy", nullptr}, {"Shop.Give", nullptr}, {"", nullptr},     {".Buy", nullptr},
    };
    for (const Case& c : cases) {
        // Cleared so that a name left by the row before can't satisfy this one.
        called.clear();
        // An unknown action gives an empty handler, not an exception, so callers must test it
        // before calling. The match is exact: "Shop.Buy.Now" does not fall back to "Shop.Buy".
        OnRPCReq h = router.Get(c.action);
        if (!c.calls) {
            EXPECT_FALSE(h) << c.action;
            continue;
        }
        ASSERT_TRUE(h) << c.action;
        // A default request is enough, since the handler was chosen by the text given to Get and
        // not by the request's own Action.
        h(RPCReq());
        EXPECT_EQ(called, c.calls) << c.action;
    }
}

TEST(RPCRouterTest, RegisteringNeedsModuleAndMethodAndReplacesAnEarlierHandler) {
    RPCRouter router;
    // One, three and no parts: the joined form takes exactly two.
    for (const char* bad : {"Shop", "Shop.Buy.Now", ""}) {
        try {
            router.Register(bad, [](const RPCReq&) {});
            ADD_FAILURE() << bad << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "RPC action should be Module.Method");
        }
    }
    int which = 0;
    router.Register("A.b", [&](const RPCReq&) { which = 1; });
    // Names the same entry as "A.b" above, so the later handler replaces the first, and one call
    // leaves which at 2.
    router.Register("A", "b", [&](const RPCReq&) { which = 2; });
    router.Get("A.b")(RPCReq());
    EXPECT_EQ(which, 2);
}

TEST(RPCRouterTest, RemoveDropsAMethodAModuleOrEverything) {
    RPCRouter router;
    auto fill = [&] {
        for (const char* a : {"A.x", "A.y", "B.x"}) router.Register(a, [](const RPCReq&) {});
    };
    struct Case {
        const char* name;
        std::function<void()> remove;
        bool ax, ay, bx;
    };
    // The three flags tell which of A.x, A.y and B.x must survive. Removing from a module that
    // does not exist changes nothing and does not throw.
    const Case cases[] = {
        {"one method", [&] { router.Remove("A", "x"); }, false, true, true},
        {"a method of a missing module", [&] { router.Remove("C", "x"); }, true, true, true},
        {"a module", [&] { router.Remove("A"); }, false, false, true},
        {"everything", [&] { router.RemoveAll(); }, false, false, false},
    };
    for (const Case& c : cases) {
        // Empties and refills the router, so that a row starts from all three entries whatever the
        // row before removed.
        router.RemoveAll();
        fill();
        c.remove();
        EXPECT_EQ(static_cast<bool>(router.Get("A.x")), c.ax) << c.name;
        EXPECT_EQ(static_cast<bool>(router.Get("A.y")), c.ay) << c.name;
        EXPECT_EQ(static_cast<bool>(router.Get("B.x")), c.bx) << c.name;
    }
}

TEST(RPCRouterTest, AnObjectRegistersItsMarkedMethodsUnderTheirNames) {
    RPCRouter router;
    // Held by a shared pointer, so the test can still read the recorded calls after handing the
    // object to the router.
    auto greeter = std::make_shared<Greeter>();
    router.Register("Greet", greeter);
    RPCReq hello(1, "Greet.Hello", JObject(nullptr));
    router.Get("Greet.Hello")(hello);
    router.Get("Greet.Bye")(RPCReq(2, "Greet.Bye", JObject(nullptr)));
    EXPECT_FALSE(router.Get("Greet.NotMarked"));
    EXPECT_EQ(greeter->calls, (std::vector<std::string>{"Hello Greet.Hello", "Bye Greet.Bye"}));
}

}  // namespace
