#pragma once
// WebSocket client: open by address (ws or wss), send and receive text, opened and closed events, close.
// The connection lives on its own thread; every event is queued to the main thread of the World current at
// Connect and raised there, in order. A failed connect reports an error and then closed, like a dropped
// connection. Use from the main thread; destroying the socket closes it and joins its thread.
//
// On a virtual-clock World the frame holds (MainThreadGate) for the steps a caller waits on: a connect until
// opened or closed, a close until closed, and a message sent with a reply test until a received message
// passes it (or the connection ends).

#include <functional>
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
    /// Tells, on the socket's thread, whether a received text is the reply a sent message waits for.
    using ReplyTest = std::function<bool(const std::string& text)>;

    /// Queues a text message; false when the socket is not open. With `awaitsReply`, a headless frame holds
    /// until the first received message that passes it.
    bool Send(const std::string& text, ReplyTest awaitsReply = {});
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
    struct Holds;
    void Raise(uint64_t generation, const char* what, const std::function<void(WebSocket&)>& fn);
    /// Lets go of the holds of the current connection (it is being replaced or destroyed).
    void DropHolds();

    std::string url_;
    State state_ = State::Idle;
    uint64_t generation_ = 0;
    std::shared_ptr<MainThreadGate> gate_;
    std::unique_ptr<WebSocketTransport> transport_;
    std::shared_ptr<Holds> holds_;
};

}  // namespace engine
