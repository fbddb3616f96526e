/*
 * Shows the week list of DailyRewards in the cells and passes the player's sign-in to that model.
 * Start copies status and day count into the popup's own fields, and SignInClick decides by these
 * copies and renews them after a sign-in. Both a sign-in and a press on an already signed day end
 * in CloseLater, which closes the popup.
 */
#include "meta/daily/DailyRewardsInterface.h"

#include "framework/localisation/LocalizedUtil.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "meta/daily/GetItemPopup.h"
#include "ui/widgets/UIGreyOut.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JToken;
using Tessel::Localization::LocalizedUtil;

void DailyRewardsInterface::Start() {
    DailyRewards* model = DailyRewards::instance();
    if (!model) return;
    // Must run before the reads below, as it may draw a new list and set the day count to 0.
    model->CheckMakeList();
    signStatus = model->dailyStatus();
    if (signStatus == DailyStatus::AlreadyGet) GreySignButton();
    dayNum = model->DayNum();
    for (size_t index = 0; index < days.size(); ++index) {
        RewardItem* cell = days[index].Get();
        if (!cell) continue;
        const JToken entry = model->makeList[std::to_string(index)];
        cell->SetData(entry["itemId"].OptInt(0), entry["amount"].OptInt(0));
        // With `dayNum` 3 the cells 0, 1 and 2 are ticked. The second test is for the eighth cell:
        // its index 7 is not below 7, yet it belongs to day 7.
        if (static_cast<int>(index) < dayNum || dayNum == DailyRewards::kWeekDays) cell->SetTick(false);
    }
}

void DailyRewardsInterface::GreySignButton() {
    for (const auto& image : signBtn)
        if (engine::Image* i = image.Get()) TesselUI::UIGreyOut::SetGreyMaterail(i, true);
}

void DailyRewardsInterface::SignInClick() {
    DailyRewards* model = DailyRewards::instance();
    if (!model) return;
    JArray list = nullptr;  // not {nullptr}: that is a list holding one null
    // Break is accepted like CanGet: the model has already started a new week, but its status
    // reads Break until this sign-in stores a new time.
    if (signStatus == DailyStatus::CanGet || signStatus == DailyStatus::Break) {
        // Past a full week there is no cell to tick; the model draws a new week before that can happen.
        if (dayNum < 0 || dayNum >= DailyRewards::kWeekDays) return;
        list = model->getReward(dayNum);
        if (RewardItem* cell = dayNum < static_cast<int>(days.size()) ? days[dayNum].Get() : nullptr)
            cell->SetTick(true);
        ++dayNum;
        // Read again after getReward has stored the time, so that a further press takes the branch
        // for an already signed day.
        signStatus = model->dailyStatus();
        GreySignButton();
        // `dayNum` is already raised here: signing day 7 takes it from 6 to 7. The tick above went
        // to cell 6, and this one adds cell 7.
        if (dayNum == DailyRewards::kWeekDays && days.size() > 7)
            if (RewardItem* last = days[7].Get()) last->SetTick(true);
    } else if (signStatus == DailyStatus::AlreadyGet) {
        CommonTip::Show(LocalizedUtil::t("DailyReward_Already_Sign"));
    } else {
        return;
    }
    // After a press on a signed day `list` is still null, so the popup closes without showing a
    // reward.
    StartCoroutine(CloseLater(list), "CloseLater");
}

// Takes the list by value, so the coroutine owns its handle after SignInClick has returned. The
// popup is looked up after the wait, since it may have gone in the meantime.
engine::Coroutine DailyRewardsInterface::CloseLater(JArray list) {
    if (list != nullptr) GetItemPopup::Show(list, true, nullptr);
    co_await engine::WaitForSeconds(kCloseDelay);
    if (Popup* popup = _popup.Get()) popup->Close();
}

void DailyRewardsInterface::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

void DailyRewardsInterface::Describe(engine::Reflect<DailyRewardsInterface>& r) {
    r.Base<engine::Behaviour>();
    r.Field("signBtn", &DailyRewardsInterface::signBtn)
        .Field("days", &DailyRewardsInterface::days)
        .Field("_popup", &DailyRewardsInterface::_popup)
        .Field("signStatus", &DailyRewardsInterface::signStatus)
        .Field("dayNum", &DailyRewardsInterface::dayNum)
        .Method("SignInClick", &DailyRewardsInterface::SignInClick)
        .Method("ButtonClickAudio", &DailyRewardsInterface::ButtonClickAudio);
}
