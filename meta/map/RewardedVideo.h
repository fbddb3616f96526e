#pragma once
// The rewarded video as every meta-game screen offers it: with no video ready the toast "WatchAd_NoVideo";
// else the video with the music paused around it, and the reward only for a video watched to its end
// ("Status" true in the host's finish answer), else the toast "Watch_Ad_Not_Complete".

#include <functional>

#include "framework/json/JObject.h"

class RewardedVideo {
public:
    /// Runs the pattern; `reward` runs (once) after a completed video.
    static void Show(std::function<void()> reward);
    /// Whether a finish answer reports the video watched to its end (an absent or non-object answer, or a
    /// missing or non-bool "Status", does not).
    static bool Completed(const Tessel::Data::Json::JObject& answer);
};
