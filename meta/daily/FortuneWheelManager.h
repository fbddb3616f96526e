#pragma once
// The lucky wheel popup: eight prize sectors, one free spin per local calendar day and further spins for
// coupons; a refresh for coins shuffles the prizes over the sectors and raises their amounts (up to three
// times before the next spin); five milestone boxes (5, 10, 20, 35, 50 spins) pay once per cycle.
//
// A sector's chance is the weight of configuration entry i ("randomV", in percent); its prize is entry
// ItemLocal[i]. The spin turns the wheel in the negative direction for 4 s (smootherstep), five turns and
// the sector's angle past where it stood.
//
// Sections: fields, buttons, the spin, amounts and layout, boxes.

#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/json/JToken.h"
#include "game-data/events/ClientEvent.h"
#include "game-data/services/IPopupOpener.h"
#include "meta/daily/RewardItem.h"

class FortuneWheelManager : public engine::Behaviour {
public:
    static constexpr float maxLerpRotationTime = 4.0f;
    static constexpr const char* LAST_FREE_TIME = "LastFreeTime";
    static constexpr const char* BOX_ON = "BoxOn";
    static constexpr const char* LastCostAddLevel = "LastCostAddLevel";
    static constexpr int TurnNum = 5;  // not used
    static constexpr int kSectors = 8;
    static constexpr int kMaxRefreshLevel = 3;
    static constexpr std::array<int, 5> kMilestones{5, 10, 20, 35, 50};
    /// Coins of the next refresh at refresh level 0..3.
    static int RefreshCostOf(int level);

    // ---- fields (template data) ----
    engine::Ref<engine::GameObject> Circle;
    engine::Ref<engine::Text> couponText, turnText, nowTurnNum, refreshCostText;
    std::vector<engine::Ref<RewardItem>> RewardItems;  // cell i sits on sector i
    engine::Ref<engine::GameObject> free, noFree;
    engine::Ref<engine::Animator> box5, box10, box20, box35, box50;
    engine::Ref<engine::GameObject> light5, light10, light20, light35, light50;
    engine::Ref<engine::GameObject> boxOpen5, boxOpen10, boxOpen20, boxOpen35, boxOpen50;
    std::vector<engine::Ref<RewardItem>> Items;  // the box preview's cells
    engine::Ref<engine::GameObject> rewardTip;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<IPopupOpener> taskPop;
    engine::Ref<engine::GameObject> KaiGuaButton;  // the developer's coupons; only with --dev

    // ---- state ----
    bool _isStarted = false;
    float _finalAngle = 0, _startAngle = 0;
    float _currentLerpRotationTime = 0;
    int _currentCoinsAmount = 0, _previousCoinsAmount = 0;  // not used
    bool isFree = false;
    int TurnCost = 1;
    int refreshCoinCost = 20;
    int refreshLevel = 0;
    Tessel::Data::Json::JArray luckyConf = nullptr;
    Tessel::Data::Json::JObject baseReward{nullptr};
    std::array<float, kSectors> _sectorsAngles{22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};
    std::array<int, kSectors> ItemLocal{0, 1, 2, 3, 4, 5, 6, 7};
    Tessel::Data::Json::JArray boxOn = nullptr;
    int currentIndex = -1;
    int _rewardCount = 0;
    bool _showTip = false;

    // ---- buttons ----
    void TurnWheel();
    void TurnWheelByCoin();
    void GetBox(int box);
    void CloseClick();
    void OpenTaskDialog();
    void ButtonClickAudio();
    void KaiGuaClick();

    void RefreshCost();
    void updateUI();
    /// The sector of a draw r (0..99) by the configured weights, or -1 when no weight covers it.
    int SectorOf(int r) const;
    int getRandomValub() const;
    /// Rewrites the amounts of the configured prizes for refresh level num - 1 (num 1..4).
    void ItemAmoutJson(int num);
    void RandomItemLocal();
    /// The reward popup's cell landed: the sectors show the amounts of the current refresh level again.
    void OnRefresh();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<FortuneWheelManager>& r);

private:
    void FillSectors();
    void checkBox();
    void ShowTip(int m);
    engine::Coroutine TipTask(int m);
    void EndSpin();
    GameClient::ClientEvent::ListenerId refreshId_ = 0;
};
