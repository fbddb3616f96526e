// The headless hold: a virtual-clock frame waits for the answers of the web requests and WebSocket steps it
// has outstanding, so an answer lands in the same frame on every run, and one that does not come in time
// goes on under the virtual clock and fails after its virtual seconds.

#include <gtest/gtest.h>

#include <future>

#include "engine/net/MainThreadGate.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebSocket.h"
#include "engine/testing/Harness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScriptedWebSocketPeer.h"

using engine::MainThreadGate;
using engine::WebRequest;
using engine::WebSocket;
using testsupport::HttpFault;
using testsupport::ScriptedReply;

namespace {

constexpr int kRuns = 3;

ScriptedReply Late(double seconds) {
    ScriptedReply r;
    r.body = "answer";
    r.fault = seconds > 0 ? HttpFault::Stall : HttpFault::None;
    r.stallSeconds = seconds;
    return r;
}

/// A reply that leaves only when the test releases it; released at the latest when the gate goes, so the
/// server can stop.
struct HeldReply {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool done = false;
    void Release() {
        if (!std::exchange(done, true)) release.set_value();
    }
    ~HeldReply() { Release(); }
};

struct Landing {
    uint64_t frames = 0;  // frames from the one that sent to the one that got the answer
    double seconds = 0;   // virtual seconds between them
    std::string error;
};

/// Sends `r` in a fresh headless game and runs it until the answer lands.
Landing SendAndLand(const WebRequest::Ptr& r, double limitSeconds = 60) {
    engine::testing::Harness harness;
    harness.Step();
    Landing got;
    uint64_t sentFrame = harness.world().frameCount();
    double sentAt = harness.world().clocks().realTime();
    bool done = false;
    r->Send([&](WebRequest& w) {
        done = true;
        got.frames = harness.world().frameCount() - sentFrame;
        got.seconds = harness.world().clocks().realTime() - sentAt;
        got.error = w.error();
    });
    EXPECT_TRUE(harness.RunUntil([&] { return done; }, limitSeconds)) << r->url();
    return got;
}

class HeadlessHoldTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    testsupport::LoopbackHttpServer server;
    HeldReply held;  // after the server: released before it stops
};

TEST_F(HeadlessHoldTest, AReplyWithinTheHoldLandsInTheNextFrameOnEveryRun) {
    const double delays[] = {0, 0.05, 0.4};
    for (double delay : delays) {
        SCOPED_TRACE(delay);
        std::string path = "/late" + std::to_string(static_cast<int>(delay * 1000));
        server.Reply(path, Late(delay));
        for (int run = 0; run < kRuns; ++run) {
            Landing got = SendAndLand(WebRequest::Get(server.Url(path)));
            EXPECT_EQ(got.error, "");
            EXPECT_EQ(got.frames, 1u) << "run " << run;
        }
    }
}

TEST_F(HeadlessHoldTest, AStalledRequestFailsAfterItsVirtualSeconds) {
    server.Reply("/held", [released = held.released](const testsupport::RecordedRequest&) {
        released.wait();
        return Late(0);
    });
    struct Case {
        const char* name;
        double timeout, stall;
        const char* error;
        double after;
    };
    const Case cases[] = {
        {"overall time-out", 5, 30, WebRequest::kTimedOutError, 5},
        {"stall limit", 0, 3, WebRequest::kStalledError, 3},
    };
    const double frame = 1.0 / 60.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = WebRequest::Get(server.Url("/held"));
        r->SetTimeout(c.timeout);
        r->SetStallTimeout(c.stall);
        Landing got = SendAndLand(r);
        EXPECT_EQ(got.error.rfind(c.error, 0), 0u) << got.error;
        EXPECT_GE(got.seconds, c.after - 1e-9);
        EXPECT_LT(got.seconds, c.after + frame + 1e-9) << "it fails in the first frame past its limit";
    }
    held.Release();
}

TEST_F(HeadlessHoldTest, AnAbortedRequestHoldsNothing) {
    server.Reply("/held", [released = held.released](const testsupport::RecordedRequest&) {
        released.wait();
        return Late(0);
    });
    engine::testing::Harness harness;
    auto gate = MainThreadGate::Of(harness.world());
    auto r = WebRequest::Get(server.Url("/held"));
    r->Send();
    EXPECT_EQ(gate->PendingHolds(), 1u);
    r->Abort();
    EXPECT_EQ(gate->PendingHolds(), 0u);
    held.Release();
}

TEST(HeadlessHoldGateTest, ARealClockWorldNeverHolds) {
    engine::Clocks::Settings real;
    real.virtualTime = false;
    engine::World world(real);
    auto gate = MainThreadGate::Of(world);
    EXPECT_EQ(gate->BeginHold(), MainThreadGate::kNoHold);
    EXPECT_EQ(gate->PendingHolds(), 0u);
}

// ---- WebSocket steps
// -----------------------------------------------------------------------------------------

struct SocketLanding {
    uint64_t openAfter = 0;   // frames from Connect to opened
    uint64_t replyAfter = 0;  // frames from the send to its reply
    std::vector<std::string> messages;
};

SocketLanding ConnectAndAsk(const std::string& url, const std::string& question) {
    engine::testing::Harness harness;
    harness.Step();
    SocketLanding got;
    auto socket = WebSocket::Create(url);
    uint64_t at = harness.world().frameCount();
    bool open = false;
    socket->onOpen.Add([&] {
        open = true;
        got.openAfter = harness.world().frameCount() - at;
    });
    socket->onMessage.Add([&](const std::string& m) {
        got.messages.push_back(m);
        got.replyAfter = harness.world().frameCount() - at;
    });
    socket->Connect();
    EXPECT_TRUE(harness.RunUntil([&] { return open; }, 5));
    at = harness.world().frameCount();
    socket->Send(question, [](const std::string& m) { return m.rfind("answer:", 0) == 0; });
    EXPECT_TRUE(harness.RunUntil([&] { return got.messages.size() == 2; }, 5));
    return got;
}

TEST(HeadlessHoldSocketTest, AnAwaitedReplyLandsInTheNextFrameOnEveryRun) {
    testsupport::ScriptedWebSocketPeer peer;
    // A message before the awaited reply does not end the wait; both land together.
    peer.SetScript([](const std::string& m) -> std::vector<std::string> {
        return {"notice", "answer:" + m};
    });
    peer.SetReplyDelay(60);
    ASSERT_TRUE(peer.Start());
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        SocketLanding got = ConnectAndAsk(peer.Url("/"), "q");
        EXPECT_EQ(got.openAfter, 1u);
        EXPECT_EQ(got.replyAfter, 1u);
        EXPECT_EQ(got.messages, (std::vector<std::string>{"notice", "answer:q"}));
    }
}

TEST(HeadlessHoldSocketTest, AReplyThatNeverComesHoldsOnlyForItsShare) {
    testsupport::ScriptedWebSocketPeer peer;
    peer.SetScript([](const std::string&) { return std::vector<std::string>{}; });
    ASSERT_TRUE(peer.Start());
    engine::testing::Harness harness;
    auto gate = MainThreadGate::Of(harness.world());
    auto socket = WebSocket::Create(peer.Url("/"));
    socket->Connect();
    harness.Step();
    ASSERT_TRUE(socket->isOpen());
    socket->Send("silence", [](const std::string&) { return true; });
    EXPECT_EQ(gate->PendingHolds(), 1u);
    harness.Step();  // holds for its share, then goes on
    EXPECT_EQ(gate->PendingHolds(), 0u);
    socket->Close();
    harness.Step();
    EXPECT_EQ(socket->state(), WebSocket::State::Closed) << "a close is held for until closed";
}

}  // namespace
