#pragma once
// WebSocket client: open by address (ws or wss), send and receive text, opened and closed events, close.
// The connection lives on its own thread; every event is queued to the main thread of the World current at
// Connect and raised there, in order. A failed connect reports an error and then closed, like a dropped
// connection. Use from the main thread; destroying the socket closes it and joins its thread.

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class MainThreadGate;
class WebSocketTransport;

class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    enum class State { Idle, Connecting, Open, Closing, Closed };

    static std::shared_ptr<WebSocket> Create(const std::string& url);
    explicit WebSocket(std::string url);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Starts connecting (again, after a close). Only ws:// and wss:// addresses are taken.
    void Connect();
    /// Queues a text message; false when the socket is not open.
    bool Send(const std::string& text);
    /// Starts the closing handshake; closed follows.
    void Close(int code = 1000, const std::string& reason = "");

    const std::string& url() const { return url_; }
    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }

    Event<> onOpen;
    Event<const std::string&> onMessage;
    /// Raised before onClose when the connection failed or dropped.
    Event<const std::string&> onError;
    /// Once per Connect: the close code (1006 for a failure) and the peer's reason.
    Event<int, const std::string&> onClose;

private:
    void Raise(uint64_t generation, const char* what, const std::function<void(WebSocket&)>& fn);

    std::string url_;
    State state_ = State::Idle;
    uint64_t generation_ = 0;
    std::shared_ptr<MainThreadGate> gate_;
    std::unique_ptr<WebSocketTransport> transport_;
};

}  // namespace engine
