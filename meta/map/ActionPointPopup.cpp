/*
 * Shows the regenerating points and sells more of them. Start settles the day's video count, draws
 * both readouts once and then subscribes them to the growth-time and point-change events, so the
 * manager's ticker and AddAP redraw the popup from then on. A button passes an index into ApType:
 * coin offers go straight to Cost, while the video offer reaches Cost only from the callback given
 * to RewardVideo::Watch. Points granted by Cost come back through EventAPChange, which is why Cost
 * itself touches no label.
 */
#include "meta/map/ActionPointPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/events/EventManager.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "level-flow/CommonTip.h"
#include "level-flow/TimeUtil.h"
#include "meta/map/ActionPointManager.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/settings/RewardVideo.h"
#include "ui/widgets/UIGreyOut.h"

using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

void ActionPointProps::Describe(engine::Reflect<ActionPointProps>& r) {
    r.Field("Type", &ActionPointProps::Type)
        .Field("cost", &ActionPointProps::cost)
        .Field("add", &ActionPointProps::add);
}

void ActionPointPopup::Start() {
    // The refill has to come before the read below. With no video ever watched the stamp is 0,
    // which counts as an earlier day, so the first opening stores the full count instead of
    // reading the default 0.
    if (PlayerPrefsAES::GetLong(LastWatchAD, 0) < TimeUtil::Todaystamp())
        PlayerPrefsAES::SetInt(WATCHADTIMES, MaxwatchADTimes);
    remainADTimes = PlayerPrefsAES::GetInt(WATCHADTIMES, 0);
    if (engine::GameObject* button = WatchADButton.Get())
        if (auto* animated = button->GetComponent<AnimatedButton>()) animated->interactable = true;
    SetButtongrey();
    if (engine::Text* text = timestext.Get()) text->text = std::to_string(remainADTimes);
    onAPChange();
    onGrowthTimeChange();
    // The listeners hold a Ref instead of `this` and check it on each event, so an event that
    // arrives after the popup is gone does nothing.
    engine::Ref<ActionPointPopup> self(this);
    growthId_ = EventManager::EventGrowthTimeChange().Register([self](auto&, const auto&) {
        if (ActionPointPopup* popup = self.Get()) popup->onGrowthTimeChange();
    });
    apId_ = EventManager::EventAPChange().Register([self](auto&, const auto&) {
        if (ActionPointPopup* popup = self.Get()) popup->onAPChange();
    });
}

// Gives back the two ids taken in Start; otherwise each opening of the popup would leave two more
// listeners behind in the events.
void ActionPointPopup::OnDestroy() {
    EventManager::EventGrowthTimeChange().Remove(growthId_);
    EventManager::EventAPChange().Remove(apId_);
}

// Works one way only: with videos left it returns without undoing a grey button. Start therefore
// sets `interactable` to true before calling it.
void ActionPointPopup::SetButtongrey() {
    if (remainADTimes > 0) return;
    engine::GameObject* button = WatchADButton.Get();
    if (!button) return;
    TesselUI::UIGreyOut::SetGreyMaterail(button->GetComponent<engine::Image>(), true);
    engine::Transform* t = button->transform();
    // Only direct children are greyed; an image nested deeper keeps its look.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* image = t->GetChild(i)->gameObject()->GetComponent<engine::Image>())
            TesselUI::UIGreyOut::SetGreyMaterail(image, true);
    if (auto* animated = button->GetComponent<AnimatedButton>()) animated->interactable = false;
}

// Runs on each tick of the manager. At or above the cap, or without a manager, t stays 0 and the
// text reads 00:00. With a 420 s period begun 100 s ago, RemainTime gives 320, shown as 05:20.
void ActionPointPopup::onGrowthTimeChange() {
    ActionPointManager* points = ActionPointManager::Ins();
    int64_t t = 0;
    // An overdue point (the ticker runs on game time) reads 00:00, never a wrapped-round hour.
    if (points && points->CurrentAP() < points->_MaxAP) t = std::max<int64_t>(0, points->RemainTime());
    if (engine::Text* text = growthTimeText.Get())
        text->text = LocalizedUtil::t("Growth_Time", {TimeUtil::FormatTime(t, "mm:ss")});
}

void ActionPointPopup::onAPChange() {
    ActionPointManager* points = ActionPointManager::Ins();
    const int current = points ? points->CurrentAP() : 0;
    // The fallback of 30 matches the manager's default cap and keeps the division below away from
    // zero.
    const int cap = points ? points->_MaxAP : 30;
    if (engine::Text* text = aPText.Get()) text->text = std::to_string(current) + "/" + std::to_string(cap);
    // The casts matter: 12 of 30 gives 0.4, where integer division would give 0 for everything
    // below the cap.
    if (engine::Slider* s = slider.Get()) s->SetValue(static_cast<float>(current) / static_cast<float>(cap));
}

void ActionPointPopup::OnClickGetAP(int type) {
    // Reported before the range check, so an index without an offer is counted too.
    GameClient::StatEvent::每种体力药水.Trigger({{"offer" + std::to_string(type), 1}});
    if (type < 0 || type >= static_cast<int>(ApType.size())) {
        engine::Debug::LogError("ActionPointPopup: no offer " + std::to_string(type));
        return;
    }
    const ActionPointProps& offer = ApType[static_cast<size_t>(type)];
    // The video offer is recognised by its position in ApType, not by its Type field, so
    // reordering the template's list changes which offer needs a video.
    if (type == kVideoOffer)
        WatchAd(offer.cost, offer.add);
    else
        Cost(offer.cost, offer.add);
}

// Every check comes before the first change, so a refused purchase leaves both coins and points as
// they were. Missing game data gives the same toast as too few coins.
void ActionPointPopup::Cost(int cost, int add) {
    GameData* data = GameData::Ins();
    if (!data || data->GetItemAmount(RewardType::PlayCoin) < cost) {
        CommonTip::Show(LocalizedUtil::t("Gold_Not_Enough"));
        return;
    }
    ActionPointManager* points = ActionPointManager::Ins();
    if (!points) {
        // Nothing to grant: nothing is charged either.
        engine::Debug::LogError("ActionPointPopup: no action points to add to");
        return;
    }
    data->ChangeItem(RewardType::PlayCoin, -cost);
    // Passing false for isLimit lets a purchase go past the regeneration cap, up to kMaxPoints,
    // and leaves the running period alone: 28 points plus 5 become 33, not 30.
    if (add != 0)
        points->AddAP(false, add, false);
    else
        points->SetIsInfiniteAP(true);
}

void ActionPointPopup::WatchAd(int cost, int add) {
    engine::Ref<ActionPointPopup> self(this);
    RewardVideo::Watch([self, cost, add] {
        ActionPointPopup* popup = self.Get();
        if (!popup || popup->remainADTimes < 1) return;
        popup->Cost(cost, add);
        --popup->remainADTimes;
        if (engine::Text* text = popup->timestext.Get()) text->text = std::to_string(popup->remainADTimes);
        // The stamp and the count belong together: Start trusts the stored count only while the
        // stamp is from today. With the count alone stored, the next opening could refill it.
        PlayerPrefsAES::SetLong(LastWatchAD, TimeUtil::Timestamp());
        PlayerPrefsAES::SetInt(WATCHADTIMES, popup->remainADTimes);
        if (popup->remainADTimes < 1) popup->SetButtongrey();
    });
}

void ActionPointPopup::Describe(engine::Reflect<ActionPointPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("ApType", &ActionPointPopup::ApType)
        .Field("timestext", &ActionPointPopup::timestext)
        .Field("aPText", &ActionPointPopup::aPText)
        .Field("growthTimeText", &ActionPointPopup::growthTimeText)
        .Field("slider", &ActionPointPopup::slider)
        .Field("WatchADButton", &ActionPointPopup::WatchADButton)
        .Field("MaxwatchADTimes", &ActionPointPopup::MaxwatchADTimes);
    r.Method("OnClickGetAP", &ActionPointPopup::OnClickGetAP)
        .Method("SetButtongrey", &ActionPointPopup::SetButtongrey);
}
