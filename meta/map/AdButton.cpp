/*
 * Moves a button between ready and cooling, with both states derived from one stored watch time.
 * Start reads that time and resumes a countdown that is still running; a finished video writes a
 * new time and starts the countdown afresh. The time left is computed from the clock at each step
 * instead of being counted down, so late steps do not lengthen the cool-down.
 */
#include "meta/map/AdButton.h"

#include <algorithm>

#include "framework/security/PlayerPrefsAES.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "level-flow/TimeUtil.h"
#include "meta/map/AdEntries.h"
#include "meta/settings/RewardVideo.h"

using Tessel::Security::PlayerPrefsAES;

// Watched at 1000 with a CD of 300, the button is ready from 1300 on. A stored time of 0, meaning
// no video yet, is ready at once.
bool AdButton::CanWatchAd() const {
    return TimeUtil::Timestamp() >= CD + _watchTime;
}

int64_t AdButton::SurplusTime() const {
    return CD + _watchTime - TimeUtil::Timestamp();
}

void AdButton::Start() {
    _watchTime = PlayerPrefsAES::GetLong(WatchAdTime, 0);
    const bool cooling = !CanWatchAd();
    ShowCooling(cooling);
    if (cooling) StartCoroutine(UpdateTime(), "UpdateTime");
}

void AdButton::ShowCooling(bool cooling) {
    if (engine::GameObject* icon = coin.Get()) icon->SetActive(!cooling);
    if (engine::Text* text = timeText.Get()) text->gameObject()->SetActive(cooling);
}

void AdButton::WriteTime() {
    // A clock moved on past the end reads 00:00 until the next step ends the countdown.
    if (engine::Text* text = timeText.Get())
        text->text = TimeUtil::FormatTime(std::max<int64_t>(0, SurplusTime()), "mm:ss");
}

engine::Coroutine AdButton::UpdateTime() {
    // Written before the first wait, so the label does not show old text for a second.
    WriteTime();
    while (true) {
        co_await engine::WaitForSeconds(1);
        ShowCooling(true);
        WriteTime();
        if (SurplusTime() < 1) {
            ShowCooling(false);
            co_return;
        }
    }
}

void AdButton::AdBtnClick() {
    if (!CanWatchAd()) return;
    GameClient::StatEvent::首页激励广告.Trigger();
    engine::Ref<AdButton> self(this);
    RewardVideo::Watch([self] {
        // Paying comes before the button check, so the coins arrive even if the button is gone by
        // the end of the video. In that case the time is stored directly, and the next button's
        // Start picks up the cool-down.
        AdEntries::PayCoins();
        if (GameData* data = GameData::Ins()) data->SetAdTime();
        AdButton* button = self.Get();
        if (!button) {
            PlayerPrefsAES::SetLong(WatchAdTime, TimeUtil::Timestamp());
            return;
        }
        // Must precede the new countdown, whose first WriteTime already reads _watchTime.
        button->AdFinish();
        button->ShowCooling(true);
        button->StopCoroutine("UpdateTime");
        button->StartCoroutine(button->UpdateTime(), "UpdateTime");
    });
}

void AdButton::AdFinish() {
    _watchTime = TimeUtil::Timestamp();
    PlayerPrefsAES::SetLong(WatchAdTime, _watchTime);
}

void AdButton::Describe(engine::Reflect<AdButton>& r) {
    r.Base<engine::Behaviour>();
    r.Field("timeText", &AdButton::timeText).Field("coin", &AdButton::coin).Field("CD", &AdButton::CD);
    r.Method("AdBtnClick", &AdButton::AdBtnClick).Method("AdFinish", &AdButton::AdFinish);
}
