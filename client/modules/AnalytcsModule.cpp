#include "client/modules/AnalytcsModule.h"

#include "client/Client.h"
#include "client/game-centre/ZentraCenter.h"
#include "framework/update/UpdateManager.h"
#include "game-data/data/Defines.h"

namespace GameClient {

std::string AnalytcsModule::ZentraConfig::AppID() const {
    return Defines::ZENTRA_CENTER_APPID;
}

std::string AnalytcsModule::ZentraConfig::UDID() const {
    return NativeModule::GetDeviceID();
}

std::string AnalytcsModule::ZentraConfig::PkgType() const {
    Client* c = Client::Ins();
    return c ? c->Native().GetPkgType() : std::string();
}

std::string AnalytcsModule::ZentraConfig::PkgVersion() const {
    Client* c = Client::Ins();
    int versionCode = c ? c->Config().VersionCode : 0;
    return std::to_string(versionCode) + "." +
           std::to_string(Tessel::Update::UpdateManager::Ins()->PatchVersionCode());
}

Tessel::Data::Json::JObject AnalytcsModule::ZentraConfig::DeviceInfo() const {
    Client* c = Client::Ins();
    return c ? c->Native().GetDeviceInfo() : Tessel::Data::Json::JObject();
}

void AnalytcsModule::Init(std::function<void()> cb) {
    if (Client* c = Client::Ins()) c->Native().RequestTracking([](const Tessel::Data::Json::JObject&) {});
    ZentraCenter::Init(std::make_shared<ZentraConfig>());
    SetAccount(NativeModule::GetDeviceID(), "none");
    cb();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    ZentraCenter::SetAccount(id, name);
    // The configuration's copy of the feedback address carries the user id: it follows the account.
    if (Client* c = Client::Ins()) c->Config().Update();
}

void AnalytcsModule::Event(const std::string& id, const std::string& label, const StatEvent::Params* param) {
    (void)label;
    HostMap map;
    if (param)
        for (const auto& [name, value] : *param) {
            if (value.kind() == StatValue::Kind::Number)
                map.emplace_back(name, value.number());
            else
                map.emplace_back(name, value.text());
        }
    if (Client* c = Client::Ins()) c->Native().ReportEvent(id, map);
}

}  // namespace GameClient
