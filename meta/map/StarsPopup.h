#pragma once
// The star road: every 15 stars not yet claimed pay 10 coins; below it the groups of ten levels with their
// stars, and a way to the levels still short of three stars. A per-scene singleton (StarsPopup::Ins()).

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"
#include "game-data/services/IPopupOpener.h"
#include "ui/widgets/SimpleScroller.h"

class StarsPopup : public Singleton<StarsPopup> {
public:
    /// Stars one claim exchanges, and the coins it pays.
    static constexpr int kStarsPerClaim = 15, kCoinsPerClaim = 10;

    engine::Ref<engine::Slider> starProgress;
    engine::Ref<engine::Text> needText, progressText;
    engine::Ref<engine::GameObject> receiveBtn, needBtn;
    engine::Ref<TesselUI::SimpleScroller> levelList;
    engine::Ref<IPopupOpener> needStar;
    /// The advert area; may be absent. Told "HideAds" and "ShowAds" by name.
    engine::Ref<engine::GameObject> ads;

    void ReceiveStar();
    void NeedStarClick();
    void setProgress();

    void Start() override;
    static void Describe(engine::Reflect<StarsPopup>& r);
};
