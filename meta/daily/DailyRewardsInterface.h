#pragma once
// The seven-day sign-in popup: eight reward cells (day 7 shows two) with the days signed ticked, and the
// sign-in button, greyed once today is signed. A sign-in shows its reward (which a video may double) and
// closes the popup a second later.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/RewardItem.h"

class Popup;

class DailyRewardsInterface : public engine::Behaviour {
public:
    /// Seconds from a sign-in to the popup's close.
    static constexpr float kCloseDelay = 1.0f;

    std::vector<engine::Ref<engine::Image>> signBtn;  // the sign-in button's images
    std::vector<engine::Ref<RewardItem>> days;        // one cell per week-list entry
    engine::Ref<Popup> _popup;
    DailyStatus signStatus = DailyStatus::None;
    int dayNum = 0;

    void SignInClick();
    void ButtonClickAudio();

    void Start() override;
    static void Describe(engine::Reflect<DailyRewardsInterface>& r);

private:
    void GreySignButton();
    engine::Coroutine CloseLater(Tessel::Data::Json::JArray list);
};
