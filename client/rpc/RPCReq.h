#pragma once
// One RPC request or push (namespace Tessel::RPC): what the client sends, or what it got from the server.
// A request with a response callback is a "Req" that awaits one "Resp"; without one it is a "Push".
//
// Envelope members: "T" type, "ID" request id, "A" action "Module.Method", "P" parameters or result,
// "E" error, "EX" extra data, "R" the reason of a "Kill".

#include <functional>
#include <optional>
#include <string>

#include "framework/json/JToken.h"

namespace Tessel::RPC {

class RPCReq;
class RPCResp;

/// The client's handler of an incoming request or push.
using OnRPCReq = std::function<void(const RPCReq& req)>;
/// The receiver of a response.
using OnRPCResp = std::function<void(const RPCResp& resp)>;

class RPCReq : public Data::Json::IToJson {
public:
    int ID = 0;
    std::string Action;
    /// Parameters; absent (a null handle) when there are none.
    Data::Json::JObject Param{nullptr};
    /// Set: the request needs a response.
    OnRPCResp OnResp;
    /// The client's real-time clock in seconds when it was sent.
    double StartTime = 0;

    RPCReq() = default;
    /// A request with no callback yet.
    RPCReq(int id, std::string action, Data::Json::JObject param);
    /// From a received envelope: "ID" and "A" read strictly (a missing or mistyped one throws the document
    /// model's type error); "P" when it is an object, else an empty object.
    explicit RPCReq(const Data::Json::JObject& data);

    bool NeedResp() const { return static_cast<bool>(OnResp); }
    Data::Json::JObject ToJson() const override;

    /// Calls the response callback, when there is one, with a response of this request.
    void Ret(const std::optional<std::string>& error, const Data::Json::JToken& ret) const;
    void RetError(const std::string& error, const Data::Json::JToken& ret = {}) const { Ret(error, ret); }
    void RetSuccess(const Data::Json::JToken& ret = {}) const { Ret(std::nullopt, ret); }
};

}  // namespace Tessel::RPC
