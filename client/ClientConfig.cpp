#include "client/ClientConfig.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/resources/UResources.h"
#include "framework/security/CryptoException.h"
#include "framework/security/DESUtil.h"

using Tessel::Data::Json::JObject;

namespace GameClient {

std::unique_ptr<ClientConfig> ClientConfig::Load() {
    auto config = std::make_unique<ClientConfig>();
    JObject data;
    if (auto text = UResources::Load<engine::TextAsset>("ClientConfig")) {
        try {
            data = JObject::OptParse(Tessel::Security::DESUtil::DefaultDecrypt(text->text));
        } catch (const Tessel::Security::CryptoException& e) {
            engine::Debug::LogError(std::string("ClientConfig: ") + e.what());
        }
    }
    config->Set(data);
    return config;
}

void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt(0);
    TVMode = data["TVMode"].OptBool(false);
    Log = data["Log"].OptBool(false);
    ShowFPS = data["ShowFPS"].OptBool(false);
}

JObject ClientConfig::ToJson() const {
    return JObject{{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}};
}

}  // namespace GameClient
