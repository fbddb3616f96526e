#pragma once
// What the two chest popups share: the booster a level's chest pays and the reward cells that show it.

#include "engine/core/GameObject.h"
#include "game-data/data/GameEnums.h"

class ChestReward {
public:
    /// The booster of level `level`: reward type (level / 10) mod 5, from the single breaker (tens digit 0
    /// or 5) to the oven breaker (4 or 9).
    static RewardType BoosterOf(int level);
    /// The reward type after the booster of `level`: ((level / 10) + 1) mod 5.
    static RewardType NextBoosterOf(int level);
    /// Shows reward `type` times `amount` on a reward cell: its child "Icon" takes the type's picture, its
    /// child "Amount" the amount. A missing cell or child is left out.
    static void SetCell(engine::GameObject* cell, RewardType type, int amount);
};
