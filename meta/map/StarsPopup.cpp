/*
 * Shows the stars not yet exchanged for a reward, lets the player claim one reward at a time and
 * lists the star groups. Start and each claim go through setProgress, which derives the texts,
 * buttons and bar from the game data, so no count is kept here. A claim also hides the advert area
 * while the reward popup is up.
 */
#include "meta/map/StarsPopup.h"

#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/json/JArray.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/progress/GameData.h"
#include "meta/daily/GetItemPopup.h"

using Tessel::Localization::LocalizedUtil;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
// The method is named by a string and needs no receiver, so a misspelt name passes silently.
void TellAds(const engine::Ref<engine::GameObject>& ads, const char* method) {
    if (engine::GameObject* area = ads.Get())
        area->SendMessage(method, {}, engine::SendMessageOptions::DontRequireReceiver);
}
}  // namespace

void StarsPopup::Start() {
    setProgress();
    auto list = std::make_shared<TesselUI::IList>();
    if (const GameData* data = GameData::Ins())
        for (const LevelStar& group : data->StarList) list->emplace_back(group);
    if (TesselUI::SimpleScroller* scroller = levelList.Get()) scroller->SetDatas(list);
}

// Without game data the count is 0 and the popup asks for stars. If kStarsPerClaim were 20, 15
// stars would report 5 missing and move the bar to 0.75; 23 would be claimable with the bar capped
// at 1.
void StarsPopup::setProgress() {
    const GameData* data = GameData::Ins();
    const int a = data ? data->NoReceiveStar() : 0;
    if (engine::Text* t = progressText.Get()) t->text = std::to_string(a);
    const bool claimable = a >= kStarsPerClaim;
    Show(needBtn, !claimable);
    Show(receiveBtn, claimable);
    if (engine::Text* t = needText.Get())
        t->text = claimable ? LocalizedUtil::t("StarsPopup_CanGetReward")
                            : LocalizedUtil::t("StarsPopup_NeedStar", {kStarsPerClaim - a});
    if (engine::Slider* bar = starProgress.Get()) {
        // The tween runs for half a second and may outlast the popup, so its callbacks check a Ref
        // on each use.
        engine::Ref<engine::Slider> held(bar);
        const float end = claimable ? 1.0f : static_cast<float>(a) / kStarsPerClaim;
        // Starting from the bar's present value makes a refresh after a claim glide from where the
        // bar stands.
        engine::Tweens::To([held] { return held ? held->value : 0.0f; },
                           [held](float v) {
                               if (engine::Slider* s = held.Get()) s->SetValue(v);
                           },
                           end, 0.5f)
            .SetTarget(bar);
    }
}

void StarsPopup::ReceiveStar() {
    GameData* data = GameData::Ins();
    // Checked again here, as the method can also be called by name, whatever button is showing.
    if (!data || data->NoReceiveStar() < kStarsPerClaim) return;
    TellAds(ads, "HideAds");
    // The callback gets its own copy of the Ref, so it does not need this popup to be alive when
    // the reward popup ends.
    engine::Ref<engine::GameObject> area = ads;
    GetItemPopup::Show(Tessel::Data::Json::JArray::Parse(R"([{"itemId": 8, "amount": )" +
                                                         std::to_string(kCoinsPerClaim) + "}]"),
                       true, [area] { TellAds(area, "ShowAds"); });
    // Adds one claim's worth rather than the whole count, so surplus stars stay available for the
    // next claim. setProgress has to follow, to draw from the updated data.
    data->SetReceiveStar(data->ReceiveStar() + kStarsPerClaim);
    setProgress();
}

void StarsPopup::NeedStarClick() {
    if (IPopupOpener* opener = needStar.Get()) opener->OpenPopup(true, true);
}

void StarsPopup::Describe(engine::Reflect<StarsPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("starProgress", &StarsPopup::starProgress)
        .Field("needText", &StarsPopup::needText)
        .Field("progressText", &StarsPopup::progressText)
        .Field("receiveBtn", &StarsPopup::receiveBtn)
        .Field("needBtn", &StarsPopup::needBtn)
        .Field("levelList", &StarsPopup::levelList)
        .Field("needStar", &StarsPopup::needStar)
        .Field("ads", &StarsPopup::ads);
    r.Method("ReceiveStar", &StarsPopup::ReceiveStar)
        .Method("NeedStarClick", &StarsPopup::NeedStarClick)
        .Method("setProgress", &StarsPopup::setProgress);
}
