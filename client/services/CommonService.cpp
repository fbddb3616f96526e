/*
 * Shows two kinds of ads through the client, bracketing them with the music service's ADStart and
 * ADFinish. ShowInter is rationed by a counter per placement, with targets from the "InterAd"
 * configuration; ShowVideo runs its finish callback only on a successful answer. Follow binds the
 * service to the current Client, and the ration check calls it first so that a replaced client is
 * noticed.
 */
#include "client/services/CommonService.h"

#include "client/Client.h"
#include "client/services/Services.h"
#include "client/services/Timer.h"
#include "engine/core/Log.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"

using Tessel::Data::Json::JObject;
using Tessel::Localization::LocalizedUtil;

namespace GameClient {

namespace {
// The target for a placement whose configured value is not a number.
constexpr int kDefaultInterval = 10;
}

CommonService& CommonService::Instance() {
    return Services::Common();
}

void CommonService::Load() {
    Follow();
    // Follow returns early when the client is unchanged, so the configuration is read again here.
    OnInterConfig();
}

void CommonService::Follow() {
    Client* live = Client::Ins();
    if (live == host_.Get()) return;
    // The host this followed went with a restart (its configuration with it), or never was.
    if (Client* old = host_.Get()) old->Config().RemoveOnChange(token_);
    // Set before OnInterConfig runs below, because that method takes its client from host_.
    host_ = engine::Ref<Client>(live);
    token_ = 0;
    if (!live) return;
    token_ = live->Config().AddOnChange([] { CommonService::Instance().OnInterConfig(); });
    OnInterConfig();
}

void CommonService::OnInterConfig() {
    Client* client = host_.Get();
    // Reset first, so a missing client or a value that is not an object leaves null, which
    // CheckInter takes as no rationing.
    _interTargetCount = JObject(nullptr);
    if (!client) return;
    Tessel::Data::Json::JToken value = client->Config()["InterAd"];
    if (value != nullptr && value.IsObject()) _interTargetCount = value.AsObject();
}

// Counts a request and tells whether the ad may run now. With a target of 3, the first two
// requests store 1 and 2 and return false; the third reaches 3, resets the counter to 0 and
// returns true. A target of 1 or less passes each time. Without targets or a placement name it
// returns true and counts nothing.
bool CommonService::CheckInter(const std::string& placement) {
    Follow();
    if (_interTargetCount == nullptr || placement.empty()) return true;
    const int count = _interCount[placement] + 1;
    Tessel::Data::Json::JToken target = _interTargetCount[placement];
    const int needed = target.IsNumber() ? target.OptInt(kDefaultInterval) : kDefaultInterval;
    if (count >= needed) {
        _interCount[placement] = 0;
        return true;
    }
    _interCount[placement] = count;
    return false;
}

void CommonService::ShowInter(const std::string& placement, std::function<void()> finishCb,
                              std::function<void()> startCb) {
    // A refused request ends here with neither callback run.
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
    // With no client or no video ready, the player gets a tip and neither callback runs.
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
            // Called whatever the answer says, to match ADStart; the outcome decides only what
            // follows.
            GameServices::Music().ADFinish();
            // A null answer, or one without a usable "Status", counts as not completed.
            if (answer != nullptr && answer["Status"].OptBool(false)) {
                if (finishCb) UI::Timer::EndOfFrame(finishCb);
            } else {
                CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
            }
        });
}

}  // namespace GameClient
