#pragma once
// The answer to an RPC request: the server's "Resp", or a failure the client made itself (no connection, a
// time-out), which carries IsNetErr.

#include <optional>
#include <string>

#include "client/rpc/RPCReq.h"

namespace Tessel::RPC {

class RPCResp : public Data::Json::IToJson {
public:
    /// The request answered; absent only for a response built without one.
    std::optional<RPCReq> Req;
    /// Absent on success.
    std::optional<std::string> Error;
    /// The result; a null handle or the absent node when there is none.
    Data::Json::JToken Ret;
    Data::Json::JObject Extra{nullptr};
    bool IsNetErr = false;

    RPCResp() = default;
    /// A response built on the client.
    RPCResp(RPCReq req, std::optional<std::string> error, Data::Json::JToken ret, Data::Json::JObject extra);
    /// From a received "Resp": "E" when a string, "P" as it reads (the absent node when missing), "EX" when
    /// an object.
    RPCResp(RPCReq req, const Data::Json::JObject& data);

    bool Success() const { return !Error.has_value(); }
    /// True when Ret holds a value (JSON null counts; the absent node does not).
    bool HasRet() const;
    Data::Json::JObject ToJson() const override;
};

}  // namespace Tessel::RPC
