#pragma once
// The headless game the meta-game's fuzz targets share: the shipped resources, the game data booted (with
// an action-point manager unless a target asks for none), one frame run.

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "game-data/GameDataBoot.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/progress/GameData.h"
#include "meta/RegisterMetaTypes.h"
#include "meta/map/ActionPointManager.h"

namespace metafuzz {

struct FuzzGame {
    explicit FuzzGame(bool withActionPoints = true) {
        engine::Application::SetResourcesPath("assets/Resources");
        RegisterGameDataTypes();
        RegisterMetaTypes();
        GameDataBoot::EnsurePersistentObjects();
        if (withActionPoints) GameData::Ins()->gameObject()->AddComponent<ActionPointManager>();
        h.Step();
    }
    /// Traps when any owned amount went below 0.
    static void CheckAmounts() {
        for (int t = 0; t < kRewardTypeCount; ++t)
            if (GameData::Ins()->GetItemAmount(static_cast<RewardType>(t)) < 0) __builtin_trap();
    }
    engine::testing::Harness h;
};

}  // namespace metafuzz
