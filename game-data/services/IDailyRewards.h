#pragma once
// The reward icon table of the seven-day sign-in (`DailyRewards.instance.rewardSprit`, meta/daily), seen
// from below: flying rewards show the icon of a reward number. Until the meta-game registers, the icons come
// from the same pictures its table falls back to, "Sprites/UI/reward_<RewardType member name>".

#include <memory>

#include "engine/assets/Sprite.h"
#include "framework/resources/UResources.h"
#include "game-data/data/GameEnums.h"

class IDailyRewards {
public:
    virtual ~IDailyRewards() = default;
    /// The icon of reward number `type` (a RewardType number); null outside the table.
    virtual std::shared_ptr<engine::Sprite> rewardSprit(int type) {
        if (type < 0 || type >= kRewardTypeCount) return nullptr;
        return UResources::Load<engine::Sprite>("Sprites/UI/reward_" +
                                                RewardTypeName(static_cast<RewardType>(type)));
    }
};
