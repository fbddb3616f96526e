#pragma once
// The common reward popup. Show keeps the reward list ({"itemId", "amount"} entries), the doubling offer
// and the close callback and opens the popup through the game data's reward opener. When the popup starts
// it credits the whole list (so the reward is owned as soon as it shows) and fills one cell per entry; on
// collect the cells fly to the coin counter or the bag; with the offer, a video watched to its end credits
// the list once more.
//
// Timings (game time): a flight scales to half over 0.8 s while it moves to its target over 0.8 s, then the
// cell hides, the counter updates and 0.4 s later the next step runs; targets pulse 0.8 s after the
// flights start (0.4 s); the offer shows 1 s after collect (cells grow back over 0.5 s), its close button
// 1 s later.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/json/JToken.h"
#include "meta/daily/RewardItem.h"

class GetItemPopup : public engine::Behaviour {
public:
    static constexpr float kFlyTime = 0.8f;
    static constexpr float kLandPause = 0.4f;
    static constexpr float kPulseDelay = 0.8f, kPulseTime = 0.4f;
    static constexpr float kOfferDelay = 1.0f, kCellGrowTime = 0.5f, kCloseDelay = 1.0f;

    /// One credited entry: a reward kind and its amount.
    using Entry = std::pair<int, int>;

    static inline Tessel::Data::Json::JArray _rewards{nullptr};
    static inline bool _showAd = false;
    static inline std::function<void()> _closeCb;

    engine::Ref<engine::Text> coinAmount;    // coins inside the popup; where coins fly
    engine::Ref<engine::Transform> package;  // the bag icon; where every other reward flies
    engine::Ref<engine::GameObject> getBtn;  // collect
    engine::Ref<engine::GameObject> adBtn;   // double by a video
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> adTip;       // the doubling offer's label
    std::vector<engine::Ref<RewardItem>> items;  // the cells, each in a holder inside a row
    int _count = 0;                              // cells in use

    /// Keeps the three and opens the popup without a background. Without an opener to show it, the list is
    /// credited at once (and the close callback run), so no reward is lost.
    static void Show(const Tessel::Data::Json::JArray& re, bool showAd, std::function<void()> closeCb);
    /// Credits every entry of a reward list and returns what it credited. An entry of no known kind or with
    /// an amount below 1 is logged and skipped; InfiniteAP starts or adds that many infinite periods.
    static std::vector<Entry> Credit(const Tessel::Data::Json::JArray& rewards);

    /// Collect: the cells fly; without the offer the popup closes after the last landing (at once when no
    /// cell is in use).
    void GetClick();
    /// The doubling video.
    void GoAdClick();
    /// Hides the popup's content, closes it and then calls the close callback (once).
    void CloseClick();
    /// Makes Show the game data's reward popup (GameServices::ItemPopup()); RegisterMetaTypes calls it.
    static void RegisterService();

    void Awake() override;
    void Start() override;
    static void Describe(engine::Reflect<GetItemPopup>& r);

private:
    void FlyAll(bool pulse);
    void itemFly(RewardItem* cell, engine::Transform* target, std::function<void()> onDone);
    engine::Coroutine targetScale(engine::Ref<engine::Transform> target);
    engine::Coroutine ShowAD();
    void ShowCoins();

    // What Show handed to this very popup: a second Show before it starts cannot change it.
    Tessel::Data::Json::JArray rewards_{nullptr};
    bool showAd_ = false;
    std::function<void()> closeCb_;
    bool closed_ = false;
};
