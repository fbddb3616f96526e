#include "meta/map/ActionPointManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/events/EventManager.h"
#include "game-data/services/GameServices.h"

using Tessel::Security::PlayerPrefsAES;

namespace {
int64_t Now() {
    return engine::Time::UnixSeconds();
}
}  // namespace

ActionPointManager::ActionPointManager() : APCD(Constants::ActonPointCD) {}

void ActionPointManager::Awake() {
    Singleton<ActionPointManager>::Awake();
    GameServices::Register<IActionPointManager>(this);
    _CurrrntAP = PlayerPrefsAES::GetInt(CurrentActionPoint, 0);
    _LastTime = PlayerPrefsAES::GetLong(LastAddAPTime, 0);
    overlaytime = PlayerPrefsAES::GetInt(Configure::OVERLAY_TIME, 0);
    // Points earned while the game was closed: one per whole period passed.
    int64_t elapsed = Now() - _LastTime;
    if (elapsed >= APCD && _CurrrntAP < _MaxAP)
        AddAP(true, static_cast<int>(std::min<int64_t>((elapsed - elapsed % APCD) / APCD, kMaxPoints)),
              false);
    RestartTicker();
}

void ActionPointManager::OnDestroy() {
    GameServices::Unregister<IActionPointManager>(this);
    Singleton<ActionPointManager>::OnDestroy();
}

int64_t ActionPointManager::RemainTime() const {
    return _LastTime + APCD - Now();
}

bool ActionPointManager::IsAddAP() const {
    return Now() - _LastTime >= APCD;
}

void ActionPointManager::SetLastAddAPTime() {
    _LastTime = Now();
    PlayerPrefsAES::SetLong(LastAddAPTime, _LastTime);
}

void ActionPointManager::RestartTicker() {
    // At most one ticker runs: a new one always replaces the old.
    StopCoroutine("UpdateTime");
    StartCoroutine(UpdateTime(), "UpdateTime");
}

void ActionPointManager::AddAP(bool isLimit, int point, bool iscutfrom30) {
    _modTime = (Now() - _LastTime) % APCD;
    if (iscutfrom30) SetLastAddAPTime();
    if (isLimit) {
        // Regeneration: up to the cap only, and it starts a new period.
        if (_CurrrntAP < _MaxAP) _CurrrntAP = std::clamp(_CurrrntAP + point, 0, _MaxAP);
        SetLastAddAPTime();
        if (gameObject()->activeInHierarchy()) RestartTicker();
    } else {
        long long sum = static_cast<long long>(_CurrrntAP) + point;
        _CurrrntAP = static_cast<int>(std::clamp<long long>(sum, 0, kMaxPoints));
    }
    ChangeAP = point;
    EventManager::EventAPChange().Trigger();
    PlayerPrefsAES::SetInt(CurrentActionPoint, _CurrrntAP);
}

engine::Coroutine ActionPointManager::UpdateTime() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        ++_modTime;
        EventManager::EventGrowthTimeChange().Trigger();
        if (_modTime >= APCD) {
            AddAP(true, 1, false);  // starts the next ticker
            _modTime = 0;
            co_return;
        }
    }
}

void ActionPointManager::SetIsInfiniteAP(bool on) {
    isInfiniteAP = on;
    RemainInfiniteTime = on ? RemainInfiniteTime + infiniteTime : 0;
    EventManager::EventInfiniteChange().Trigger();
}

void ActionPointManager::Describe(engine::Reflect<ActionPointManager>& r) {
    r.Base<engine::Behaviour>();
    r.Method("SetLastAddAPTime", &ActionPointManager::SetLastAddAPTime);
}
