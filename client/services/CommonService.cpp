#include "client/services/CommonService.h"

#include "client/Client.h"
#include "engine/core/Log.h"
#include "game-data/services/GameServices.h"

using Tessel::Data::Json::JObject;

namespace GameClient {

CommonService& CommonService::Instance() {
    static CommonService service;
    return service;
}

bool CommonService::CheckInter(const std::string& placement) {
    (void)placement;
    return true;
}

void CommonService::ShowInter(const std::string& placement, std::function<void()> finishCb,
                              std::function<void()> startCb) {
    if (!CheckInter(placement)) return;
    Client* client = Client::Ins();
    if (!client) return;
    engine::Debug::Log("[" + placement + "] => ShowInter");
    client->Ads().ShowInter(
        placement,
        [startCb = std::move(startCb)](const JObject&) {
            GameServices::Music().ADStart();
            if (startCb) startCb();
        },
        [finishCb = std::move(finishCb)](const JObject&) {
            GameServices::Music().ADFinish();
            if (finishCb) finishCb();
        });
}

}  // namespace GameClient
