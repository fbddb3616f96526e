/*
 * Checks that a video is ready, plays it, and decides in the finish callback between the reward
 * and a toast.
 */
#include "meta/map/RewardedVideo.h"

#include "framework/localisation/LocalizedUtil.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"

using Tessel::Localization::LocalizedUtil;

bool RewardedVideo::Completed(const Tessel::Data::Json::JObject& answer) {
    // The null test comes first so that an absent answer is never indexed.
    return answer != nullptr && answer["Status"].OptBool(false);
}

void RewardedVideo::Show(std::function<void()> reward) {
    IAdsModule& ads = GameServices::Client().Ads();
    if (!ads.IsVideoReady("")) {
        CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
        return;
    }
    // The reward is moved into the finish callback, since that can run after Show has returned.
    ads.ShowVideo(
        "", [](const Tessel::Data::Json::JObject&) { GameServices::Music().ADStart(); },
        [reward = std::move(reward)](const Tessel::Data::Json::JObject& answer) {
            // Runs before the result is examined, so the music is told of the end for an
            // unfinished video too.
            GameServices::Music().ADFinish();
            if (!Completed(answer)) {
                CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
                return;
            }
            if (reward) reward();
        });
}
