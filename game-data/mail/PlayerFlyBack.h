#pragma once
// The returning-player mail, on the splash's persistent game data. Once per run it restores the mail list from
// the plain preference "MailCache"; when it starts it gives a player who was away long enough
// (3 days the first time, 7 days later) a gift mail and shows the mail button's red dot while mails wait;
// when destroyed it stamps "LastQuitTime".
//
// The mail list is written to "MailCache" whenever it changes (and when this component is destroyed), and
// "alreadyBackOnce" is stored only after the gift mail is saved, so a killed game loses no mail.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game-data/data/MailInfo.h"

class PlayerFlyBack : public engine::Behaviour {
public:
    /// The restoring step has run in this run.
    static inline bool isAwaked = false;

    /// Adds the gift mail (SingleBreaker x 2, RowBreaker x 2, ColumnBreaker x 2) to the mail list.
    void SendRewardMail();

    /// Writes the mail list to "MailCache". False (nothing written) while no mail list is registered, so
    /// a run without the meta-game never overwrites stored mails with an empty list.
    static bool SaveMailCache();
    /// A local date and time as ticks of 100 ns since 0001-01-01 (the form "LastQuitTime" is stored in).
    static int64_t LocalTicks(const engine::DateTime& local);
    /// Whole days (truncated) from `lastQuitTicks` to the local midnight that began `now`'s day.
    static int64_t DaysAway(int64_t lastQuitTicks, const engine::DateTime& now);
    /// Forgets this run's restore (a new run in the same process: tests).
    static void ResetRun();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<PlayerFlyBack>& r) { r.Base<engine::Behaviour>(); }

private:
    static void Restore();
    static inline int changedListener_ = 0;
};
