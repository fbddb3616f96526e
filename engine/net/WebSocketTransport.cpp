/*
 * Runs one WebSocket connection with websocketpp on a thread of its own, in a plain and a TLS
 * form. Open installs the handlers and starts the thread; after that Send, Close and the
 * destructor post their work to the io service, so the connection is used from that thread. Every
 * ending goes through Closed, which reports just the first. The destructor asks for a close, waits
 * a bounded time and joins, so no event follows it.
 */
#include "engine/net/WebSocketTransport.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include <asio/ssl/host_name_verification.hpp>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace engine {

namespace {

// Tls must match Config: the handler for the TLS context exists only with a TLS config, and if
// constexpr leaves that branch uncompiled for the plain one.
template <class Config, bool Tls>
class Transport final : public WebSocketTransport {
    using Client = websocketpp::client<Config>;

public:
    Transport() {
        client_.clear_access_channels(websocketpp::log::alevel::all);
        client_.clear_error_channels(websocketpp::log::elevel::all);
        client_.init_asio();
        client_.set_open_handshake_timeout(kOpenTimeoutMs);
        client_.set_close_handshake_timeout(kCloseTimeoutMs);
    }

    ~Transport() override {
        if (!thread_.joinable()) return;
        // The error-code form of close keeps an already ended connection from throwing here. The
        // extra 500 ms in the wait lets the library's own close time-out act first, with stop as
        // the last resort.
        client_.get_io_service().post([this] {
            websocketpp::lib::error_code ec;
            client_.close(handle_, websocketpp::close::status::going_away, "", ec);
        });
        // The thread ends by itself once the connection is gone; a peer that does not answer is cut.
        if (finished_.wait_for(std::chrono::milliseconds(kCloseTimeoutMs + 500)) != std::future_status::ready)
            client_.stop();
        thread_.join();
    }

    bool Open(const std::string& url, WebSocketEvents events, std::string& error) override {
        events_ = std::move(events);
        websocketpp::lib::error_code ec;
        if constexpr (Tls) {
            std::string host;
            try {
                // An address that does not parse leaves host empty; get_connection below reports
                // it.
                host = websocketpp::uri(url).get_host();
            } catch (...) {
            }
            client_.set_tls_init_handler([host](websocketpp::connection_hdl) {
                namespace ssl = websocketpp::lib::asio::ssl;
                auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
                context->set_default_verify_paths();
                // Two checks work together: the certificate must chain to one in the system's
                // store, and it must name this host. Without the callback, a certificate issued
                // for another host would pass.
                context->set_verify_mode(ssl::verify_peer);
                context->set_verify_callback(ssl::host_name_verification(host));
                return context;
            });
        }
        auto connection = client_.get_connection(url, ec);
        if (ec || !connection) {
            error = ec ? ec.message() : "invalid address";
            return false;
        }
        connection->set_open_handler([this](websocketpp::connection_hdl) {
            if (events_.opened) events_.opened();
        });
        connection->set_message_handler([this](websocketpp::connection_hdl, typename Client::message_ptr m) {
            if (events_.message) events_.message(m->get_payload());
        });
        connection->set_close_handler([this](websocketpp::connection_hdl h) {
            auto c = client_.get_con_from_hdl(h);
            int code = c->get_remote_close_code();
            std::string reason = c->get_remote_close_reason();
            // A connection that dropped without a closing handshake gives no code of its own.
            if (code == websocketpp::close::status::no_status || code == websocketpp::close::status::abnormal_close)
                Closed(websocketpp::close::status::abnormal_close, reason, c->get_ec() ? c->get_ec().message() : "");
            else
                Closed(code, reason, "");
        });
        connection->set_fail_handler([this](websocketpp::connection_hdl h) {
            auto c = client_.get_con_from_hdl(h);
            std::string why = c->get_ec() ? c->get_ec().message() : "connection failed";
            Closed(websocketpp::close::status::abnormal_close, "", why);
        });
        // Stored before the thread starts, because the posted work reads it there.
        handle_ = connection->get_handle();
        // Only queues the attempt: no handler is called until the thread enters run.
        client_.connect(connection);
        thread_ = std::thread([this] {
            try {
                client_.run();
            } catch (const std::exception& e) {
                Closed(websocketpp::close::status::abnormal_close, "", e.what());
            }
            // Covers a run that ends without a close or fail handler, as after stop; following a
            // reported close it does nothing.
            Closed(websocketpp::close::status::abnormal_close, "", "connection ended");
            done_.set_value();
        });
        return true;
    }

    void Send(std::string text) override {
        // The closure owns its text, as the caller may have returned by the time it runs. A send
        // on an ended connection sets ec and the text is dropped.
        client_.get_io_service().post([this, text = std::move(text)] {
            websocketpp::lib::error_code ec;
            client_.send(handle_, text, websocketpp::frame::opcode::text, ec);
        });
    }

    void Close(int code, std::string reason) override {
        // Posted work runs in order on the one thread, so messages sent earlier are handed to the
        // library before the close.
        client_.get_io_service().post([this, code, reason = std::move(reason)] {
            websocketpp::lib::error_code ec;
            client_.close(handle_, static_cast<websocketpp::close::status::value>(code), reason, ec);
        });
    }

private:
    void Closed(int code, const std::string& reason, const std::string& error) {
        // exchange returns the old value, so one call gets past: after a close with code 1000, the
        // thread's final "connection ended" finds true and returns.
        if (closedReported_.exchange(true)) return;
        if (events_.closed) events_.closed(code, reason, error);
    }

    Client client_;
    websocketpp::connection_hdl handle_;
    // Written before the thread starts and read by its handlers afterwards, so it needs no lock.
    WebSocketEvents events_;
    std::atomic<bool> closedReported_{false};
    std::promise<void> done_;
    // Must stay below done_: members are initialised in declaration order, and this one takes its
    // future from that promise.
    std::future<void> finished_ = done_.get_future();
    std::thread thread_;
};

}  // namespace

std::unique_ptr<WebSocketTransport> WebSocketTransport::Create(bool tls) {
    if (tls) return std::make_unique<Transport<websocketpp::config::asio_tls_client, true>>();
    return std::make_unique<Transport<websocketpp::config::asio_client, false>>();
}

}  // namespace engine
