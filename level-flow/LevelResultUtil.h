#pragma once
// What the win, lose and final-lose popups share: the score count-up, the coin video at the end of a level,
// the buttons whose order varies, and the level being played.

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LevelResultUtil {
public:
    /// Coins for a video watched to its end on the win and final-lose popups.
    static constexpr int kVideoCoins = 10;

    /// Counts `label` up: each frame, while less than `time` (game seconds) has passed, it shows the floor
    /// of the linear value from `start` to `target`, then waits for the end of the frame; at the end it
    /// shows `target` itself. A label that goes away ends the count.
    static engine::Coroutine CountUp(int start, int target, engine::Ref<engine::Text> label, float time);

    /// The coin video: a ready video is shown with the music paused around it, else the toast
    /// "WatchAd_NoVideo"; either way the event "结算激励广告点击" reports whether the level was won. A video
    /// watched to its end adds kVideoCoins coins, hides `adBtn` and says so; an unfinished one only says so.
    static void WatchVideoForCoins(bool won, engine::Ref<engine::GameObject> adBtn);

    /// With probability one half (a look draw above 0.5), `button` becomes its parent's second child.
    static void MaybeSwapButton(engine::GameObject* button);

    /// The loaded level's number, or 0 without a loader.
    static int Level();
    /// The "等级胜负" report: the level followed by "_胜利" or "_失败".
    static void ReportResult(bool won);
};
