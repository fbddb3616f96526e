#pragma once
// The connection end of the RPC layer: one WebSocket connection to an RPC server. Sends the client's
// requests and pushes with at most one awaited request from its queue at a time, matches responses,
// fails requests on time-out or a lost connection, answers the server's pings, requests and pushes
// through its router, measures the round trip, reconnects after a drop, and may encipher every message
// with AES. A persistent per-frame component; all its clocks are the engine's real-time clock (virtual
// in headless runs). Nothing in the game makes one.
//
// Socket events reach the main thread through the engine's WebSocket and wait in actionQueue for the
// client's frame step, so a disabled client runs none of them. Steps queued by a connection that is no
// longer the current one are dropped.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/rpc/RPCResp.h"
#include "client/rpc/RPCRouter.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class WebSocket;
}

namespace Tessel::RPC {

class WsClient : public engine::Behaviour {
public:
    static constexpr const char* ERR_OFFLINE = "与服务器的连接已断开";
    static constexpr const char* ERR_TIMEOUT = "请求超时";
    static constexpr const char* ERR_UNSUPPORTED = "RPC请求不支持";
    static constexpr double PING_INTERVAL = 1;
    static constexpr double PING_TIMEOUT = 30;
    static constexpr double REQ_TIMEOUT = 30;
    static constexpr double RECON_INTERVAL = 1;
    static constexpr int RECON_TRY = 30;
    static constexpr double RECON_INTERVAL2 = 30;

    /// A new persistent object "WsClient" carrying a new client.
    static WsClient* Create();

    // ---- settings, given before Connect ----
    /// Must begin with "ws://" (any case) and be a well-formed absolute address.
    std::optional<std::string> URL;
    /// When both are not empty, every message is enciphered with them.
    std::optional<std::string> EncryptKey;
    std::optional<std::string> EncryptIV;
    bool AutoReconnect = false;
    bool AutoPing = false;
    bool WriteLog = false;

    // ---- state and events ----
    RPCRouter Router;
    /// The latest round trip in milliseconds.
    int Ping = 0;
    /// A connection exists and is open.
    bool IsConnected() const;
    engine::Event<> OnConnected;
    engine::Event<> OnClosed;
    /// The server's reason; absent when its "Kill" carried none.
    engine::Event<const std::optional<std::string>&> OnServerKill;

    /// Opens the connection unless one exists (open or opening).
    void Connect();
    /// Closes the connection without reconnecting.
    void Close();
    void Req(const std::string& action, const Data::Json::JObject& param, OnRPCResp cb);
    void Push(const std::string& action, const Data::Json::JObject& param);
    /// As Req and Push, but sent at once, ahead of the queue.
    void ReqNow(const std::string& action, const Data::Json::JObject& param, OnRPCResp cb);
    void PushNow(const std::string& action, const Data::Json::JObject& param);

    /// The envelope of a received text: deciphered when `key` and `iv` are both given, an object with a "T"
    /// and the members its type needs. Anything else throws a std::runtime_error (the cipher's, the
    /// document model's or its own).
    static Data::Json::JObject ReadMessage(const std::string& text, const std::string& key,
                                           const std::string& iv);

    /// Connection attempts since the last successful open.
    int ConnectTries() const { return connTry; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Step = std::function<void()>;
    struct Queued {
        uint64_t connection;
        Step step;
    };

    double Now() const;
    bool Ciphered() const;
    bool UrlIsValid() const;
    RPCReq NewReq(const std::string& action, const Data::Json::JObject& param, OnRPCResp cb);
    void Send(RPCReq req);
    void CheckToSend();
    /// The envelope as text (enciphered when set); false when not open. `awaited`: the reply a headless
    /// frame holds for, tested on the socket's thread.
    bool SendEnvelope(const Data::Json::JObject& envelope,
                      std::function<bool(const Data::Json::JObject&)> awaited = {});
    void Complete(const RPCReq& req, const RPCResp& resp);
    void Fail(const RPCReq& req, const char* error);

    void OnWsOpen();
    void OnWsMessage(const std::string& text);
    void OnWsReq(const Data::Json::JObject& data, bool needResp);
    void OnWsResp(const Data::Json::JObject& data);
    void OnWsKill(const Data::Json::JObject& data);
    void OnWsClosed(bool netErr);
    /// Lets the socket go; it is released once its own close has ended.
    void Release(std::shared_ptr<engine::WebSocket> old);

    std::deque<Queued> actionQueue;
    std::deque<RPCReq> reqQueue;
    std::map<int, RPCReq> sendingReq;
    std::shared_ptr<engine::WebSocket> socket;
    std::vector<std::shared_ptr<engine::WebSocket>> closing_;
    uint64_t connection_ = 0;  // serial of the current socket
    int nowReqID = 0;
    int connTry = 0;
    double lastPing = 0;
    double lastRecv = 0;
    double reconnectAt_ = -1;  // < 0: none scheduled
};

}  // namespace Tessel::RPC
