/*
 * Runs a websocketpp server on a thread of its own and keeps a log of the traffic for the test to
 * read. Connection handlers run on that thread: they record a message, ask the script for replies,
 * then send them at once or from a timer. The logs, counters and set of open connections are
 * shared with the test's thread under one mutex. Sends, closes and drops asked for by the test are
 * posted to the server's thread. Greeting, script and delay are read there without the mutex, so
 * set them before Start.
 */
#include "tests/support/ScriptedWebSocketPeer.h"

#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace testsupport {

using Server = websocketpp::server<websocketpp::config::asio>;

// Held behind a pointer, so the websocketpp headers stay out of the class's own header.
struct ScriptedWebSocketPeer::Impl {
    Server server;
    std::thread thread;
    int port = 0;
    std::vector<std::string> greeting;
    Script script = [](const std::string& m) { return std::vector<std::string>{m}; };

    // Guards what follows up to `closed`, and `transcript`; the settings `greeting`, `script` and
    // `replyDelay` are outside it.
    mutable std::mutex mutex;
    std::vector<std::string> received;
    // A handle is a weak pointer with no order of its own. owner_less compares the owner, which
    // still works once the connection is gone, so a late erase finds its entry.
    std::set<websocketpp::connection_hdl, std::owner_less<websocketpp::connection_hdl>> open;
    int opened = 0, closed = 0;

    std::function<int(const std::string&)> replyDelay = [](const std::string&) { return 0; };
    std::vector<std::string> transcript;

    // Logs before sending, so a test that has seen the client react to a reply finds its "out:"
    // line already there. The lock is let go before the send.
    void Send(websocketpp::connection_hdl h, const std::string& text) {
        websocketpp::lib::error_code ec;
        if (text == kDrop) {
            Drop(h);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            transcript.push_back("out:" + text);
        }
        server.send(h, text, websocketpp::frame::opcode::text, ec);
    }

    void Drop(websocketpp::connection_hdl h) {
        websocketpp::lib::error_code ec;
        auto con = server.get_con_from_hdl(h, ec);
        // The handle may outlive its connection, for example when a delayed reply is due after the
        // client left.
        if (ec || !con) return;
        websocketpp::lib::asio::error_code aec;
        // Closing the raw socket under websocketpp skips the close frame, so the client sees a
        // broken connection and not a closing handshake.
        con->get_raw_socket().shutdown(websocketpp::lib::asio::ip::tcp::socket::shutdown_both, aec);
        con->get_raw_socket().close(aec);
    }

    // A copy, so callers can loop over it without the mutex while Closed, which takes the mutex,
    // changes the set.
    std::vector<websocketpp::connection_hdl> Open() {
        std::lock_guard<std::mutex> lock(mutex);
        return {open.begin(), open.end()};
    }

    void Closed(websocketpp::connection_hdl h) {
        std::lock_guard<std::mutex> lock(mutex);
        // The fail handler also reports connections whose handshake never finished. Those were not
        // inserted, erase returns 0, and they don't count as closed.
        if (open.erase(h)) ++closed;
    }
};

ScriptedWebSocketPeer::ScriptedWebSocketPeer() : impl_(std::make_unique<Impl>()) {
    Server& s = impl_->server;
    s.clear_access_channels(websocketpp::log::alevel::all);
    s.clear_error_channels(websocketpp::log::elevel::all);
    s.init_asio();
    s.set_reuse_addr(true);
    // A client that never finishes its handshake (TLS spoken to this plain peer) is dropped soon.
    s.set_open_handshake_timeout(1000);
    // The handlers keep a plain pointer: Stop, called by the destructor, joins the server's thread
    // before the Impl is freed.
    Impl* impl = impl_.get();
    s.set_open_handler([impl](websocketpp::connection_hdl h) {
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            impl->open.insert(h);
            ++impl->opened;
        }
        for (auto& m : impl->greeting) {
            websocketpp::lib::error_code ec;
            impl->server.send(h, m, websocketpp::frame::opcode::text, ec);
        }
    });
    s.set_message_handler([impl](websocketpp::connection_hdl h, Server::message_ptr msg) {
        std::string text = msg->get_payload();
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            impl->received.push_back(text);
            impl->transcript.push_back("in:" + text);
        }
        // Called without the mutex, so a script may itself call Received or Transcript without a
        // deadlock.
        std::vector<std::string> replies = impl->script(text);
        int delay = impl->replyDelay(text);
        if (delay <= 0) {
            for (auto& reply : replies) impl->Send(h, reply);
            return;
        }
        // The handler holds the timer's shared pointer, which keeps it alive until it fires;
        // destroying it earlier would cancel the wait. Replies can overtake each other: with 50 ms
        // for "a" and 0 for "b", the log may read in:a, in:b, out:b, out:a.
        auto timer = std::make_shared<websocketpp::lib::asio::steady_timer>(impl->server.get_io_service());
        timer->expires_after(std::chrono::milliseconds(delay));
        timer->async_wait([impl, h, timer, replies](const websocketpp::lib::asio::error_code& ec) {
            if (ec) return;
            for (auto& reply : replies) impl->Send(h, reply);
        });
    });
    s.set_close_handler([impl](websocketpp::connection_hdl h) { impl->Closed(h); });
    s.set_fail_handler([impl](websocketpp::connection_hdl h) { impl->Closed(h); });
}

ScriptedWebSocketPeer::~ScriptedWebSocketPeer() { Stop(); }

void ScriptedWebSocketPeer::SetGreeting(std::vector<std::string> messages) { impl_->greeting = std::move(messages); }
void ScriptedWebSocketPeer::SetScript(Script script) { impl_->script = std::move(script); }
void ScriptedWebSocketPeer::SetReplyDelay(int milliseconds) {
    impl_->replyDelay = [milliseconds](const std::string&) { return milliseconds; };
}
void ScriptedWebSocketPeer::SetReplyDelay(std::function<int(const std::string&)> delayFor) {
    impl_->replyDelay = std::move(delayFor);
}

std::vector<std::string> ScriptedWebSocketPeer::Transcript() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->transcript;
}

bool ScriptedWebSocketPeer::Start() {
    websocketpp::lib::error_code ec;
    auto address = websocketpp::lib::asio::ip::make_address("127.0.0.1");
    // Port 0 lets the system pick a free port, which is read back below for port() and Url().
    impl_->server.listen(websocketpp::lib::asio::ip::tcp::endpoint(address, 0), ec);
    if (ec) return false;
    websocketpp::lib::asio::error_code aec;
    impl_->port = impl_->server.get_local_endpoint(aec).port();
    if (aec) return false;
    // Must come before the thread starts: run() returns at once when it has no work pending.
    impl_->server.start_accept(ec);
    if (ec) return false;
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.run(); });
    return true;
}

void ScriptedWebSocketPeer::Stop() {
    // Nothing to do if Start never got as far as the thread or Stop has already run, so the
    // destructor may follow an explicit Stop.
    if (!impl_->thread.joinable()) return;
    Impl* impl = impl_.get();
    impl->server.get_io_service().post([impl] {
        websocketpp::lib::error_code ec;
        impl->server.stop_listening(ec);
        std::vector<websocketpp::connection_hdl> open;
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            open.assign(impl->open.begin(), impl->open.end());
        }
        for (auto& h : open) impl->server.close(h, websocketpp::close::status::going_away, "peer stopping", ec);
    });
    // The closing handshakes end on their own; a peer that does not answer is cut after a moment.
    for (int i = 0; i < 200; ++i) {
        if (impl->server.stopped()) break;
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            // The first pass always pauses, giving the posted task 10 ms even with no connection
            // open. The whole wait is at most about 200 x 10 ms = 2 s.
            if (impl->open.empty() && i > 0) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Makes run() return even with connections left; without it the join could wait forever.
    impl->server.stop();
    impl->thread.join();
}

int ScriptedWebSocketPeer::port() const { return impl_->port; }

std::string ScriptedWebSocketPeer::Url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void ScriptedWebSocketPeer::CloseAll(int code, const std::string& reason) {
    Impl* impl = impl_.get();
    // Captures copies, since the task may run after the caller's `reason` is gone. The call
    // returns before anything is closed; ConnectionsClosed shows the progress.
    impl->server.get_io_service().post([impl, code, reason] {
        std::vector<websocketpp::connection_hdl> open;
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            open.assign(impl->open.begin(), impl->open.end());
        }
        for (auto& h : open) {
            websocketpp::lib::error_code ec;
            impl->server.close(h, static_cast<websocketpp::close::status::value>(code), reason, ec);
        }
    });
}

std::vector<std::string> ScriptedWebSocketPeer::Received() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->received;
}

int ScriptedWebSocketPeer::ConnectionsOpened() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->opened;
}

int ScriptedWebSocketPeer::ConnectionsClosed() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->closed;
}

}  // namespace testsupport

namespace testsupport {

void ScriptedWebSocketPeer::DropAll() {
    Impl* impl = impl_.get();
    impl->server.get_io_service().post([impl] {
        for (auto& h : impl->Open()) impl->Drop(h);
    });
}

// Goes through Send, so the text is logged as "out:" and kDrop cuts the connections here too.
void ScriptedWebSocketPeer::SendToAll(const std::string& text) {
    Impl* impl = impl_.get();
    impl->server.get_io_service().post([impl, text] {
        for (auto& h : impl->Open()) impl->Send(h, text);
    });
}

}  // namespace testsupport
