/*
 * Turns the stars of the ten levels ending at the stored chest level into two button states, and
 * pays the chest. Start reads that level and draws the buttons; each click handler counts the
 * stars again and ends in Claim, directly or after the video. Claim moves the map's chest on
 * before it shows the items and closes the popup.
 */
#include "meta/map/LevelCheastPopup.h"

#include <string>

#include "framework/json/JArray.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/events/EventManager.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/map/ChestReward.h"
#include "meta/map/MapScene.h"
#include "meta/settings/RewardVideo.h"
#include "ui/widgets/UIGreyOut.h"

using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;
using TesselUI::UIGreyOut;

namespace {
void Enable(const engine::Ref<engine::Button>& button, bool enable) {
    if (engine::Button* b = button.Get()) UIGreyOut::SetBtnDisableGrey(b, enable);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.Get()) t->text = value;
}
}  // namespace

int LevelCheastPopup::Stars() const {
    const GameData* data = GameData::Ins();
    // Group i holds levels 10i+1 to 10i+10: chest level 30 gives 30 / 10 - 1 = 2, levels 21 to 30.
    // The default level 0 gives -1, which reads as no stars.
    const int group = currentLevel / 10 - 1;
    if (!data || group < 0 || static_cast<size_t>(group) >= data->StarList.size()) return 0;
    return data->StarList[static_cast<size_t>(group)].StarNum;
}

void LevelCheastPopup::Start() {
    currentLevel = PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0);
    // The listener looks the popup up through a Ref on each call, so an event that arrives after
    // the popup has gone does nothing.
    engine::Ref<LevelCheastPopup> self(this);
    listener_ = EventManager::EventLevelChange().Register([self](GameClient::ClientEvent&, const auto&) {
        if (LevelCheastPopup* popup = self.Get()) popup->onLevelChange();
    });
    const int s = Stars();
    // With 14 stars the labels read "14/15" and "14/30"; with 20 they read "Go" and "20/30"; with
    // 30, "Go" and "Get".
    if (s > 14) {
        Enable(WatchAD, true);
        SetText(ADText, "Go");
        Enable(Normal, s > 29);
        SetText(NormalText, s > 29 ? "Get" : std::to_string(s) + "/30");
    } else {
        Enable(WatchAD, false);
        SetText(ADText, std::to_string(s) + "/15");
        Enable(Normal, false);
        SetText(NormalText, std::to_string(s) + "/30");
    }
    if (!items.empty()) ChestReward::SetCell(items[0].Get(), ChestReward::BoosterOf(currentLevel), 1);
}

void LevelCheastPopup::OnDestroy() {
    // Id 0 stands for no listener, as when Start never ran.
    if (listener_ != 0) EventManager::EventLevelChange().Remove(listener_);
    listener_ = 0;
}

void LevelCheastPopup::Claim(const char* how) {
    GameServices::ActionPoints().AddAP(false, kPoints, false);
    // Two entries: item 8 with kCoins, then one booster picked by the chest level.
    const std::string list = R"([{"itemId": 8, "amount": )" + std::to_string(kCoins) + R"(}, {"itemId": )" +
                             std::to_string(static_cast<int>(ChestReward::BoosterOf(currentLevel))) +
                             R"(, "amount": 1}])";
    if (MapScene* map = MapScene::Ins()) map->ChangeLevelCheastSwitch();
    GetItemPopup::Show(Tessel::Data::Json::JArray::Parse(list), false, nullptr);
    GameClient::StatEvent::阶段宝箱按钮.Trigger({{how, 1}});
    if (auto* popup = GetComponent<Popup>()) popup->Close();
}

void LevelCheastPopup::OnClickNormalGet() {
    // The button is disabled below 30 stars; a call by name must not pay either.
    if (Stars() < 30) return;
    Claim("正常获得");
}

void LevelCheastPopup::OnClickWatchAD() {
    if (Stars() < 15) return;
    engine::Ref<LevelCheastPopup> self(this);
    // The tip needs no popup, but Claim does: it reads currentLevel and closes the popup, so it
    // runs only while the popup exists.
    RewardVideo::Watch([self] {
        CommonTip::Show(LocalizedUtil::t("Watch_Ad_Complete"));
        if (LevelCheastPopup* popup = self.Get()) popup->Claim("看广告获得");
    });
}

void LevelCheastPopup::ChangeCheastLevel() {
    PlayerPrefsAES::SetBool(Configure::IS_LEVELCHEAST_ON, false);
}

void LevelCheastPopup::onLevelChange() {
    if (MapScene* map = MapScene::Ins()) map->ChangeLevelCheastSwitch();
}

void LevelCheastPopup::Describe(engine::Reflect<LevelCheastPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Normal", &LevelCheastPopup::Normal)
        .Field("WatchAD", &LevelCheastPopup::WatchAD)
        .Field("NormalText", &LevelCheastPopup::NormalText)
        .Field("ADText", &LevelCheastPopup::ADText)
        .Field("currentLevel", &LevelCheastPopup::currentLevel)
        .Field("items", &LevelCheastPopup::items);
    r.Method("OnClickNormalGet", &LevelCheastPopup::OnClickNormalGet)
        .Method("OnClickWatchAD", &LevelCheastPopup::OnClickWatchAD)
        .Method("ChangeCheastLevel", &LevelCheastPopup::ChangeCheastLevel);
}
