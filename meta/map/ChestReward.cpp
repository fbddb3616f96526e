/*
 * Maps a level to two neighbouring booster types and draws reward cells, so a popup can show and
 * pay by the same formula.
 */
#include "meta/map/ChestReward.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/daily/DailyRewards.h"

namespace {
// In C++ the remainder keeps the sign, so -3 % 5 is -3; adding 5 and reducing again gives 2.
int Mod5(int n) {
    return ((n % 5) + 5) % 5;
}
}  // namespace

RewardType ChestReward::BoosterOf(int level) {
    return static_cast<RewardType>(Mod5(level / 10));
}

// Wraps at the end: level 47 gives 4 + 1 = 5, so type 0.
RewardType ChestReward::NextBoosterOf(int level) {
    return static_cast<RewardType>(Mod5(level / 10 + 1));
}

void ChestReward::SetCell(engine::GameObject* cell, RewardType type, int amount) {
    if (!cell) return;
    if (engine::Transform* icon = cell->transform()->Find("Icon")) {
        auto* image = icon->gameObject()->GetComponent<engine::Image>();
        const DailyRewards* table = DailyRewards::instance();
        const auto index = static_cast<size_t>(type);
        // A type without a picture in the table keeps the cell's present sprite.
        if (image && table && index < table->rewardSprit.size()) image->sprite = table->rewardSprit[index];
    }
    if (engine::Transform* label = cell->transform()->Find("Amount"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            text->text = "x" + std::to_string(amount);
}
