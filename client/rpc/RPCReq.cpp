/*
 * Builds requests and pushes from arguments or a received envelope, turns them back into
 * envelopes, and passes a result to the stored callback.
 */
#include "client/rpc/RPCReq.h"

#include "client/rpc/RPCResp.h"

namespace Tessel::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

RPCReq::RPCReq(int id, std::string action, JObject param)
    : ID(id), Action(std::move(action)), Param(std::move(param)) {}

RPCReq::RPCReq(const JObject& data) {
    ID = data["ID"].AsInt();
    Action = data["A"].AsString();
    JToken p = data["P"];
    Param = p.IsObject() ? p.AsObject() : JObject();
}

JObject RPCReq::ToJson() const {
    // The type follows from OnResp, so a received "Req" would serialise as "Push" until a callback
    // is attached.
    JObject o{{"T", NeedResp() ? "Req" : "Push"}, {"ID", ID}, {"A", Action}};
    if (Param != nullptr) o.Add("P", Param);
    return o;
}

void RPCReq::Ret(const std::optional<std::string>& error, const JToken& ret) const {
    if (!OnResp) return;
    OnResp(RPCResp(*this, error, ret, JObject(nullptr)));
}

}  // namespace Tessel::RPC
