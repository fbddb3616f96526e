// RPC envelopes come from a server: any text, in clear or enciphered, reads as an envelope or is refused
// with a runtime error; an envelope that reads prints back to one that reads the same.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "client/rpc/WsClient.h"
#include "framework/security/AESUtil.h"

namespace {

using Tessel::Data::Json::JObject;
using namespace Tessel::RPC;

void Check(const std::string& text, const std::string& key, const std::string& iv) {
    JObject m(nullptr);
    try {
        m = WsClient::ReadMessage(text, key, iv);
    } catch (const std::runtime_error&) {
        return;
    }
    std::string type = m["T"].AsString();
    if (type == "Req" || type == "Push") {
        RPCReq req(m);
        if (type == "Req") req.OnResp = [](const RPCResp&) {};
        RPCReq again(req.ToJson());
        if (again.ID != req.ID || again.Action != req.Action ||
            again.Param.ToString() != req.Param.ToString())
            std::abort();
        RPCResp answer(req, std::nullopt, m["P"], JObject(nullptr));
        if (RPCResp(req, answer.ToJson()).HasRet() != answer.HasRet()) std::abort();
    } else if (type == "Resp") {
        RPCReq req(m["ID"].AsInt(), "Fuzz.Resp", JObject(nullptr));
        RPCResp resp(req, m);
        RPCResp again(req, resp.ToJson());
        if (again.Error != resp.Error || again.HasRet() != resp.HasRet() ||
            (again.Extra == nullptr) != (resp.Extra == nullptr))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = "fuzz-rpc-key-16b", iv = "fuzz-rpc-iv-16by";
    std::string text(reinterpret_cast<const char*>(data), size);
    Check(text, "", "");   // in clear
    Check(text, key, iv);  // taken as cipher text (mostly not even Base64)
    std::string sealed;
    try {
        sealed = Tessel::Security::AESUtil::Encrypt(text, key, iv);
    } catch (const std::runtime_error&) {
        return 0;
    }
    Check(sealed, key, iv);  // the same text, enciphered
    return 0;
}
