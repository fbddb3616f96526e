#pragma once
// The rewarded video as every meta-game entry offers it: no video ready toasts "WatchAd_NoVideo"; a ready one
// plays with the empty placement and the music paused from its start until its end (whatever the outcome);
// only an end whose object says "Status": true pays, any other end toasts "Watch_Ad_Not_Complete".
//
//   RewardVideo::Watch([self] { if (auto* p = self.Get()) p->Pay(); });
//
// The reward runs on the main thread, a frame or more later: re-resolve handles inside it.

#include <functional>

#include "framework/json/JToken.h"

class RewardVideo {
public:
    /// Runs the pattern; `reward` (may be empty) runs only for a video watched to its end. False when no
    /// video was ready (nothing was shown).
    static bool Watch(std::function<void()> reward);
    /// Shows a ready video with the music paused around it and calls `ended` at its end whatever the
    /// outcome; false (nothing shown, nothing called) when none is ready.
    static bool Show(std::function<void(const Tessel::Data::Json::JObject& answer)> ended);
    /// The end object says the video was watched to its end ({"Status": true}); absent, not an object, a
    /// missing or false "Status" all say no.
    static bool WatchedToTheEnd(const Tessel::Data::Json::JObject& answer);
};
