// The game centre's requests: addresses, raw-deflate bodies and headers, the reply table, the overall
// time-out on the virtual clock, no address, requests before Init, the feedback page and the red point.

#include <zlib.h>

#include "client/game-centre/RawDeflate.h"
#include "engine/net/WebRequest.h"
#include "tests/client/game-centre/GameCentreFixture.h"

using GameClient::RawDeflate;
using GameClient::ZentraCenter;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using testsupport::GameCentreFault;

namespace clienttest {
namespace {

// Sends requests through ZentraCenter's static functions and checks both ends: what the fixture's
// server recorded and what the callback was told. A typical case sets a fault for one path, calls
// RequestAPI with an ApiOutcome's callback, waits with WaitReal and only then reads the outcome.
// The time-out case moves the clock itself with h.RunFor. BASE_URL, AppConfig and CurUid are
// static and shared by these calls, so a test must set them before the call that reads them.
class ZentraRequestTest : public GameCentreTest {};

TEST_F(ZentraRequestTest, ActionsArePostedToTheirLowerCasedPaths) {
    ASSERT_TRUE(started);
    const struct {
        const char* action;
        const char* path;
    } cases[] = {
        {"Report.Upload", "report/upload"},
        {"Order.GetPayResult", "order/getpayresult"},
        {"Client.UseRedeemCode", "client/useredeemcode"},
        {"Feedback.RedPoint", "feedback/redpoint"},
        {"Ping", "ping"},  // no "." keeps the name
        {"A.B.C", "a/b/c"},
    };
    for (const auto& c : cases) {
        // A new outcome for each row: a reused one would still have called set, and the wait below
        // would end before the reply.
        ApiOutcome out;
        ZentraCenter::RequestAPI(c.action, JObject{{"k", 1}}, out.Callback());
        ASSERT_TRUE(WaitReal([&] { return out.called; })) << c.action;
        ASSERT_FALSE(server.Requests().empty());
        // back() is the latest request, which is this row's only because the row before was waited
        // out first.
        EXPECT_EQ(server.Requests().back().action, c.path) << c.action;
    }
}

TEST_F(ZentraRequestTest, BodyIsRawDeflateOfThePObjectWithItsHeaders) {
    ASSERT_TRUE(started);
    ApiOutcome out;
    ZentraCenter::RequestAPI("Report.Alive", JObject{{"sessionId", "ab"}}, out.Callback());
    ASSERT_TRUE(WaitReal([&] { return out.called; }));
    EXPECT_FALSE(out.netErr) << "the server took the body: " << out.netErr.value_or("");
    auto requests = server.Requests("report/alive");
    ASSERT_EQ(requests.size(), 1u);
    // The caller's object is not sent bare but placed under "P". The server records the body after
    // inflating it, so it compares as plain JSON, while compressedBytes keeps the size as
    // received.
    EXPECT_EQ(requests[0].body, R"({"P":{"sessionId":"ab"}})");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].contentEncoding, "deflate");
    EXPECT_GT(requests[0].compressedBytes, 0u);

    // The same text as the client sends it: raw, so a zlib reader refuses it.
    const std::string sent = RawDeflate::Compress(R"({"P":{"sessionId":"ab"}})");
    EXPECT_EQ(RawDeflate::Decompress(sent).value_or("?"), R"({"P":{"sessionId":"ab"}})");
    z_stream z{};
    // Positive window bits (15) make inflate demand the zlib header; -15 would accept the raw
    // form. The refusal below therefore depends on this sign.
    ASSERT_EQ(inflateInit2(&z, 15), Z_OK);
    std::string out2(256, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sent.data()));
    z.avail_in = static_cast<uInt>(sent.size());
    z.next_out = reinterpret_cast<Bytef*>(out2.data());
    // All the input is offered along with 256 bytes of room for a text of 24, so a failure of
    // Z_FINISH can't come from a buffer that is too small.
    z.avail_out = static_cast<uInt>(out2.size());
    EXPECT_NE(inflate(&z, Z_FINISH), Z_STREAM_END) << "no zlib header";
    inflateEnd(&z);
}

TEST_F(ZentraRequestTest, TheGameCentreRefusesAZlibWrappedBody) {
    ASSERT_TRUE(started);
    // What a client that confused the two forms would send: the server must tell it apart.
    const std::string text = R"({"P":{"sessionId":"ab"}})";
    // compressBound gives the worst case for the buffer; compress then overwrites size with the
    // length it really used.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string zlibForm(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(zlibForm.data()), &size,
                       reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size())),
              Z_OK);
    // Without this cut the body would end in unused zero bytes, and the server might refuse it for
    // those instead of for its zlib form.
    zlibForm.resize(size);
    // Posted directly, since RequestAPI produces raw deflate. Path, content type and encoding
    // header are those of a normal request, which leaves the body's form as the difference under
    // test.
    auto www = engine::WebRequest::Post(server.Url() + "/api/report/alive", zlibForm, "application/json",
                                        {{"Content-Encoding", "deflate"}});
    www->Send();
    ASSERT_TRUE(WaitReal([&] { return www->isDone(); }));
    EXPECT_EQ(www->responseCode(), 400);
}

TEST_F(ZentraRequestTest, RepliesReachTheCallbackAsTheTableSays) {
    ASSERT_TRUE(started);
    // Three kinds of result are kept apart. A failed transfer or HTTP 500 sets netErr alone; a
    // text in "E" or a reply that is not a JSON object sets err alone; anything else is a success
    // with a ret. So {"E":"x","P":1} gives err "x" and its 1 is dropped, while {"E":5,"P":true}
    // succeeds with true.
    const struct {
        GameCentreFault fault;
        const char* text;
        bool netErr;
        std::optional<std::string> err;
        const char* ret;  // JSON text of ret; "none" for the absent node; nullptr for no ret
    } cases[] = {
        {GameCentreFault::Reply, "5", false, std::nullopt, "5"},
        {GameCentreFault::Reply, R"({"a":[1]})", false, std::nullopt, R"({"a":[1]})"},
        {GameCentreFault::Error, "quota", false, "quota", nullptr},
        {GameCentreFault::Raw, "{}", false, std::nullopt, "none"},
        {GameCentreFault::Raw, R"({"E":5,"P":true})", false, std::nullopt, "true"},  // "E" not a text
        {GameCentreFault::Raw, R"({"E":"x","P":1})", false, "x", nullptr},
        {GameCentreFault::Array, "", false, ZentraCenter::kFormatError, nullptr},
        {GameCentreFault::NotJson, "", false, ZentraCenter::kFormatError, nullptr},
        {GameCentreFault::Raw, "\"text\"", false, ZentraCenter::kFormatError, nullptr},
        {GameCentreFault::Http500, "", true, std::nullopt, nullptr},
        {GameCentreFault::Close, "", true, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " fault " + std::to_string(static_cast<int>(c.fault)));
        server.SetFault("order/getlist", c.fault, c.text);
        ApiOutcome out;
        ZentraCenter::RequestAPI("Order.GetList", JObject(), out.Callback());
        ASSERT_TRUE(WaitReal([&] { return out.called; }));
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.netErr.has_value(), c.netErr) << out.netErr.value_or("");
        EXPECT_EQ(out.err, c.err);
        if (c.ret == nullptr) {
            // Without a result the callback may get either a null or an absent node, and both are
            // accepted. The "none" row below is stricter: a successful reply lacking "P" must give
            // a node that is not null but reports IsNone.
            EXPECT_TRUE(out.ret == nullptr || out.ret.IsNone());
        } else if (std::string(c.ret) == "none") {
            ASSERT_FALSE(out.ret == nullptr);
            EXPECT_TRUE(out.ret.IsNone());
        } else {
            ASSERT_FALSE(out.ret == nullptr);
            // The expected text goes through the same parser and printer, so spacing can't make
            // the two differ.
            EXPECT_EQ(JToken::Parse(c.ret).ToString(), out.ret.ToString());
        }
    }
}

TEST_F(ZentraRequestTest, AHeldOrStalledReplyEndsAfterTwentySecondsOfVirtualTime) {
    ASSERT_TRUE(started);
    for (GameCentreFault fault : {GameCentreFault::Hold, GameCentreFault::Stall}) {
        server.SetFault("report/upload", fault);
        ApiOutcome out;
        ZentraCenter::RequestAPI("Report.Upload", JObject(), out.Callback());
        ASSERT_TRUE(WaitReal([&] { return server.Requests("report/upload").size() > 0; }));
        // With a limit of 20 this stops at 19.5, and the further 1 below ends at 20.5, so the
        // time-out has to fall between the two checks.
        h.RunFor(ZentraCenter::kRequestTimeout - 0.5);
        EXPECT_FALSE(out.called) << "still in flight before the time-out";
        h.RunFor(1);
        ASSERT_TRUE(out.called);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.netErr.value_or(""), "TimeOut");
        // Lets the server go on after the client has given up; the 30 frames that follow give a
        // late reply the chance to cause a second call, which must not happen.
        server.Release();
        h.Step(30);
        EXPECT_EQ(out.calls, 1) << "a late reply is not delivered";
    }
}

TEST_F(ZentraRequestTest, WithoutAnAddressTheCallbackHearsItInTheNextFrame) {
    ZentraCenter::BASE_URL.clear();
    ApiOutcome out;
    ZentraCenter::RequestAPI("Order.GetList", JObject(), out.Callback());
    // Even a failure known at once is put off to a later frame, so code that follows RequestAPI in
    // the caller runs before its callback.
    EXPECT_FALSE(out.called) << "never inside the call";
    h.Step();
    ASSERT_TRUE(out.called);
    EXPECT_EQ(out.netErr.value_or(""), ZentraCenter::kNoAddressError);
    EXPECT_FALSE(out.err);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ZentraRequestTest, BeforeInitTheAppDataGoOutAsNullAndTheCallbackStillComes) {
    ASSERT_TRUE(started);
    ApiOutcome out;
    ZentraCenter::RequestAPI("Order.GetList", ZentraCenter::CommonFields(), out.Callback());
    ASSERT_TRUE(WaitReal([&] { return out.called; }));
    auto requests = server.Requests("order/getlist");
    ASSERT_EQ(requests.size(), 1u);
    // Unknown values keep their keys and go out as null, so the server sees the same four fields
    // before and after Init.
    EXPECT_EQ(requests[0].p, R"({"appId":null,"pkgType":null,"udid":null,"uid":null})");

    // CommonFields reads the config and CurUid at the moment it is called, so both must be set
    // before the next request is built.
    ZentraCenter::Init(config);
    ZentraCenter::CurUid = "u7";
    ZentraCenter::RequestAPI("Order.GetList", ZentraCenter::CommonFields(), out.Callback());
    // out.called is still true from the first request, so this wait has to watch the server's
    // count instead.
    ASSERT_TRUE(WaitReal([&] { return server.Requests("order/getlist").size() == 2; }));
    EXPECT_EQ(server.Requests("order/getlist")[1].p,
              R"({"appId":"app-1","pkgType":"desktop","udid":"dev-1","uid":"u7"})");
}

TEST_F(ZentraRequestTest, AThrowingCallbackIsLoggedAndTheGameGoesOn) {
    ASSERT_TRUE(started);
    bool ran = false;
    ZentraCenter::RequestAPI("Order.GetList", JObject(), [&](auto&, auto&, auto&) {
        // Set before the throw; otherwise the wait below could not tell that the callback had run.
        ran = true;
        throw std::runtime_error("caller bug");
    });
    ASSERT_TRUE(WaitReal([&] { return ran; }));
    EXPECT_GE(h.log().Count("caller bug"), 1);
    // A second request shows that the exception stopped neither the frame loop nor later
    // callbacks.
    ApiOutcome next;
    ZentraCenter::RequestAPI("Order.GetList", JObject(), next.Callback());
    EXPECT_TRUE(WaitReal([&] { return next.called; }));
}

TEST_F(ZentraRequestTest, FeedBackURLPercentEncodesEachValue) {
    ZentraCenter::BASE_URL = "https://gc.example";
    // Without a config the address carries just uid; with one, appId and udid come first. Values
    // are escaped one by one: in "a b&c=d" a bare "&" would start a new parameter, so the result
    // is a%20b%26c%3Dd, with the space as %20 and not "+".
    const struct {
        bool init;
        const char* uid;
        const char* udid;
        const char* url;
    } cases[] = {
        {false, "", "d", "https://gc.example/feedback?uid="},
        {false, "u1", "d", "https://gc.example/feedback?uid=u1"},
        {false, "a b&c=d", "d", "https://gc.example/feedback?uid=a%20b%26c%3Dd"},
        {true, "u1", "dev-1", "https://gc.example/feedback?appId=app-1&udid=dev-1&uid=u1"},
        {true, "", "x/y?z#", "https://gc.example/feedback?appId=app-1&udid=x%2Fy%3Fz%23&uid="},
    };
    for (const auto& c : cases) {
        // AppConfig is static, so a row without init would otherwise see the config of an earlier
        // row.
        ZentraCenter::AppConfig.reset();
        config->udid = c.udid;
        if (c.init) ZentraCenter::AppConfig = config;
        ZentraCenter::CurUid = c.uid;
        EXPECT_EQ(ZentraCenter::FeedBackURL(), c.url);
    }
}

TEST_F(ZentraRequestTest, RedPointIsTrueOnlyForATrueReply) {
    ASSERT_TRUE(started);
    ZentraCenter::Init(config);
    ZentraCenter::CurUid = "u9";
    // Just the JSON boolean true lights the point. The number 1 and the text "true" do not count,
    // and errors, failed transfers and a missing result all read as false.
    const struct {
        GameCentreFault fault;
        const char* text;
        bool red;
    } cases[] = {
        {GameCentreFault::Reply, "true", true}, {GameCentreFault::Reply, "false", false},
        {GameCentreFault::Reply, "1", false},   {GameCentreFault::Reply, "\"true\"", false},
        {GameCentreFault::Error, "no", false},  {GameCentreFault::NotJson, "", false},
        {GameCentreFault::Http500, "", false},  {GameCentreFault::Raw, "{}", false},
    };
    for (const auto& c : cases) {
        server.SetFault("feedback/redpoint", c.fault, c.text);
        int calls = 0;
        // Starts as the opposite of the expected value, so a callback that passes the wrong value,
        // or none, can't pass by luck.
        bool red = !c.red;
        ZentraCenter::CheckFeedbackRedPoint("ignored", [&](bool r) {
            ++calls;
            red = r;
        });
        ASSERT_TRUE(WaitReal([&] { return calls > 0; })) << c.text;
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(red, c.red) << c.text;
    }
    // The uid sent is CurUid, "u9"; the "ignored" argument given to the call appears nowhere in
    // the parameters.
    EXPECT_EQ(server.Requests("feedback/redpoint").back().p,
              R"({"appId":"app-1","udid":"dev-1","uid":"u9"})");
}

}  // namespace
}  // namespace clienttest
