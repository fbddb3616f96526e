// The configuration's "InterAd" comes from the host and the game centre: any value, merged into the
// configuration, leaves the interstitial cap answering for every placement it names and for others,
// without anything worse.

#include <cstdint>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/services/CommonService.h"
#include "client/services/Services.h"
#include "tests/client/fuzz/BootedClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static clientfuzz::BootedClient booted;
    using Tessel::Data::Json::JObject;
    using Tessel::Data::Json::JToken;
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    JToken value = JToken::OptParse(text, JToken());
    if (value == nullptr) return 0;
    JObject layer;
    layer.Set("InterAd", value);
    client->Config().UpdateThirdConfig(layer);
    GameClient::CommonService& common = GameClient::Services::Common();
    for (const char* placement : {"lose", "start", ""})
        for (int i = 0; i < 3; ++i) (void)common.CheckInter(placement);
    if (value.IsObject())
        for (const std::string& key : value.AsObject().Keys()) (void)common.CheckInter(key);
    return 0;
}
