#include "meta/daily/DailyRewards.h"

#include "framework/resources/UResources.h"
#include "game-data/data/GameEnums.h"

namespace {
engine::Ref<DailyRewards>& InsSlot() {
    static engine::Ref<DailyRewards> ins;
    return ins;
}
}  // namespace

DailyRewards* DailyRewards::instance() {
    return InsSlot().Get();
}

void DailyRewards::Awake() {
    if (!InsSlot().Get()) InsSlot() = engine::Ref<DailyRewards>(this);
    rewardSprit.resize(kRewardTypeCount);
    for (int t = 0; t < kRewardTypeCount; ++t)
        if (!rewardSprit[static_cast<size_t>(t)])
            rewardSprit[static_cast<size_t>(t)] = UResources::Load<engine::Sprite>(
                "Sprites/UI/reward_" + RewardTypeName(static_cast<RewardType>(t)));
}

void DailyRewards::OnDestroy() {
    if (InsSlot().Get() == this) InsSlot().Reset();
}

void DailyRewards::Describe(engine::Reflect<DailyRewards>& r) {
    r.Base<engine::Behaviour>();
    r.Field("rewardSprit", &DailyRewards::rewardSprit);
}
