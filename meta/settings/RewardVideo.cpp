/*
 * Wraps the ad module's video in music handling and a check of its outcome. Watch builds on Show,
 * adding the toasts and paying only if WatchedToTheEnd accepts the answer.
 */
#include "meta/settings/RewardVideo.h"

#include "framework/json/JObject.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"

using Tessel::Data::Json::JObject;
using Tessel::Localization::LocalizedUtil;

bool RewardVideo::WatchedToTheEnd(const JObject& answer) {
    // The first two checks make sure that "Status" is looked up only on an object.
    return answer != nullptr && answer.IsObject() && answer["Status"].OptBool(false);
}

bool RewardVideo::Show(std::function<void(const JObject& answer)> ended) {
    IAdsModule& ads = GameServices::Client().Ads();
    if (!ads.IsVideoReady("")) return false;
    ads.ShowVideo(
        "", [](const JObject&) { GameServices::Music().ADStart(); },
        [ended = std::move(ended)](const JObject& answer) {
            // The music first, whatever the video's end says.
            GameServices::Music().ADFinish();
            if (ended) ended(answer);
        });
    // True means only that a video was requested; its outcome arrives through the callback.
    return true;
}

bool RewardVideo::Watch(std::function<void()> reward) {
    const bool shown = Show([reward = std::move(reward)](const JObject& answer) {
        if (!WatchedToTheEnd(answer)) {
            CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
            return;
        }
        if (reward) reward();
    });
    if (!shown) CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
    return shown;
}
