/*
 * Runs the RPC connection over one WebSocket: socket events are queued as steps and carried out by
 * Update, which also handles the heartbeat, request time-outs and the delayed reconnect. Outgoing
 * requests wait in reqQueue, and those awaiting an answer sit in sendingReq until Complete takes
 * them out, whether through a response, a time-out or a lost connection. Incoming requests go
 * through Router, and their answers return through the callback set in OnWsReq. Each connection
 * has a serial number, so steps of an earlier socket are skipped.
 */
#include "client/rpc/WsClient.h"

// Sections: creation and settings, requests out, the frame, socket steps, closing.

#include <cctype>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebSocket.h"
#include "framework/security/AESUtil.h"

namespace Tessel::RPC {

using Data::Json::JObject;
using Data::Json::JToken;
using Security::AESUtil;

namespace {

// A null handle, as for a request without parameters, becomes an empty text in the log lines.
std::string Text(const JToken& t) {
    return t == nullptr ? std::string() : t.ToString();
}

/// Deciphers (when a key and vector are given) and parses one received message; throws what the cipher
/// or the document model throws, or std::runtime_error for a text that is not an object with a "T".
JObject Decode(const std::string& text, const std::string& key, const std::string& iv) {
    // Both key and vector are needed; with either one empty the text is parsed as it came.
    std::string plain = key.empty() || iv.empty() ? text : AESUtil::Decrypt(text, key, iv);
    JObject data = JObject::Parse(plain);
    if (data == nullptr) throw std::runtime_error("not a JSON object");
    if (!data["T"].IsString()) throw std::runtime_error("no message type");
    return data;
}

}  // namespace

// Types not named here pass unchecked, and OnWsMessage then ignores them.
JObject WsClient::ReadMessage(const std::string& text, const std::string& key, const std::string& iv) {
    JObject data = Decode(text, key, iv);
    std::string type = data["T"].AsString();
    // What each type needs is read here, so a malformed message is dropped before it acts.
    if (type == "Ping" && data["P"].IsNone()) throw std::runtime_error("a ping without P");
    // The value is dropped on purpose: these reads are made for the exception that a missing or
    // mistyped member raises.
    if (type == "Pong") data["P"].AsLong();
    if (type == "Resp") data["ID"].AsInt();
    if (type == "Req" || type == "Push") static_cast<void>(RPCReq(data));
    return data;
}

// ---- creation and settings
// -----------------------------------------------------------------------------------

WsClient* WsClient::Create() {
    engine::GameObject* go = engine::GameObject::Create("WsClient");
    return go->AddComponent<WsClient>();
}

void WsClient::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

// The one clock behind StartTime, lastRecv, lastPing and reconnectAt_; these are compared with
// each other's "now", so they must not mix clocks.
double WsClient::Now() const {
    return engine::Time::realtimeAsDouble();
}

// Tested before each dereference of EncryptKey and EncryptIV, since either may be absent.
bool WsClient::Ciphered() const {
    return EncryptKey && !EncryptKey->empty() && EncryptIV && !EncryptIV->empty();
}

// False while a socket is still connecting. Connect therefore tests `socket` itself, or it would
// open a second one during that time.
bool WsClient::IsConnected() const {
    return socket && socket->isOpen();
}

bool WsClient::UrlIsValid() const {
    if (!URL) return false;
    const std::string& url = *URL;
    if (url.size() < 5) return false;
    std::string scheme = url.substr(0, 5);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "ws://") return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // Authority: a host, then an optional port of digits.
    size_t end = url.find_first_of("/?#", 5);
    std::string authority = url.substr(5, end == std::string::npos ? std::string::npos : end - 5);
    if (authority.find('@') != std::string::npos) authority = authority.substr(authority.rfind('@') + 1);
    std::string host = authority, port;
    // A bracketed IPv6 host has colons of its own, so the port is looked for after "]":
    // "[::1]:9000" gives "[::1]" and "9000".
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(0, close + 1);
        std::string rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
            if (port.empty()) return false;
        }
    } else if (size_t colon = authority.rfind(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return false;
    }
    // Refuses an IPv6 address without brackets: "::1:9000" splits at the last colon into host
    // "::1", which still holds a colon.
    if (host.empty() || (host.find(':') != std::string::npos && host.front() != '[')) return false;
    // Five digits at most keep std::stoi below from overflowing; the largest value it can meet is
    // 99999.
    if (port.size() > 5) return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return port.empty() || std::stoi(port) <= 65535;
}

void WsClient::Connect() {
    // A socket that is open or still connecting is kept, so repeated calls, such as one from every
    // failed send, do no harm.
    if (socket) return;
    // This attempt replaces a scheduled reconnect.
    reconnectAt_ = -1;
    if (!UrlIsValid()) {
        engine::Debug::LogError("[WS] URL错误:" + URL.value_or(""));
        SetEnabled(false);
        return;
    }
    // Counts attempts since the last successful opening; OnWsClosed chooses the reconnect delay by
    // it.
    ++connTry;
    if (!enabled()) SetEnabled(true);
    socket = engine::WebSocket::Create(*URL);
    // The handlers capture this serial. If connection 4 has queued a message and Close raises
    // connection_ to 5, Update skips that message.
    uint64_t serial = ++connection_;
    engine::Ref<WsClient> self(this);
    // Events only append to the queue here, so no client state changes inside a socket event. The
    // reference is tested because an event may come after the component is gone.
    auto enqueue = [self, serial](Step step) {
        if (WsClient* c = self.Get()) c->actionQueue.push_back({serial, std::move(step)});
    };
    // Handlers are attached before Connect is called, so that no event can be missed.
    socket->onOpen.Add([enqueue, self] { enqueue([self] { self.Get()->OnWsOpen(); }); });
    socket->onMessage.Add([enqueue, self](const std::string& text) {
        enqueue([self, text] { self.Get()->OnWsMessage(text); });
    });
    socket->onClose.Add(
        [enqueue, self](int, const std::string&) { enqueue([self] { self.Get()->OnWsClosed(true); }); });
    socket->Connect();
}

// ---- requests out
// ----------------------------------------------------------------------------------------------

RPCReq WsClient::NewReq(const std::string& action, const JObject& param, OnRPCResp cb) {
    // IDs rise by one for pushes too, so no two entries of sendingReq share an ID.
    RPCReq req(++nowReqID, action, param);
    req.OnResp = std::move(cb);
    return req;
}

void WsClient::Req(const std::string& action, const JObject& param, OnRPCResp cb) {
    reqQueue.push_back(NewReq(action, param, std::move(cb)));
    CheckToSend();
}

void WsClient::Push(const std::string& action, const JObject& param) {
    reqQueue.push_back(NewReq(action, param, {}));
    CheckToSend();
}

void WsClient::ReqNow(const std::string& action, const JObject& param, OnRPCResp cb) {
    // Passes over reqQueue, yet the request still enters sendingReq and holds back queued ones
    // until it completes.
    Send(NewReq(action, param, std::move(cb)));
}

void WsClient::PushNow(const std::string& action, const JObject& param) {
    Send(NewReq(action, param, {}));
}

// With push A, push B, request C and request D queued, A, B and C go out now; D follows when
// Complete has removed C and calls this again.
void WsClient::CheckToSend() {
    // Pushes ahead of a request go out together; the next request waits for the current one's end.
    while (sendingReq.empty() && !reqQueue.empty()) {
        RPCReq req = std::move(reqQueue.front());
        reqQueue.pop_front();
        // Read before the move below, which may leave `req` without its callback.
        bool awaited = req.NeedResp();
        Send(std::move(req));
        if (awaited) break;
    }
}

void WsClient::Send(RPCReq req) {
    if (req.NeedResp()) {
        req.StartTime = Now();
        // Entered before sending, so the answer finds its request and Update can time it out.
        sendingReq[req.ID] = req;
    }
    if (IsConnected()) {
        if (WriteLog && !req.NeedResp())
            engine::Debug::Log("[WS] >> " + req.Action + " P:" + Text(req.Param));
        std::function<bool(const JObject&)> awaited;
        if (req.NeedResp()) {
            int id = req.ID;
            awaited = [id](const JObject& m) {
                std::string t = m["T"].OptString();
                // "Kill" also ends the wait, because after it no response is to be expected.
                return t == "Kill" || (t == "Resp" && m["ID"].GetInt() == id);
            };
        }
        SendEnvelope(req.ToJson(), std::move(awaited));
        return;
    }
    // Nothing is kept for the coming connection: a request gets ERR_OFFLINE at once, and a push is
    // dropped without notice. Complete then goes on with the queue, so the requests behind it fail
    // the same way.
    Fail(req, ERR_OFFLINE);
    Connect();
}

bool WsClient::SendEnvelope(const JObject& envelope, std::function<bool(const JObject&)> awaited) {
    if (!IsConnected()) return false;
    std::string text = envelope.ToString();
    // Copied because the reply test below may run later, when the settings could have changed; it
    // must decode with the values used for this message.
    std::string key = Ciphered() ? *EncryptKey : std::string(), iv = Ciphered() ? *EncryptIV : std::string();
    if (Ciphered()) text = AESUtil::Encrypt(text, key, iv);
    engine::WebSocket::ReplyTest test;
    if (awaited) {
        test = [awaited = std::move(awaited), key, iv](const std::string& m) {
            try {
                return awaited(Decode(m, key, iv));
            } catch (const std::exception&) {
                // A message that cannot be decoded is simply not the awaited one; the exception
                // must not escape into the socket.
                return false;
            }
        };
    }
    return socket->Send(text, std::move(test));
}

// IsNetErr lets the callback tell a failure made here from an error the server sent.
void WsClient::Fail(const RPCReq& req, const char* error) {
    RPCResp resp(req, std::string(error), JToken(), JObject(nullptr));
    resp.IsNetErr = true;
    Complete(req, resp);
}

void WsClient::Complete(const RPCReq& req, const RPCResp& resp) {
    // `req` may live in the map: keep what is needed before erasing it.
    RPCReq done = req;
    // Erased before the callback runs, so a Req made inside the callback finds sendingReq free and
    // can go out at once. A second response with this ID is then reported as unknown.
    sendingReq.erase(done.ID);
    if (!done.NeedResp()) return;
    if (WriteLog) {
        std::string line = "[WS] >> " + done.Action + " P:" + Text(done.Param) +
                           " -> E:" + resp.Error.value_or("") +
                           " R:" + (resp.HasRet() ? resp.Ret.ToString() : std::string());
        if (resp.Error)
            engine::Debug::LogError(line);
        else
            engine::Debug::Log(line);
    }
    // An exception from the callback is stopped here; otherwise CheckToSend below would be skipped
    // and the queued requests would stay where they are.
    try {
        done.OnResp(resp);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("RPC回调发生异常\n") + e.what());
    } catch (...) {
        engine::Debug::LogError("RPC回调发生异常");
    }
    CheckToSend();
}

// ---- the frame
// -------------------------------------------------------------------------------------------------

void WsClient::Update() {
    // Sockets let go by Close are released once their own close has ended (never inside their events).
    std::erase_if(closing_, [](const auto& s) { return s->state() == engine::WebSocket::State::Closed; });

    while (!actionQueue.empty()) {
        // Taken out before it runs, since a step may close the client or lead to new entries in
        // the queue.
        Queued q = std::move(actionQueue.front());
        actionQueue.pop_front();
        if (q.connection != connection_) continue;  // from a connection that is no longer the current one
        q.step();
        if (!enabled()) return;  // a step disabled the client: the rest waits
    }

    double now = Now();
    if (IsConnected()) {
        // The time-out counts from the last message received; 0 means that none has come on this
        // connection yet.
        if (lastRecv > 0 && now - lastRecv >= PING_TIMEOUT) {
            engine::Debug::LogError("[WS] 心跳超时，连接断开");
            Close();
            return;
        }
        if (AutoPing && now - lastPing >= PING_INTERVAL) {
            lastPing = now;
            // The stamp is the send time in milliseconds and comes back in the "Pong": sent at
            // 12.5 s it is 12500, and an answer handled at 12.75 s gives a Ping of 250.
            auto stamp = static_cast<int64_t>(now * 1000);
            SendEnvelope(JObject{{"T", "Ping"}, {"P", stamp}}, [stamp](const JObject& m) {
                return m["T"].OptString() == "Pong" && m["P"].GetLong() == stamp;
            });
        }
        // Collected first, because Fail erases from sendingReq and its callbacks may add to it,
        // which would upset the loop over the map.
        std::vector<RPCReq> late;
        for (auto& [id, req] : sendingReq)
            if (now - req.StartTime >= REQ_TIMEOUT) late.push_back(req);
        // The entry is looked up again, as the callback of an earlier failure may have ended this
        // request too, for example by calling Close.
        for (auto& req : late)
            if (sendingReq.count(req.ID)) Fail(req, ERR_TIMEOUT);
    }

    if (reconnectAt_ >= 0 && now >= reconnectAt_) {
        // Cleared first, so the attempt is made once and not on every frame.
        reconnectAt_ = -1;
        Connect();
    }
}

// ---- socket steps
// ----------------------------------------------------------------------------------------------

void WsClient::OnWsOpen() {
    if (WriteLog) engine::Debug::Log("[WS] 已连接到服务器");
    // After a successful opening the next loss starts again with RECON_INTERVAL.
    connTry = 0;
    OnConnected.Invoke();
}

void WsClient::OnWsMessage(const std::string& text) {
    // Set before decoding, so even a malformed message counts as a sign of life for the heartbeat.
    lastRecv = Now();
    JObject data(nullptr);
    try {
        data = ReadMessage(text, Ciphered() ? *EncryptKey : "", Ciphered() ? *EncryptIV : "");
    } catch (const std::exception& e) {
        engine::Debug::LogError("[WS] 收到数据格式异常：" + text);
        engine::Debug::LogError(e.what());
        return;
    }
    std::string type = data["T"].AsString();
    if (type == "Ping") {
        SendEnvelope(JObject{{"T", "Pong"}, {"P", data["P"]}});
    } else if (type == "Pong") {
        Ping = static_cast<int>(static_cast<int64_t>(Now() * 1000) - data["P"].AsLong());
    } else if (type == "Req" || type == "Push") {
        OnWsReq(data, type == "Req");
    } else if (type == "Resp") {
        OnWsResp(data);
    } else if (type == "Kill") {
        OnWsKill(data);
    }
}

void WsClient::OnWsReq(const JObject& data, bool needResp) {
    RPCReq req(data);
    if (needResp) {
        // The handler may answer long after this call; if the client is gone by then, the answer
        // is dropped.
        engine::Ref<WsClient> self(this);
        req.OnResp = [self](const RPCResp& resp) {
            WsClient* c = self.Get();
            if (!c) return;
            if (c->WriteLog && resp.Req) {
                std::string line = "[WS] << " + resp.Req->Action + " P:" + Text(resp.Req->Param) +
                                   " -> E:" + resp.Error.value_or("") +
                                   " R:" + (resp.HasRet() ? resp.Ret.ToString() : "");
                if (resp.Error)
                    engine::Debug::LogError(line);
                else
                    engine::Debug::Log(line);
            }
            c->SendEnvelope(resp.ToJson());
        };
    } else if (WriteLog) {
        engine::Debug::Log("[WS] << " + req.Action + " P:" + Text(req.Param));
    }
    OnRPCReq handler = Router.Get(req.Action);
    if (!handler) {
        // Answers a "Req" with the error; for a "Push" there is no callback, so this does nothing.
        req.RetError(ERR_UNSUPPORTED);
        return;
    }
    try {
        handler(req);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("RPC处理发生异常\n") + e.what());
    } catch (...) {
        engine::Debug::LogError("RPC处理发生异常");
    }
}

void WsClient::OnWsResp(const JObject& data) {
    int id = data["ID"].AsInt();
    auto it = sendingReq.find(id);
    // Happens when the answer comes after its request has timed out, or comes twice.
    if (it == sendingReq.end()) {
        engine::Debug::LogError("收到未知请求ID " + std::to_string(id) + " 的回复");
        return;
    }
    // Copied, since Complete erases the map entry that `it` points to.
    RPCReq req = it->second;
    Complete(req, RPCResp(req, data));
}

void WsClient::OnWsKill(const JObject& data) {
    std::optional<std::string> reason = data["R"].GetString();
    if (WriteLog) engine::Debug::Log("服务器要求断开连接：" + reason.value_or(""));
    // Listeners run before the socket closes, so one that wants no reconnect can still turn
    // AutoReconnect off. One may also call Close, hence the test of `socket` afterwards.
    OnServerKill.Invoke(reason);
    // The socket's own closed event follows and runs the closed step as a network loss.
    if (socket) socket->Close();
}

// ---- closing
// ---------------------------------------------------------------------------------------------------

void WsClient::OnWsClosed(bool netErr) {
    // Logged before the reset below, as lastRecv tells a connection that had received messages
    // from one that had not.
    if (WriteLog) engine::Debug::Log(lastRecv > 0 ? "[WS] 连接已断开" : "[WS] 连接失败");
    lastPing = 0;
    lastRecv = 0;
    // The socket is let go before the callbacks run, so they see the client as disconnected and
    // may start a new connection.
    Release(std::move(socket));
    socket = nullptr;
    // A copy, because each Fail erases its request from sendingReq.
    std::vector<RPCReq> waiting;
    for (auto& [id, req] : sendingReq) waiting.push_back(req);
    for (auto& req : waiting) Fail(req, ERR_OFFLINE);
    OnClosed.Invoke();
    // If RECON_TRY were 3, the first two failed attempts in a row would wait RECON_INTERVAL and
    // later ones RECON_INTERVAL2.
    if (netErr && enabled() && AutoReconnect)
        reconnectAt_ = Now() + (connTry < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

void WsClient::Close() {
    if (!socket) return;
    ++connection_;  // whatever the old socket still queued is dropped
    // With the handlers gone the socket's own closed event does not come back here; OnWsClosed is
    // called directly below, with false so that no reconnect is scheduled.
    socket->onOpen.Clear();
    socket->onMessage.Clear();
    socket->onClose.Clear();
    socket->Close();
    Release(std::move(socket));
    socket = nullptr;
    OnWsClosed(false);
}

// A socket still closing is kept alive in closing_ until Update finds it Closed.
void WsClient::Release(std::shared_ptr<engine::WebSocket> old) {
    if (old && old->state() != engine::WebSocket::State::Closed) closing_.push_back(std::move(old));
}

void WsClient::OnDisable() {
    // Disabling ends a pending reconnect and starts the attempt count afresh.
    reconnectAt_ = -1;
    connTry = 0;
    Close();
}

void WsClient::OnDestroy() {
    Close();
    // Update will not run again to clear this list, so the remaining sockets are released now.
    closing_.clear();
}

}  // namespace Tessel::RPC
