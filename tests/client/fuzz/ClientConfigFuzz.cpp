// The client configuration's build values and layers come from outside (the deciphered asset, the host, the
// game centre): any text read as a JSON object sets, merges and re-reads without anything worse.

#include <cstdint>
#include <string>

#include "client/ClientConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tessel::Data::Json::JObject;
    const std::string text(reinterpret_cast<const char*>(data), size);
    JObject json = JObject::OptParse(text, JObject(nullptr));
    GameClient::ClientConfig config;
    config.Set(json == nullptr ? JObject() : json);
    config.UpdateNativeConfig(json);
    config.UpdateServerConfig(json);
    config.UpdateThirdConfig(json);
    config.UpdateNativeConfig(json);  // merging into itself
    (void)config.ToJson().ToString();
    if (json != nullptr)
        for (const std::string& key : json.Keys()) (void)config[key];
    return 0;
}
