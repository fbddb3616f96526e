#pragma once
// One task's panel of the daily-task popup (the popup holds one per task, each set to its TaskType): the
// task's reward cells, its progress bar, its action button, and on the online-time panel the countdown.
// Every button first claims a complete, unclaimed task; claimed tasks sink to the bottom of the list.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game-data/data/TaskType.h"
#include "game-data/events/ClientEvent.h"
#include "game-data/services/IPopupOpener.h"
#include "meta/daily/RewardItem.h"

class Popup;

template <>
struct engine::EnumNames<TaskType> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "WatchAD"}, {1, "UseProps"}, {2, "PassLelve"}, {3, "GetChease"}, {4, "OnlineTime"}};
    }
};

class DailyTaskPopup : public engine::Behaviour {
public:
    /// Seconds of the progress bar's move.
    static constexpr float kProgressTime = 0.5f;

    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::GameObject> goBtn;
    std::vector<engine::Ref<RewardItem>> rewardItems;
    TaskType CurTaskType = TaskType::WatchAD;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<Popup> Pop;                // the whole daily-task popup
    engine::Ref<IPopupOpener> levelPopup;  // the pre-level popup
    engine::Ref<engine::Text> CD;          // the online-time countdown (that panel only)

    // ---- buttons ----
    /// Pass-level and booster panels: claims, else closes the popup and offers the highest opened level.
    void OnPlayGameClick();
    /// Video panel: claims, else a rewarded video adds one.
    void OnWatchADClick();
    /// Online-time panel: claims.
    void OnOlineTimeClick();
    /// Chest panel: claims, else closes the popup so the player can reach the map's chest.
    void OnCheastClick();

    void updateUI();
    void setProgress(int pg);

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<DailyTaskPopup>& r);

private:
    /// Claims a complete, unclaimed task; true when it did.
    bool Claim();
    void onOnlineCD();
    void SetLabel(const char* key);
    void ShowCountdown(bool shown);
    void ShowLabel(bool shown);
    GameClient::ClientEvent::ListenerId onlineId_ = 0;
    engine::Tween bar_;
};
