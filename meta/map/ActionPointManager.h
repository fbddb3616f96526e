#pragma once
// Action points: up to 30 come back by themselves, one every 420 s (also while the game is closed);
// rewards and spends change them within 0..1000. Every change is stored ("CurrentActionPoint") and
// announced (EventAPChange). Infinite-energy periods of 1800 s stack; the end of a run is stored
// ("InfiniteAPEnd") so a stack survives restarts (saves without it rebuild from "LastUseInfiniteAP" and
// "OVERLAY_TIME"). A per-scene singleton (ActionPointManager::Ins()).

#include <cstdint>

#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IActionPointManager.h"

class ActionPointManager : public Singleton<ActionPointManager>, public IActionPointManager {
public:
    static constexpr const char* CurrentActionPoint = "CurrentActionPoint";
    static constexpr const char* LastAddAPTime = "LastAddAPTime";
    static constexpr const char* LastUseInfiniteAP = "LastUseInfiniteAP";
    /// Unix seconds at which the running infinite-energy run ends (0: none stored).
    static constexpr const char* InfiniteAPEnd = "InfiniteAPEnd";
    static constexpr int kMaxPoints = 1000;

    int64_t _modTime = 0;  // seconds counted in the current regeneration period
    bool isInfiniteAP = false;
    int APCD;  // seconds per regenerated point
    int infiniteTime = 1800;
    int _MaxAP = 30;   // the cap of regeneration
    int ChangeAP = 0;  // the points the last AddAP really changed (what the map's label shows)
    int64_t RemainInfiniteTime = 0;
    int64_t _LastTime = 0;  // start of the current regeneration period (unix seconds, stored)
    int _CurrrntAP = 0;
    int overlaytime = 0;  // whole infinite periods still left (stored as "OVERLAY_TIME")

    ActionPointManager();

    bool IsInfiniteAP() const override { return isInfiniteAP; }
    /// true starts an infinite period or adds one to the running run; false ends the run.
    void SetIsInfiniteAP(bool on);
    /// Starts a run of `periods` infinite periods or adds them to the running one; nothing below 1.
    void AddInfinitePeriods(int periods);
    int CurrentAP() const override { return _CurrrntAP; }
    int64_t ModTime() const override { return _modTime; }
    void SetModTime(int64_t seconds) override { _modTime = seconds; }
    /// Seconds to the next point, counted from the stored period start (negative once overdue).
    int64_t RemainTime() const;
    bool IsAddAP() const;
    /// isLimit: regeneration (capped at 30, restarts the period); else rewards and spends (0..1000).
    /// iscutfrom30 first restarts the regeneration period now (its counted seconds too).
    void AddAP(bool isLimit, int point, bool iscutfrom30) override;
    void SetLastAddAPTime();

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<ActionPointManager>& r);

private:
    /// The one-second ticker, started and stopped by its name "UpdateTime".
    engine::Coroutine UpdateTime();
    void RestartTicker();
    /// Restores a running infinite run from the stored values.
    void RestoreInfinite();
    /// overlaytime from the remaining time; stored when it changed.
    void UpdateOverlay();
    void StoreInfiniteEnd(int64_t end);
};
