/*
 * Builds responses from client values or a received "Resp" and writes them back as an envelope,
 * leaving out members that are absent.
 */
#include "client/rpc/RPCResp.h"

namespace Tessel::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

RPCResp::RPCResp(RPCReq req, std::optional<std::string> error, JToken ret, JObject extra)
    : Req(std::move(req)), Error(std::move(error)), Ret(std::move(ret)), Extra(std::move(extra)) {}

RPCResp::RPCResp(RPCReq req, const JObject& data) : Req(std::move(req)) {
    JToken e = data["E"];
    // Anything but a string, such as JSON null, leaves Error absent, so Success() then reports
    // true.
    if (e.IsString()) Error = e.AsString();
    Ret = data["P"];
    JToken ex = data["EX"];
    if (ex.IsObject()) Extra = ex.AsObject();
}

bool RPCResp::HasRet() const {
    return Ret != nullptr && !Ret.IsNone();
}

JObject RPCResp::ToJson() const {
    JObject o{{"T", "Resp"}};
    if (Req) o.Add("ID", Req->ID);
    if (Error) o.Add("E", *Error);
    if (HasRet()) o.Add("P", Ret);
    if (Extra != nullptr) o.Add("EX", Extra);
    return o;
}

}  // namespace Tessel::RPC
