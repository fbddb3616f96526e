#pragma once
// The socket side of WebSocket: a websocketpp connection on its own asio thread. Its events are called on
// that thread; WebSocket hands them to the main thread. Kept to C++17: websocketpp does not build as C++20,
// so its source is compiled as C++17 and includes nothing else of the engine.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WebSocketEvents {
    std::function<void()> opened;
    std::function<void(std::string text)> message;
    /// Once per connection: `error` is empty for a closing handshake, the failure otherwise.
    std::function<void(int code, std::string reason, std::string error)> closed;
};

class WebSocketTransport {
public:
    static constexpr int kOpenTimeoutMs = 10000;  // connect and opening handshake
    static constexpr int kCloseTimeoutMs = 2000;  // closing handshake

    /// A plain (ws) or TLS (wss, peer and host name verified) transport.
    static std::unique_ptr<WebSocketTransport> Create(bool tls);
    /// Closes the connection and joins its thread; waits at most a moment for the peer.
    virtual ~WebSocketTransport() = default;

    /// Starts connecting on a new thread; false with `error` when the address cannot be used.
    virtual bool Open(const std::string& url, WebSocketEvents events, std::string& error) = 0;
    /// Queues a text message; dropped when the connection is not open.
    virtual void Send(std::string text) = 0;
    virtual void Close(int code, std::string reason) = 0;
};

}  // namespace engine
