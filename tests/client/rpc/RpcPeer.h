#pragma once
// An RPC server for the WsClient tests, on the scripted WebSocket peer: it reads the client's envelopes
// (deciphered when it speaks AES) and answers by the action's module:
//   "Echo"    answers at once with the parameters as the result
//   "Late"    answers with them after `lateMs` real milliseconds (a timer of the peer, within the hold)
//   "Never"   does not answer
//   "Stray"   answers with an id that was never asked (the request's id + 1000)
//   "Fail"    answers with the error "boom"
//   "Send"    first sends the envelope given as the parameter "send" (a Ping, Req, Push or Kill), then
//             answers as Echo (not after a Kill)
//   "Raw"     first sends the parameter "text" as it stands (not enciphered), then answers as Echo
//   "Drop"    drops the connection instead of answering
// A "Ping" gets a "Pong" with its "P"; the client's "Resp" and "Pong" get nothing.

#include <mutex>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "framework/security/AESUtil.h"
#include "tests/support/ScriptedWebSocketPeer.h"

namespace rpctest {

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

class RpcPeer {
public:
    int lateMs = 150;

    /// Before Start: the peer deciphers and enciphers with these.
    void SpeakAES(std::string key, std::string iv) {
        key_ = std::move(key);
        iv_ = std::move(iv);
    }

    bool Start() {
        peer.SetScript([this](const std::string& text) { return Answer(text); });
        peer.SetReplyDelay([this](const std::string& text) {
            JObject m = Decode(text);
            return m != nullptr && Module(m) == "Late" ? lateMs : 0;
        });
        return peer.Start();
    }

    std::string Encode(const JObject& envelope) const {
        std::string text = envelope.ToString();
        return key_.empty() ? text : Tessel::Security::AESUtil::Encrypt(text, key_, iv_);
    }
    /// The envelope of a text, or absent when it does not decode.
    JObject Decode(const std::string& text) const {
        try {
            return JObject::OptParse(
                key_.empty() ? text : Tessel::Security::AESUtil::Decrypt(text, key_, iv_), JObject(nullptr));
        } catch (const std::exception&) {
            return JObject(nullptr);
        }
    }

    /// The decoded transcript: "in:" or "out:" + the envelope's compact text (or the raw text).
    std::vector<std::string> Transcript() const {
        std::vector<std::string> out;
        for (const std::string& line : peer.Transcript()) {
            size_t colon = line.find(':');
            JObject m = Decode(line.substr(colon + 1));
            out.push_back(line.substr(0, colon + 1) + (m != nullptr ? m.ToString() : line.substr(colon + 1)));
        }
        return out;
    }
    /// The envelopes the client sent, in order.
    std::vector<JObject> Received() const {
        std::vector<JObject> out;
        for (const std::string& text : peer.Received()) out.push_back(Decode(text));
        return out;
    }

    testsupport::ScriptedWebSocketPeer peer;

private:
    static std::string Module(const JObject& m) {
        std::string a = m["A"].OptString();
        return a.substr(0, a.find('.'));
    }

    std::vector<std::string> Answer(const std::string& text) {
        JObject m = Decode(text);
        if (m == nullptr) return {};
        std::string type = m["T"].OptString();
        if (type == "Ping") return {Encode(JObject{{"T", "Pong"}, {"P", m["P"]}})};
        if (type != "Req") return {};
        int id = m["ID"].OptInt(0);
        JToken param = m["P"];
        std::string module = Module(m);
        JObject echo{{"T", "Resp"}, {"ID", id}};
        if (param.IsObject()) echo.Add("P", param);
        if (module == "Echo" || module == "Late") return {Encode(echo)};
        if (module == "Stray") {
            echo.Add("ID", id + 1000);
            return {Encode(echo)};
        }
        if (module == "Fail") return {Encode(JObject{{"T", "Resp"}, {"ID", id}, {"E", "boom"}})};
        if (module == "Send") {
            JObject send = param["send"].AsObject();
            // A kill ends the exchange: nothing follows it.
            if (send["T"].OptString() == "Kill") return {Encode(send)};
            return {Encode(send), Encode(echo)};
        }
        if (module == "Raw") return {param["text"].AsString(), Encode(echo)};
        if (module == "Drop") return {testsupport::ScriptedWebSocketPeer::kDrop};
        return {};
    }

    std::string key_, iv_;
};

}  // namespace rpctest
