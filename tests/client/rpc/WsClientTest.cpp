// The WebSocket RPC client against a scripted RPC server, on the virtual clock: one awaited request at a
// time, time-outs, losses, the server's pings, requests, pushes and kills, pings, reconnects, addresses,
// enciphered and unreadable messages, and steps of an old connection.

#include <gtest/gtest.h>

#include "client/rpc/WsClient.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/client/rpc/RpcPeer.h"

using namespace Tessel::RPC;
using rpctest::JObject;
using rpctest::JToken;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Answer {
    std::string action;
    RPCResp resp;
    double at;
};

class WsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        client = WsClient::Create();
        client->URL = server.peer.Url("/rpc");
        client->OnConnected.Add([this] { ++connected; });
        client->OnClosed.Add([this] {
            ++closed;
            closedAt.push_back(Now());
        });
    }

    void TearDown() override {
        // The world's end closes the client: its events must not reach this fixture any more.
        client->OnConnected.Clear();
        client->OnClosed.Clear();
        tornDown = true;
    }

    double Now() { return harness.world().clocks().realTime(); }

    bool Open() {
        int before = connected;
        client->Connect();
        return harness.RunUntil([&] { return connected > before; }, 5);
    }

    OnRPCResp Keep(const std::string& action) {
        return [this, action](const RPCResp& r) {
            if (!tornDown) answers.push_back({action, r, Now()});
        };
    }
    void Req(const std::string& action, const JObject& param = JObject(nullptr)) {
        client->Req(action, param, Keep(action));
    }
    bool RunUntilAnswers(size_t n, double seconds = 5) {
        return harness.RunUntil([&] { return answers.size() >= n; }, seconds);
    }
    /// The peer's transcript lines that mention `needle`.
    std::vector<std::string> Lines(const std::string& needle) {
        std::vector<std::string> out;
        for (auto& l : server.Transcript())
            if (l.find(needle) != std::string::npos) out.push_back(l);
        return out;
    }
    static JObject Sending(const JObject& envelope) { return JObject{{"send", envelope}}; }

    rpctest::RpcPeer server;
    engine::testing::Harness harness;
    WsClient* client = nullptr;
    std::vector<Answer> answers;
    int connected = 0, closed = 0;
    std::vector<double> closedAt;
    bool tornDown = false;
};

// ---- one awaited request at a time
// ---------------------------------------------------------------------------

TEST_F(WsClientTest, TheNextRequestWaitsForTheAnswerAndAPushBetweenGoesRightAfterIt) {
    ASSERT_TRUE(Open());
    Req("Late.first", JObject{{"n", 1}});
    client->Push("Echo.note", JObject{{"n", 2}});
    Req("Echo.second", JObject{{"n", 3}});
    ASSERT_TRUE(RunUntilAnswers(2));
    EXPECT_EQ(answers[0].action, "Late.first");
    EXPECT_EQ(answers[0].resp.Ret.ToString(), R"({"n":1})");
    EXPECT_EQ(answers[1].action, "Echo.second");
    EXPECT_NEAR(answers[1].at - answers[0].at, kFrame, 1e-9)
        << "the second goes out in the frame of the first answer";
    // The server saw the push and the second request only after it had answered the first.
    EXPECT_EQ(server.Transcript(), (std::vector<std::string>{
                                       R"(in:{"T":"Req","ID":1,"A":"Late.first","P":{"n":1}})",
                                       R"(out:{"T":"Resp","ID":1,"P":{"n":1}})",
                                       R"(in:{"T":"Push","ID":2,"A":"Echo.note","P":{"n":2}})",
                                       R"(in:{"T":"Req","ID":3,"A":"Echo.second","P":{"n":3}})",
                                       R"(out:{"T":"Resp","ID":3,"P":{"n":3}})",
                                   }));
}

TEST_F(WsClientTest, ARequestWithoutAnswerTimesOutAfterThirtySecondsAndTheNextOneGoesThen) {
    ASSERT_TRUE(Open());
    double sent = Now();
    size_t seenAtTimeOut = 99;
    client->Req("Never.first", JObject(nullptr), [&](const RPCResp& r) {
        // The queued request goes out only after this callback.
        seenAtTimeOut = Lines("Echo.second").size();
        answers.push_back({"Never.first", r, Now()});
    });
    Req("Echo.second");
    ASSERT_TRUE(RunUntilAnswers(1, 40));
    EXPECT_EQ(answers[0].resp.Error, std::optional<std::string>("请求超时"));
    EXPECT_TRUE(answers[0].resp.IsNetErr);
    EXPECT_FALSE(answers[0].resp.HasRet());
    EXPECT_GE(answers[0].at - sent, 30 - 1e-9);
    EXPECT_LT(answers[0].at - sent, 30 + kFrame) << "it fails at the first frame 30 s after it was sent";
    EXPECT_EQ(seenAtTimeOut, 0u) << "the queued request waits for the time-out";
    ASSERT_TRUE(RunUntilAnswers(2));
    EXPECT_TRUE(answers[1].resp.Success());
    EXPECT_NEAR(answers[1].at - answers[0].at, kFrame, 1e-9);
}

TEST_F(WsClientTest, ReqNowGoesAheadOfTheQueueAndHoldsItBack) {
    ASSERT_TRUE(Open());
    Req("Late.queued");
    client->ReqNow("Echo.now", JObject(nullptr), Keep("Echo.now"));
    Req("Echo.after");
    ASSERT_TRUE(RunUntilAnswers(3));
    std::vector<std::string> order;
    for (auto& a : answers) order.push_back(a.action);
    EXPECT_EQ(order, (std::vector<std::string>{"Echo.now", "Late.queued", "Echo.after"}));
    auto in = Lines("in:");
    ASSERT_EQ(in.size(), 3u);
    EXPECT_NE(in[2].find("Echo.after"), std::string::npos)
        << "the queue waits while the sent-now request is out";
}

// ---- no connection and lost connections
// ---------------------------------------------------------------------------

TEST_F(WsClientTest, ARequestWhileDisconnectedFailsAtOnceAndStartsOneConnection) {
    Req("Echo.first");
    ASSERT_EQ(answers.size(), 1u) << "it fails inside Req";
    EXPECT_EQ(answers[0].resp.Error, std::optional<std::string>("与服务器的连接已断开"));
    EXPECT_TRUE(answers[0].resp.IsNetErr);
    EXPECT_EQ(client->ConnectTries(), 1);
    Req("Echo.whileOpening");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].resp.Error, std::optional<std::string>("与服务器的连接已断开"));
    EXPECT_EQ(client->ConnectTries(), 1) << "no second attempt while the first is opening";
    ASSERT_TRUE(harness.RunUntil([&] { return connected == 1; }, 5));
    EXPECT_EQ(client->ConnectTries(), 0);
    harness.RunFor(1);
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(WsClientTest, ALostConnectionFailsTheAwaitedRequestThenEachQueuedOne) {
    ASSERT_TRUE(Open());
    Req("Drop.awaited");
    Req("Echo.queued1");
    Req("Echo.queued2");
    ASSERT_TRUE(RunUntilAnswers(3));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(answers[i].resp.Error, std::optional<std::string>("与服务器的连接已断开")) << i;
        EXPECT_TRUE(answers[i].resp.IsNetErr) << i;
        EXPECT_EQ(answers[i].at, answers[0].at) << "all in the frame of the loss";
    }
    EXPECT_EQ(answers[0].action, "Drop.awaited");
    EXPECT_EQ(answers[1].action, "Echo.queued1");
    EXPECT_EQ(answers[2].action, "Echo.queued2");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(client->ConnectTries(), 1) << "the first queued one to fail started a new attempt";
    ASSERT_TRUE(harness.RunUntil([&] { return connected == 2; }, 5));
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(WsClientTest, ReconnectsASecondApartThirtyTimesThenEveryThirtySeconds) {
    client->AutoReconnect = true;
    ASSERT_TRUE(Open());
    Req("Drop.now");
    ASSERT_TRUE(RunUntilAnswers(1));
    ASSERT_EQ(closed, 1);
    // Nothing listens any more: every attempt is refused.
    std::string url = *client->URL;
    server.peer.Stop();
    ASSERT_TRUE(harness.RunUntil([&] { return closed == 1 + 32; }, 200));
    EXPECT_EQ(client->ConnectTries(), 32);
    for (size_t i = 1; i < closedAt.size(); ++i) {
        double gap = closedAt[i] - closedAt[i - 1];
        double expected = i <= 30 ? 1 : 30;  // the gap before attempt i
        EXPECT_GE(gap, expected) << "attempt " << i;
        EXPECT_LE(gap, expected + 2 * kFrame + 1e-9) << "attempt " << i;
    }
    // A server back on another port: the next attempt opens and the count starts again.
    rpctest::RpcPeer again;
    ASSERT_TRUE(again.Start());
    client->URL = again.peer.Url("/rpc");
    ASSERT_TRUE(harness.RunUntil([&] { return connected == 2; }, 31));
    EXPECT_EQ(client->ConnectTries(), 0);
    client->Close();
    (void)url;
}

TEST_F(WsClientTest, SilenceForThirtySecondsClosesWithoutReconnecting) {
    client->AutoReconnect = true;
    ASSERT_TRUE(Open());
    Req("Echo.once");
    ASSERT_TRUE(RunUntilAnswers(1));
    double heard = answers[0].at;
    ASSERT_TRUE(harness.RunUntil([&] { return closed == 1; }, 40));
    EXPECT_GE(closedAt[0] - heard, 30 - 1e-9);
    EXPECT_LT(closedAt[0] - heard, 30 + kFrame);
    EXPECT_TRUE(harness.log().Contains("[WS] 心跳超时，连接断开", engine::LogLevel::Error));
    harness.RunFor(5);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(server.peer.ConnectionsOpened(), 1) << "no automatic reconnect after a heartbeat time-out";
}

TEST_F(WsClientTest, AKillClosesAsALossAndReconnects) {
    client->AutoReconnect = true;
    client->WriteLog = true;
    std::vector<std::optional<std::string>> reasons;
    client->OnServerKill.Add([&](const std::optional<std::string>& r) { reasons.push_back(r); });
    ASSERT_TRUE(Open());
    Req("Send.kill", Sending(JObject{{"T", "Kill"}, {"R", "maintenance"}}));
    ASSERT_TRUE(RunUntilAnswers(1));
    EXPECT_EQ(reasons, (std::vector<std::optional<std::string>>{"maintenance"}));
    EXPECT_EQ(answers[0].resp.Error, std::optional<std::string>("与服务器的连接已断开"));
    EXPECT_TRUE(harness.log().Contains("服务器要求断开连接：maintenance"));
    ASSERT_TRUE(harness.RunUntil([&] { return connected == 2; }, 3));
    EXPECT_EQ(closed, 1);
}

// ---- the server's messages
// --------------------------------------------------------------------------------------

TEST_F(WsClientTest, TheServersPingsRequestsAndPushesAreAnswered) {
    std::vector<std::string> pushes;
    client->Router.Register("Client.Hello", [](const RPCReq& r) {
        r.RetSuccess(JObject{{"hi", r.Param["name"]}});
    });
    client->Router.Register("Client.Note", [&](const RPCReq& r) {
        pushes.push_back(r.Param.ToString());
        r.RetSuccess(JToken(1));  // a push is never answered
    });
    ASSERT_TRUE(Open());
    const JObject sends[] = {
        JObject{{"T", "Ping"}, {"P", int64_t{987654321012}}},
        JObject{{"T", "Req"}, {"ID", 77}, {"A", "Client.Hello"}, {"P", JObject{{"name", "ada"}}}},
        JObject{{"T", "Req"}, {"ID", 78}, {"A", "Client.Missing"}},
        JObject{{"T", "Push"}, {"ID", 79}, {"A", "Client.Note"}, {"P", JObject{{"k", 2}}}},
        JObject{{"T", "Push"}, {"ID", 80}, {"A", "Client.Missing"}},
        JObject{{"T", "Other"}},
    };
    for (const JObject& s : sends) Req("Send.one", Sending(s));
    Req("Echo.sync");
    ASSERT_TRUE(RunUntilAnswers(7));
    std::vector<std::string> fromClient;
    for (const JObject& m : server.Received())
        if (m["T"].OptString() != "Req") fromClient.push_back(m.ToString());
    EXPECT_EQ(fromClient, (std::vector<std::string>{
                              R"({"T":"Pong","P":987654321012})",
                              R"({"T":"Resp","ID":77,"P":{"hi":"ada"}})",
                              JObject{{"T", "Resp"}, {"ID", 78}, {"E", "RPC请求不支持"}}.ToString(),
                          }));
    EXPECT_EQ(pushes, std::vector<std::string>{R"({"k":2})"});
}

TEST_F(WsClientTest, AutoPingMeasuresTheRoundTrip) {
    client->AutoPing = true;
    ASSERT_TRUE(Open());
    harness.RunFor(3.5);
    size_t pings = 0;
    for (const JObject& m : server.Received()) pings += m["T"].OptString() == "Ping";
    EXPECT_GE(pings, 3u);
    EXPECT_LE(pings, 4u);
    // The pong lands in the frame after its ping: one frame step in whole milliseconds.
    EXPECT_GE(client->Ping, 16);
    EXPECT_LE(client->Ping, 17);
}

TEST_F(WsClientTest, UnreadableMessagesAndStrayAnswersAreLoggedAndDropped) {
    ASSERT_TRUE(Open());
    const char* unreadable[] = {"not json",
                                "[1,2]",
                                R"({"P":1})",
                                R"({"T":5})",
                                R"({"T":"Resp"})",
                                R"({"T":"Req","A":"x.y"})",
                                R"({"T":"Push","ID":1})",
                                R"({"T":"Pong","P":"x"})",
                                R"({"T":"Ping"})"};
    for (const char* text : unreadable) Req("Raw.one", JObject{{"text", text}});
    ASSERT_TRUE(RunUntilAnswers(std::size(unreadable)));
    for (const char* text : unreadable)
        EXPECT_TRUE(
            harness.log().Contains(std::string("[WS] 收到数据格式异常：") + text, engine::LogLevel::Error))
            << text;
    for (auto& a : answers) EXPECT_TRUE(a.resp.Success());

    Req("Stray.one");
    int id = static_cast<int>(std::size(unreadable)) + 1;
    ASSERT_TRUE(harness.RunUntil(
        [&] {
            return harness.log().Contains("收到未知请求ID " + std::to_string(id + 1000) + " 的回复",
                                          engine::LogLevel::Error);
        },
        5));
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(WsClientTest, ExceptionsOfHandlersAndCallbacksAreLoggedAndTheClientGoesOn) {
    client->Router.Register("Client.Throw", [](const RPCReq&) { throw std::runtime_error("handler broke"); });
    ASSERT_TRUE(Open());
    client->Req("Echo.first", JObject(nullptr),
                [](const RPCResp&) { throw std::runtime_error("callback broke"); });
    Req("Send.req", Sending(JObject{{"T", "Req"}, {"ID", 5}, {"A", "Client.Throw"}}));
    ASSERT_TRUE(RunUntilAnswers(1));
    EXPECT_TRUE(harness.log().Contains("RPC回调发生异常", engine::LogLevel::Error));
    EXPECT_TRUE(harness.log().Contains("RPC处理发生异常", engine::LogLevel::Error));
    EXPECT_TRUE(harness.log().Contains("handler broke", engine::LogLevel::Error));
    Req("Echo.sync");
    ASSERT_TRUE(RunUntilAnswers(2));
    for (const JObject& m : server.Received())
        EXPECT_NE(m["T"].OptString(), "Resp") << "a failed handler answers nothing";
}

// ---- addresses and ciphers
// ----------------------------------------------------------------------------------------

TEST_F(WsClientTest, OnlyWellFormedWsAddressesConnect) {
    std::string port = std::to_string(server.peer.port());
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"WS://127.0.0.1:" + port + "/rpc", true},
        {"ws://127.0.0.1:" + port, true},
        {"", false},
        {"wss://127.0.0.1:" + port + "/rpc", false},
        {"http://127.0.0.1:" + port + "/rpc", false},
        {"ws://", false},
        {"ws://:" + port + "/", false},
        {"ws://127.0.0.1:" + port + "/a b", false},
        {"ws://127.0.0.1:99999/", false},
        {"127.0.0.1:" + port, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        harness.log().Clear();
        client->URL = c.url;
        client->SetEnabled(true);
        int before = connected;
        client->Connect();
        if (c.opens) {
            EXPECT_TRUE(harness.RunUntil([&] { return connected > before; }, 5));
            client->Close();
        } else {
            EXPECT_TRUE(harness.log().Contains("[WS] URL错误:" + c.url, engine::LogLevel::Error));
            EXPECT_FALSE(client->enabled()) << "a bad address disables the client";
            EXPECT_FALSE(client->IsConnected());
        }
    }
}

TEST(WsClientCipherTest, EveryMessageIsEncipheredBothWays) {
    rpctest::RpcPeer server;
    server.SpeakAES("rpc-test-key-16b", "rpc-test-iv-16by");
    ASSERT_TRUE(server.Start());
    engine::testing::Harness harness;
    WsClient* client = WsClient::Create();
    client->URL = server.peer.Url("/rpc");
    client->EncryptKey = "rpc-test-key-16b";
    client->EncryptIV = "rpc-test-iv-16by";
    client->Router.Register("Client.Hello", [](const RPCReq& r) { r.RetSuccess(JToken("hello")); });
    client->Connect();
    ASSERT_TRUE(harness.RunUntil([&] { return client->IsConnected(); }, 5));
    std::vector<RPCResp> got;
    client->Req("Echo.secret", JObject{{"n", 42}}, [&](const RPCResp& r) { got.push_back(r); });
    client->Req("Send.req", JObject{{"send", JObject{{"T", "Req"}, {"ID", 9}, {"A", "Client.Hello"}}}},
                [&](const RPCResp& r) { got.push_back(r); });
    client->Req("Raw.plain", JObject{{"text", R"({"T":"Ping","P":1})"}},
                [&](const RPCResp& r) { got.push_back(r); });
    ASSERT_TRUE(harness.RunUntil([&] { return got.size() == 3; }, 5));
    EXPECT_EQ(got[0].Ret.ToString(), R"({"n":42})");
    for (const std::string& raw : server.peer.Received()) {
        EXPECT_EQ(JObject::OptParse(raw, JObject(nullptr)), nullptr) << "sent in clear: " << raw;
        EXPECT_EQ(raw.find("Echo"), std::string::npos);
    }
    bool answered = false;
    for (const JObject& m : server.Received())
        answered = answered || m.ToString() == R"({"T":"Resp","ID":9,"P":"hello"})";
    EXPECT_TRUE(answered);
    EXPECT_TRUE(
        harness.log().Contains("[WS] 收到数据格式异常：{\"T\":\"Ping\",\"P\":1}", engine::LogLevel::Error))
        << "a message in clear is unreadable to a client that enciphers";
}

// ---- steps of an old connection
// --------------------------------------------------------------------------------

/// Runs before the client in each frame (made first) and, when asked, closes the client and connects it
/// again, as a user of the client might in its own Update.
struct Reconnector : engine::Behaviour {
    engine::Ref<WsClient> client;
    bool armed = false;
    void Update() override {
        if (!armed || !client) return;
        armed = false;
        client->Close();
        client->Connect();
    }
};

TEST(WsClientMendTest, AStepQueuedByAnOldConnectionIsDropped) {
    rpctest::RpcPeer server;
    ASSERT_TRUE(server.Start());
    engine::testing::Harness harness;
    auto* reconnector = engine::GameObject::Create("Reconnector")->AddComponent<Reconnector>();
    WsClient* client = WsClient::Create();
    reconnector->client = engine::Ref<WsClient>(client);
    client->URL = server.peer.Url("/rpc");
    int closed = 0, connected = 0;
    client->OnClosed.Add([&] { ++closed; });
    client->OnConnected.Add([&] { ++connected; });
    client->Connect();
    ASSERT_TRUE(harness.RunUntil([&] { return connected == 1; }, 5));

    // The drop lands in the next frame; before the client's step runs, its user connects anew.
    std::vector<RPCResp> got;
    client->Req("Drop.now", JObject(nullptr), [&](const RPCResp& r) { got.push_back(r); });
    reconnector->armed = true;
    harness.Step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(closed, 1) << "only the user's close; the old socket's closed step is dropped";
    ASSERT_TRUE(harness.RunUntil([&] { return connected == 2; }, 5));
    harness.RunFor(1);
    EXPECT_TRUE(client->IsConnected()) << "the new connection survives the old one's steps";
    EXPECT_EQ(closed, 1);
}

}  // namespace
