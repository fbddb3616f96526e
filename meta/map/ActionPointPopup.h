#pragma once
// The action-point popup: the points against the cap, the time to the next point, four offers paid with
// coins (points, or one infinite period when `add` is 0) and offer 3 paid with a rewarded video, six a day
// (the count refills when the popup opens on a later day than the last video watched here).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game-data/events/ClientEvent.h"

/// One offer of the popup, set in its template.
struct ActionPointProps {
    int Type = 0;  // not read
    int cost = 0;  // coins
    int add = 0;   // action points; 0 is one infinite period

    static void Describe(engine::Reflect<ActionPointProps>& r);
};

class ActionPointPopup : public engine::Behaviour {
public:
    static constexpr const char* LastWatchAD = "LastWatchAD ";  // the trailing space is the stored key's
    static constexpr const char* WATCHADTIMES = "WATCHADTIMES";
    static constexpr int kVideoOffer = 3;

    std::vector<ActionPointProps> ApType;  // offers 0..4 as the buttons pass them
    engine::Ref<engine::Text> timestext;   // videos left today
    engine::Ref<engine::Text> aPText;      // "current/cap"
    engine::Ref<engine::Text> growthTimeText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> WatchADButton;
    int MaxwatchADTimes = 6;
    int remainADTimes = 0;

    /// The offer buttons: 3 is the video offer, the others are paid with coins.
    void OnClickGetAP(int type);
    /// Pays `cost` coins and grants `add` points (or one infinite period for 0).
    void Cost(int cost, int add);
    /// The video offer: a video watched to its end pays as Cost does and uses one of the day's videos.
    void WatchAd(int cost, int add);
    /// Greys out and disables the video button once no video is left today.
    void SetButtongrey();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<ActionPointPopup>& r);

private:
    void onGrowthTimeChange();
    void onAPChange();
    GameClient::ClientEvent::ListenerId growthId_ = 0, apId_ = 0;
};
