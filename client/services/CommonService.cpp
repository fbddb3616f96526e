#include "client/services/CommonService.h"

#include "client/Client.h"
#include "engine/core/Log.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Localization::LocalizedUtil;

namespace GameClient {

namespace {
constexpr int kDefaultInterCount = 10;

engine::Coroutine AtEndOfFrame(std::function<void()> fn) {
    co_await engine::WaitForEndOfFrame();
    fn();
}
}  // namespace

CommonService& CommonService::Instance() {
    static CommonService service;
    return service;
}

void CommonService::Load() {
    Client* client = Client::Ins();
    if (Client* old = listening_.Get(); old && old != client) old->Config().RemoveOnChange(listenToken_);
    listening_.Reset();
    if (!client) {
        _interTargetCount = JObject(nullptr);
        return;
    }
    OnInterConfig();
    listenToken_ = client->Config().AddOnChange([] { Instance().OnInterConfig(); });
    listening_ = engine::Ref<Client>(client);
}

void CommonService::OnInterConfig() {
    Client* client = Client::Ins();
    JToken value = client ? client->Config()["InterAd"] : JToken();
    _interTargetCount = value.IsObject() ? value.AsObject() : JObject(nullptr);
}

bool CommonService::CheckInter(const std::string& placement) {
    if (Client* client = Client::Ins(); client && listening_.Get() != client) Load();
    if (_interTargetCount == nullptr || placement.empty()) return true;
    const int count = (_interCount.count(placement) ? _interCount[placement] : 0) + 1;
    JToken target = _interTargetCount[placement];
    const int needed = target.IsNumber() ? target.OptInt(kDefaultInterCount) : kDefaultInterCount;
    if (count >= needed) {
        _interCount[placement] = 0;
        return true;
    }
    _interCount[placement] = count;
    return false;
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

void CommonService::ShowVideo(std::function<void()> finishCb, std::function<void()> startCb) {
    Client* client = Client::Ins();
    if (!client || !client->Ads().IsVideoReady("")) {
        CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
        return;
    }
    client->Ads().ShowVideo(
        "",
        [startCb = std::move(startCb)](const JObject&) {
            GameServices::Music().ADStart();
            if (startCb) startCb();
        },
        [finishCb = std::move(finishCb)](const JObject& answer) {
            GameServices::Music().ADFinish();
            if (answer == nullptr || !answer["Status"].OptBool(false)) {
                CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
                return;
            }
            if (!finishCb) return;
            // At the end of this frame, on the live host (the one that asked may have gone meanwhile).
            if (Client* host = Client::Ins())
                host->StartCoroutine(AtEndOfFrame(finishCb));
            else
                finishCb();
        });
}

}  // namespace GameClient
