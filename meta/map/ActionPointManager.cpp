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
    const int64_t elapsed = Now() - _LastTime;
    // The ticker goes on counting from the stored period start, so a restart does not delay the next point.
    if (elapsed >= 0) _modTime = elapsed % APCD;
    if (elapsed >= APCD && _CurrrntAP < _MaxAP) {
        const int64_t periods = elapsed / APCD;
        const int64_t start = _LastTime;
        AddAP(true, static_cast<int>(std::min<int64_t>(periods, kMaxPoints)), false);
        // Still below the cap: the part of a period already passed must survive the next restart, so the
        // stored start moves on by whole periods only.
        if (_CurrrntAP < _MaxAP) {
            _LastTime = start + periods * APCD;
            PlayerPrefsAES::SetLong(LastAddAPTime, _LastTime);
        }
    }
    RestoreInfinite();
    RestartTicker();
}

void ActionPointManager::RestoreInfinite() {
    const int64_t now = Now();
    int64_t end = PlayerPrefsAES::GetLong(InfiniteAPEnd, 0);
    if (end <= 0) {
        // Saves from before the stored end: the run as its start and whole periods left tell it.
        const int32_t span = infiniteTime * (overlaytime + 1);
        end = PlayerPrefsAES::GetLong(LastUseInfiniteAP, 0) + span;
    }
    if (now < end) {
        isInfiniteAP = true;
        RemainInfiniteTime = end - now;
    }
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
    if (iscutfrom30) {
        SetLastAddAPTime();
        _modTime = 0;
    }
    const int before = _CurrrntAP;
    if (isLimit) {
        // Regeneration: up to the cap only, and it starts a new period.
        if (_CurrrntAP < _MaxAP) _CurrrntAP = std::clamp(_CurrrntAP + point, 0, _MaxAP);
        SetLastAddAPTime();
        if (gameObject()->activeInHierarchy()) RestartTicker();
    } else {
        long long sum = static_cast<long long>(_CurrrntAP) + point;
        _CurrrntAP = static_cast<int>(std::clamp<long long>(sum, 0, kMaxPoints));
    }
    ChangeAP = _CurrrntAP - before;
    EventManager::EventAPChange().Trigger();
    PlayerPrefsAES::SetInt(CurrentActionPoint, _CurrrntAP);
}

void ActionPointManager::SetIsInfiniteAP(bool on) {
    if (on) {
        AddInfinitePeriods(1);
        return;
    }
    isInfiniteAP = false;
    StoreInfiniteEnd(Now());
}

void ActionPointManager::AddInfinitePeriods(int periods) {
    if (periods < 1) return;
    const int64_t span = static_cast<int64_t>(infiniteTime) * periods;
    isInfiniteAP = true;
    if (RemainInfiniteTime >= 1) {
        RemainInfiniteTime += span;
        UpdateOverlay();
    } else {
        PlayerPrefsAES::SetLong(LastUseInfiniteAP, Now());
        RemainInfiniteTime = span;
    }
    StoreInfiniteEnd(Now() + RemainInfiniteTime);
}

void ActionPointManager::UpdateOverlay() {
    const int whole = static_cast<int32_t>(RemainInfiniteTime) / infiniteTime;
    if (whole == overlaytime) return;
    overlaytime = whole;
    PlayerPrefsAES::SetInt(Configure::OVERLAY_TIME, overlaytime);
}

void ActionPointManager::StoreInfiniteEnd(int64_t end) {
    PlayerPrefsAES::SetLong(InfiniteAPEnd, end);
}

engine::Coroutine ActionPointManager::UpdateTime() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        ++_modTime;
        EventManager::EventGrowthTimeChange().Trigger();
        if (isInfiniteAP) {
            --RemainInfiniteTime;
            EventManager::EventInfiniteChange().Trigger();
            UpdateOverlay();
            if (RemainInfiniteTime <= 0) {
                SetIsInfiniteAP(false);
                // The screens learn of the end from one more change, with the flag already off.
                EventManager::EventInfiniteChange().Trigger();
            }
        }
        if (_modTime >= APCD) {
            AddAP(true, 1, false);  // starts the next ticker
            _modTime = 0;
            co_return;
        }
    }
}

void ActionPointManager::Describe(engine::Reflect<ActionPointManager>& r) {
    r.Base<engine::Behaviour>();
    r.Method("SetLastAddAPTime", &ActionPointManager::SetLastAddAPTime);
}
