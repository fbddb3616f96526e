#include "client/game-centre/ZentraCenter.h"

#include "engine/core/Log.h"

using Tessel::Data::Json::JObject;

namespace GameClient {

namespace {
JObject& ServerConfig() {
    static JObject config;
    return config;
}
int gNextToken = 0;
}  // namespace

std::vector<std::pair<int, ZentraCenter::ConfigListener>>& ZentraCenter::Listeners() {
    static std::vector<std::pair<int, ConfigListener>> listeners;
    return listeners;
}

void ZentraCenter::Init(std::shared_ptr<ZentraConfig> config) {
    AppConfig = std::move(config);
    // A snapshot: a subscriber may subscribe or leave while it is told.
    auto listeners = Listeners();
    for (auto& [token, listener] : listeners) listener(ServerConfig());
}

void ZentraCenter::SetAccount(const std::string& id, const std::string& name) {
    (void)name;
    CurUid = id;
}

JObject ZentraCenter::Config() {
    return ServerConfig();
}

int ZentraCenter::SubscribeConfigInited(ConfigListener listener) {
    Listeners().emplace_back(++gNextToken, std::move(listener));
    return gNextToken;
}

void ZentraCenter::UnsubscribeConfigInited(int token) {
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == token) {
            list.erase(it);
            return;
        }
}

std::string ZentraCenter::CheckUpdateURL() {
    return BASE_URL.empty() ? std::string() : BASE_URL + "/api/update/check";
}

std::string ZentraCenter::FeedBackURL() {
    if (BASE_URL.empty()) return {};
    if (!AppConfig) return BASE_URL + "/feedback?uid=" + CurUid;
    return BASE_URL + "/feedback?appId=" + AppConfig->AppID() + "&udid=" + AppConfig->UDID() +
           "&uid=" + CurUid;
}

void ZentraCenter::Reset() {
    BASE_URL.clear();
    AppConfig.reset();
    CurUid.clear();
    ServerConfig() = JObject();
    Listeners().clear();
}

}  // namespace GameClient
