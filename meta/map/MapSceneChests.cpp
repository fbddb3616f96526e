// The map's two chests: the level chest beside every tenth level and the airdrop chest that comes back
// 420 s after it was opened.

#include <algorithm>

#include "engine//core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "meta/map/MapScene.h"

using Tessel::Security::PlayerPrefsAES;

namespace {
int OpenedLevel() {
    const GameData* data = GameData::Ins();
    return data ? data->GetOpendedLevel() : 1;
}
int MaxLevel() {
    const Configure* tuning = Configure::instance();
    return tuning ? tuning->maxLevel : 100;
}
}  // namespace

// ---- level chest ------------------------------------------------------------------------------------------

void MapScene::PlaceLevelChest() {
    engine::GameObject* chest = LevelCheast.Get();
    auto* rect = chest ? engine::RectTransform::Of(chest->transform()) : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(LevelAnchored(LevecheastLevel) + engine::Vector2(kChestOffsetX, kChestOffsetY));
}

void MapScene::LevelCheastInit() {
    if (PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 0) == 0) {
        PlayerPrefsAES::SetBool(Configure::IS_LEVELCHEAST_ON, true);
        PlayerPrefsAES::SetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 10);
    }
    isLevelCheastOn = PlayerPrefsAES::GetBool(Configure::IS_LEVELCHEAST_ON, false);
    LevecheastLevel = PlayerPrefsAES::GetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, 10);
    if (engine::GameObject* chest = LevelCheast.Get()) chest->SetActive(isLevelCheastOn);
    PlaceLevelChest();
}

void MapScene::ChangeLevelCheastSwitch() {
    // The chest always moves on, so the same ten levels never pay twice; claimed early it goes off until the
    // player reaches its next level, and past the last level there is none.
    const bool early = OpenedLevel() < LevecheastLevel;
    LevecheastLevel += 10;
    PlayerPrefsAES::SetInt(Configure::CURRENT_LEVELCHEAST_LEVEL, LevecheastLevel);
    const bool on = !early && LevecheastLevel <= MaxLevel();
    PlayerPrefsAES::SetBool(Configure::IS_LEVELCHEAST_ON, on);
    if (engine::GameObject* chest = LevelCheast.Get()) chest->SetActive(on);
    if (on) PlaceLevelChest();
}

// ---- airdrop chest ----------------------------------------------------------------------------------------

void MapScene::AirdropCheastInit() {
    const int64_t elapsed = engine::Time::UnixSeconds() - PlayerPrefsAES::GetLong(Configure::CHEAST_CLICK, 0);
    if (elapsed >= Constants::CheastCD) {
        if (engine::GameObject* chest = Cheast.Get()) chest->SetActive(true);
        return;
    }
    // A stored click in the future (a clock set back) waits no longer than one full wait.
    remainTime = std::min<int64_t>(Constants::CheastCD - elapsed, Constants::CheastCD);
    StopCoroutine("CheastUpdate");
    StartCoroutine(CheastUpdate(), "CheastUpdate");
}

engine::Coroutine MapScene::CheastUpdate() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        remainTime -= 1;
        if (remainTime <= 0) {
            if (engine::GameObject* chest = Cheast.Get()) chest->SetActive(true);
            co_return;
        }
    }
}

void MapScene::CheastButtonClick() {
    IPopupOpener* opener = CheastPopup.Get();
    if (!opener || opener->InsPopup()) return;
    opener->OpenPopup(true, true);
    if (engine::GameObject* chest = Cheast.Get()) chest->SetActive(false);
    PlayerPrefsAES::SetLong(Configure::CHEAST_CLICK, engine::Time::UnixSeconds());
    remainTime = Constants::CheastCD;
    StopCoroutine("CheastUpdate");
    StartCoroutine(CheastUpdate(), "CheastUpdate");
    GameClient::StatEvent::空投宝箱.Trigger();
}
