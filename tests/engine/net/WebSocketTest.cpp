// WebSocket client against the scripted peer: exchange, closes from either side, failed connects, and
// events raised on the main thread only.

#include <gtest/gtest.h>

#include <thread>

#include "engine/net/WebSocket.h"
#include "engine/testing/Harness.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/ScriptedWebSocketPeer.h"

using engine::WebSocket;

namespace {

/// Everything a socket raised, in order, with the thread each came on.
struct Journal {
    // Names only, such as "open" or "error". Message texts are kept apart in messages, so a test
    // can compare the order of events without their content.
    std::vector<std::string> events;
    std::vector<std::string> messages;
    int closeCode = 0;
    std::string closeReason;
    // Once set it stays set, so a single event raised on another thread still shows at the end of
    // the test.
    bool offMainThread = false;

    // Call this on the main thread and before Connect. The calling thread's id is what later
    // events are compared with, and events raised earlier would be missed. The handlers keep a
    // pointer to this journal, so it must stay in place and alive while the socket's events are
    // being run.
    void Attach(WebSocket& s) {
        auto main = std::this_thread::get_id();
        // Each handler stores its own copy of this lambda, so the thread id is captured by value.
        // A reference to the local would dangle once Attach returns.
        auto note = [this, main](const std::string& e) {
            if (std::this_thread::get_id() != main) offMainThread = true;
            events.push_back(e);
        };
        s.onOpen.Add([note] { note("open"); });
        s.onMessage.Add([this, note](const std::string& m) {
            note("message");
            messages.push_back(m);
        });
        s.onError.Add([note](const std::string&) { note("error"); });
        s.onClose.Add([this, note](int code, const std::string& reason) {
            note("close");
            closeCode = code;
            closeReason = reason;
        });
    }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        peer.SetGreeting({"hello"});
        // "ping" gives two replies, so one message sent can be seen to bring several back in
        // order. Other texts come back with a prefix, which tells an echo from the original.
        peer.SetScript([](const std::string& m) -> std::vector<std::string> {
            if (m == "ping") return {"pong", "pong again"};
            return {"echo:" + m};
        });
        ASSERT_TRUE(peer.Start());
    }

    // The limit counts real seconds. Callers wrap this in ASSERT_TRUE, so a timeout ends the test
    // before later checks look at a half-finished exchange.
    bool RunUntil(const std::function<bool()>& p, double seconds = 10) {
        return testsupport::RunUntilReal(harness, p, seconds);
    }

    engine::testing::Harness harness;
    // Declared after the harness, so it is destroyed first.
    testsupport::ScriptedWebSocketPeer peer;
};

TEST_F(WebSocketTest, ExchangesTextWithThePeerAndClosesCleanly) {
    auto socket = WebSocket::Create(peer.Url("/rpc"));
    Journal j;
    j.Attach(*socket);
    // A send before Connect is refused rather than queued. The exact list in peer.Received() below
    // would show the text if it had been kept for later.
    EXPECT_FALSE(socket->Send("too early"));
    socket->Connect();
    // Checked before the harness has run again: Connect just starts the attempt, and its outcome
    // arrives later as events.
    EXPECT_EQ(socket->state(), WebSocket::State::Connecting);
    ASSERT_TRUE(RunUntil([&] { return j.messages.size() == 1; }));
    EXPECT_TRUE(socket->isOpen());
    EXPECT_EQ(j.messages, std::vector<std::string>{"hello"});

    EXPECT_TRUE(socket->Send("ping"));
    EXPECT_TRUE(socket->Send("{\"type\": 1, \"id\": 7}"));
    // One greeting, two replies to "ping" and one echo make four.
    ASSERT_TRUE(RunUntil([&] { return j.messages.size() == 4; }));
    EXPECT_EQ(j.messages,
              (std::vector<std::string>{"hello", "pong", "pong again", "echo:{\"type\": 1, \"id\": 7}"}));
    EXPECT_EQ(peer.Received(), (std::vector<std::string>{"ping", "{\"type\": 1, \"id\": 7}"}));

    socket->Close(1000, "bye");
    ASSERT_TRUE(RunUntil([&] { return j.Count("close") == 1; }));
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
    EXPECT_EQ(j.closeCode, 1000);
    EXPECT_EQ(j.Count("open"), 1);
    EXPECT_EQ(j.Count("error"), 0);
    EXPECT_FALSE(j.offMainThread);
    EXPECT_EQ(j.events.front(), "open");
    EXPECT_EQ(j.events.back(), "close");
    EXPECT_FALSE(socket->Send("after close"));
    // The peer notices the end of the connection on its own side, possibly later than the socket's
    // close event, so this needs its own wait.
    ASSERT_TRUE(RunUntil([&] { return peer.ConnectionsClosed() == 1; }));
}

TEST_F(WebSocketTest, APeerCloseIsReportedWithItsCodeAndReason) {
    auto socket = WebSocket::Create(peer.Url());
    Journal j;
    j.Attach(*socket);
    socket->Connect();
    ASSERT_TRUE(RunUntil([&] { return socket->isOpen(); }));
    // Codes from 4000 to 4999 are left to applications by the WebSocket protocol, so 4001 must
    // come through unchanged.
    peer.CloseAll(4001, "kicked");
    ASSERT_TRUE(RunUntil([&] { return j.Count("close") == 1; }));
    EXPECT_EQ(j.closeCode, 4001);
    EXPECT_EQ(j.closeReason, "kicked");
    EXPECT_EQ(j.Count("error"), 0);

    // And it can connect again.
    socket->Connect();
    // The journal still holds the first round, so the second open brings the count to 2.
    ASSERT_TRUE(RunUntil([&] { return j.Count("open") == 2; }));
    EXPECT_EQ(peer.ConnectionsOpened(), 2);
}

TEST_F(WebSocketTest, AFailedConnectReportsErrorAndClosed) {
    testsupport::ScriptedWebSocketPeer gone;
    // Starting and stopping a peer yields a port that was usable a moment ago and now has no
    // listener, which gives the "refused" case.
    ASSERT_TRUE(gone.Start());
    int port = gone.port();
    gone.Stop();
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"refused", "ws://127.0.0.1:" + std::to_string(port) + "/"},
        {"not a websocket scheme", "http://127.0.0.1:" + std::to_string(peer.port()) + "/"},
        {"no host", "ws://"},
        {"tls to a plain peer", "wss://127.0.0.1:" + std::to_string(peer.port()) + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto socket = WebSocket::Create(c.url);
        Journal j;
        j.Attach(*socket);
        socket->Connect();
        ASSERT_TRUE(RunUntil([&] { return j.Count("close") == 1; }, 12));
        // The whole list is compared, so an "open" before the failure, or a close ahead of the
        // error, fails the test.
        EXPECT_EQ(j.events, (std::vector<std::string>{"error", "close"}));
        // 1006 is the code reserved for a connection that ended without a close frame. It is
        // reported locally and not sent by a peer.
        EXPECT_EQ(j.closeCode, 1006);
        EXPECT_EQ(socket->state(), WebSocket::State::Closed);
        EXPECT_FALSE(j.offMainThread);
        // Runs on a little longer, so that a late second close would be counted.
        testsupport::RunForReal(harness, 0.1);
        EXPECT_EQ(j.Count("close"), 1) << "closed is reported once";
    }
}

TEST_F(WebSocketTest, DroppingAnOpenSocketClosesIt) {
    {
        auto socket = WebSocket::Create(peer.Url());
        socket->Connect();
        ASSERT_TRUE(RunUntil([&] { return socket->isOpen(); }));
    }
    // The block above let go of the socket without calling Close, so the peer sees the connection
    // end only if destruction closes it.
    ASSERT_TRUE(RunUntil([&] { return peer.ConnectionsClosed() == 1; }));
}

TEST(WebSocketWorldTest, EventsAfterTheWorldHasGoneAreDropped) {
    testsupport::ScriptedWebSocketPeer peer;
    ASSERT_TRUE(peer.Start());
    // Declared outside the block so that the socket outlives the first harness.
    std::shared_ptr<WebSocket> socket;
    int closes = 0;
    {
        engine::testing::Harness first;
        socket = WebSocket::Create(peer.Url());
        socket->onClose.Add([&](int, const std::string&) { ++closes; });
        socket->Connect();
        ASSERT_TRUE(testsupport::RunUntilReal(first, [&] { return socket->isOpen(); }));
    }
    peer.CloseAll(1000, "after the world");
    engine::testing::Harness second;
    // Half a second under a new harness gives a leftover event the chance to reach the old
    // handler, which would raise closes.
    testsupport::RunForReal(second, 0.5);
    EXPECT_EQ(closes, 0);
    // Releases the socket while the second harness still exists. Left to scope end, it would go
    // after that harness, as locals are destroyed in reverse order.
    socket.reset();
}

}  // namespace
