/*
 * Writes progress straight into the save for the panel's buttons, which Describe registers by
 * name. The level buttons go through SetOpenedLevel, so its clamp is the one place that bounds the
 * level they store. The item and star buttons go through GameData and do nothing when it is
 * absent.
 */
#include "meta/map/GM.h"

#include <algorithm>

#include "engine//platform/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/progress/GameData.h"

using Tessel::Security::PlayerPrefsAES;

void GM::SetOpenedLevel(int level) {
    const Configure* tuning = Configure::instance();
    const int maxLevel = tuning ? tuning->maxLevel : 100;
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when low
    // exceeds high. With maxLevel 100, a request for 400 stores 100.
    PlayerPrefsAES::SetInt(Configure::opened_level, std::clamp(level, 1, std::max(1, maxLevel)));
}

void GM::UnLockAdd10Level() {
    const GameData* data = GameData::Ins();
    SetOpenedLevel((data ? data->GetOpendedLevel() : 1) + 10);
}
void GM::UnLock9Level() {
    SetOpenedLevel(9);
}
void GM::UnLock29Level() {
    SetOpenedLevel(29);
}
void GM::UnLock100Level() {
    SetOpenedLevel(100);
}
void GM::UnLockAllLevel() {
    SetOpenedLevel(400);
}

void GM::ChangeItem() {
    if (GameData* data = GameData::Ins()) {
        data->ChangeItem(RewardType::Coupon, 1000);
        data->ChangeItem(RewardType::PlayCoin, 100000);
    }
}

void GM::ChangeStar() {
    if (GameData* data = GameData::Ins()) data->SetLevelStar();
}

void GM::ClearAllPlayerPrefs() {
    engine::PlayerPrefs::DeleteAll();
    // Written after the wipe, so the save holds level 1 as opened.
    PlayerPrefsAES::SetInt(Configure::opened_level, 1);
}

void GM::Describe(engine::Reflect<GM>& r) {
    r.Base<engine::Behaviour>();
    r.Method("UnLockAdd10Level", &GM::UnLockAdd10Level)
        .Method("UnLock9Level", &GM::UnLock9Level)
        .Method("UnLock29Level", &GM::UnLock29Level)
        .Method("UnLock100Level", &GM::UnLock100Level)
        .Method("UnLockAllLevel", &GM::UnLockAllLevel)
        .Method("ChangeItem", &GM::ChangeItem)
        .Method("ChangeStar", &GM::ChangeStar)
        .Method("ClearAllPlayerPrefs", &GM::ClearAllPlayerPrefs);
}
