#pragma once
// Action points: up to 30 come back by themselves, one every 420 s (also while the game is closed);
// rewards and spends change them within 0..1000. Every change is stored ("CurrentActionPoint") and
// announced (EventAPChange). A per-scene singleton (ActionPointManager::Ins()).
// Infinite-energy periods come with the action-point popup; here the flag only reads false.

#include <cstdint>

#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IActionPointManager.h"

class ActionPointManager : public Singleton<ActionPointManager>, public IActionPointManager {
public:
    static constexpr const char* CurrentActionPoint = "CurrentActionPoint";
    static constexpr const char* LastAddAPTime = "LastAddAPTime";
    static constexpr const char* LastUseInfiniteAP = "LastUseInfiniteAP";
    static constexpr int kMaxPoints = 1000;

    int64_t _modTime = 0;  // seconds counted in the current regeneration period
    bool isInfiniteAP = false;
    int APCD;  // seconds per regenerated point
    int infiniteTime = 1800;
    int _MaxAP = 30;   // the cap of regeneration
    int ChangeAP = 0;  // the amount of the last AddAP
    int64_t RemainInfiniteTime = 0;
    int64_t _LastTime = 0;  // start of the current regeneration period (unix seconds, stored)
    int _CurrrntAP = 0;
    int overlaytime = 0;

    ActionPointManager();

    bool IsInfiniteAP() const override { return isInfiniteAP; }
    int CurrentAP() const override { return _CurrrntAP; }
    int64_t ModTime() const override { return _modTime; }
    void SetModTime(int64_t seconds) override { _modTime = seconds; }
    /// Seconds to the next point, counted from the stored period start.
    int64_t RemainTime() const;
    bool IsAddAP() const;
    void AddAP(bool isLimit, int point, bool iscutfrom30) override;
    void SetLastAddAPTime();
    /// `IsInfiniteAP = true`: starts an infinite period of `infiniteTime` seconds or adds one to the running
    /// one, and announces it (EventInfiniteChange). False ends the period.
    void SetIsInfiniteAP(bool on);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<ActionPointManager>& r);

private:
    /// The one-second ticker, started and stopped by its name "UpdateTime".
    engine::Coroutine UpdateTime();
    void RestartTicker();
};
