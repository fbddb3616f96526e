#pragma once
// A scripted WebSocket peer (server) for tests on a free port of 127.0.0.1: greets each new connection,
// answers each text message through a script (echo by default), records what it got, and can close the
// connections from its side. Its own thread. Kept to C++17: its source is built as C++17 for websocketpp.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ScriptedWebSocketPeer {
public:
    /// The replies to one received text message, sent in order.
    using Script = std::function<std::vector<std::string>(const std::string& message)>;

    ScriptedWebSocketPeer();
    ~ScriptedWebSocketPeer();
    ScriptedWebSocketPeer(const ScriptedWebSocketPeer&) = delete;
    ScriptedWebSocketPeer& operator=(const ScriptedWebSocketPeer&) = delete;

    /// Before Start.
    void SetGreeting(std::vector<std::string> messages);
    void SetScript(Script script);

    bool Start();
    void Stop();
    int port() const;
    /// "ws://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path = "/") const;

    /// Closes every open connection with `code` and `reason`.
    void CloseAll(int code, const std::string& reason);

    std::vector<std::string> Received() const;
    int ConnectionsOpened() const;
    int ConnectionsClosed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
