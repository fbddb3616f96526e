#pragma once
// The seven-day sign-in's model; in this first form it carries the reward icon table that every reward
// icon of the game reads: rewardSprit[type] for each RewardType. The first instance is
// DailyRewards::instance(), cleared when it is destroyed.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

class DailyRewards : public engine::Behaviour {
public:
    static DailyRewards* instance();

    /// Indexed by RewardType number; slots the scene leaves empty take "Sprites/UI/reward_<member name>".
    std::vector<std::shared_ptr<engine::Sprite>> rewardSprit;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<DailyRewards>& r);
};
