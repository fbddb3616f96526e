/*
 * Previews two boosters and pays them, together with an infinite-energy period, after a video.
 * Start fixes currentLevel, and both the cells and Claim derive the boosters from it, so the
 * player gets what was shown even if the opened level changes meanwhile. Claim is reached only
 * from the video's callback.
 */
#include "meta/map/CheastPopup.h"

#include <string>

#include "framework/json/JArray.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/data/TaskType.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/ChestReward.h"
#include "meta/settings/RewardVideo.h"

using Tessel::Localization::LocalizedUtil;

void CheastPopup::Start() {
    const GameData* data = GameData::Ins();
    // Without game data level 1 stands in, which gives reward types 0 and 1.
    currentLevel = data ? data->GetOpendedLevel() : 1;
    if (Items.size() > 0) ChestReward::SetCell(Items[0].Get(), ChestReward::BoosterOf(currentLevel), 1);
    if (Items.size() > 1) ChestReward::SetCell(Items[1].Get(), ChestReward::NextBoosterOf(currentLevel), 1);
}

void CheastPopup::Claim() {
    CommonTip::Show(LocalizedUtil::t("Watch_Ad_Complete"));
    // Adds a period to a run already going instead of restarting it.
    if (ActionPointManager* ap = ActionPointManager::Ins()) ap->SetIsInfiniteAP(true);
    // At level 37 the tens are 3, so the list holds itemId 3 and itemId 4, one of each.
    const std::string list =
        R"([{"itemId": )" + std::to_string(static_cast<int>(ChestReward::BoosterOf(currentLevel))) +
        R"(, "amount": 1}, {"itemId": )" +
        std::to_string(static_cast<int>(ChestReward::NextBoosterOf(currentLevel))) + R"(, "amount": 1}])";
    GetItemPopup::Show(Tessel::Data::Json::JArray::Parse(list), false, nullptr);
    GameServices::DailyTasks().AddProgress(TaskType::GetChease, 1);
    GameClient::StatEvent::降落伞宝箱领取.Trigger();
    // Closing comes last, once everything has been paid and counted.
    if (auto* popup = GetComponent<Popup>()) popup->Close();
}

void CheastPopup::OnClickWatchAD() {
    engine::Ref<CheastPopup> self(this);
    RewardVideo::Watch([self] {
        if (CheastPopup* popup = self.Get()) popup->Claim();
    });
}

void CheastPopup::Describe(engine::Reflect<CheastPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("currentLevel", &CheastPopup::currentLevel).Field("Items", &CheastPopup::Items);
    r.Method("OnClickWatchAD", &CheastPopup::OnClickWatchAD);
}
