#pragma once
// A free-coins button with a cool-down: ready (coin icon) -> a video watched to its end pays the coin reward
// -> cooling for `CD` seconds, counting down "mm:ss" once a second (also across restarts, through the
// stored "WatchAdTime") -> ready. A click while cooling does nothing.

#include <cstdint>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class AdButton : public engine::Behaviour {
public:
    static constexpr const char* WatchAdTime = "WatchAdTime";

    engine::Ref<engine::Text> timeText;    // the cool-down left
    engine::Ref<engine::GameObject> coin;  // shown while a video can be watched
    int64_t CD = 300;
    int64_t _watchTime = 0;  // unix seconds of the last video watched here

    bool CanWatchAd() const;
    int64_t SurplusTime() const;

    void AdBtnClick();
    /// Records the watch time (now), stored.
    void AdFinish();
    /// The countdown, once a second until the cool-down is over.
    engine::Coroutine UpdateTime();

    void Start() override;
    static void Describe(engine::Reflect<AdButton>& r);

private:
    void ShowCooling(bool cooling);
    void WriteTime();
};
