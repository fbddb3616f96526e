#pragma once
// A scripted WebSocket peer (server) for tests on a free port of 127.0.0.1: greets each new connection,
// answers each text message through a script (echo by default), records what it got, sends on its own when
// the test says, and can close or drop the connections from its side. Its own thread. Kept to C++17: its
// source is built as C++17 for websocketpp. (The RPC tests speak their envelopes through the script.)

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ScriptedWebSocketPeer {
public:
    /// The replies to one received text message, sent in order.
    using Script = std::function<std::vector<std::string>(const std::string& message)>;
    /// A reply that drops the connection (no closing handshake) instead of sending anything.
    static constexpr const char* kDrop = "\x01drop";

    ScriptedWebSocketPeer();
    ~ScriptedWebSocketPeer();
    ScriptedWebSocketPeer(const ScriptedWebSocketPeer&) = delete;
    ScriptedWebSocketPeer& operator=(const ScriptedWebSocketPeer&) = delete;

    /// Before Start.
    void SetGreeting(std::vector<std::string> messages);
    void SetScript(Script script);
    /// Replies leave this many milliseconds after the message that asked for them (a timer of the peer's
    /// thread; the test never sleeps for it).
    void SetReplyDelay(int milliseconds);
    /// The same, per received message (0: at once).
    void SetReplyDelay(std::function<int(const std::string& message)> delayFor);

    bool Start();
    void Stop();
    int port() const;
    /// "ws://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path = "/") const;

    /// Closes every open connection with `code` and `reason`.
    void CloseAll(int code, const std::string& reason);
    /// Cuts every open connection without a closing handshake, as a lost network does.
    void DropAll();
    /// Sends `text` on every open connection now.
    void SendToAll(const std::string& text);

    std::vector<std::string> Received() const;
    /// What went in and out, in the peer's order: "in:" + received text, "out:" + sent text.
    std::vector<std::string> Transcript() const;
    int ConnectionsOpened() const;
    int ConnectionsClosed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
