#pragma once
// The developer panel: buttons that change the saved progress directly (open levels, add currency, give
// stars, wipe everything). The map shows its button only in a run started with --dev. Opened levels never
// go past the last level.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class GM : public engine::Behaviour {
public:
    void UnLockAdd10Level();
    void UnLock9Level();
    void UnLock29Level();
    void UnLock100Level();
    void UnLockAllLevel();
    void ChangeItem();
    void ChangeStar();
    void ClearAllPlayerPrefs();

    /// Stores `level` as the highest opened level, at most Configure::maxLevel and at least 1.
    static void SetOpenedLevel(int level);
    static void Describe(engine::Reflect<GM>& r);
};
