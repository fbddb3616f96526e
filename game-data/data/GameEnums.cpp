#include "game-data/data/GameEnums.h"

namespace {

using Names = std::vector<std::pair<long long, std::string>>;

// Names in value order from 0.
Names Sequential(std::initializer_list<const char*> names, long long first = 0) {
    Names out;
    long long v = first;
    for (const char* n : names) out.emplace_back(v++, n);
    return out;
}

const char* const kColourNames[] = {"1", "2", "3", "4", "5", "6"};

Names ItemTypeNames() {
    Names out = Sequential({"NONE", "COOKIE_RAMDOM", "COOKIE_RAINBOW"});
    for (int n = 1; n <= 6; ++n) {
        std::string c = std::string("COOKIE_") + kColourNames[n - 1];
        out.emplace_back(4 * n - 1, c);
        out.emplace_back(4 * n, c + "_COLUMN_BREAKER");
        out.emplace_back(4 * n + 1, c + "_ROW_BREAKER");
        out.emplace_back(4 * n + 2, c + "_BOMB_BREAKER");
    }
    out.emplace_back(27, "MARSHMALLOW");
    out.emplace_back(28, "GINGERBREAD_RANDOM");
    for (int n = 1; n <= 6; ++n) out.emplace_back(28 + n, "GINGERBREAD_" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) out.emplace_back(34 + n, "CHOCOLATE_" + std::to_string(n) + "_LAYER");
    out.emplace_back(41, "ROCK_CANDY_RANDOM");
    for (int n = 1; n <= 6; ++n) out.emplace_back(41 + n, "ROCK_CANDY_" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) out.emplace_back(47 + n, "COOKIE_" + std::to_string(n) + "_X_BREAKER");
    for (int k = 1; k <= 20; ++k) out.emplace_back(53 + k, "COLLECTIBLE_" + std::to_string(k));
    out.emplace_back(74, "Pest");
    out.emplace_back(75, "Pollution");
    for (int s = 1; s <= 3; ++s) out.emplace_back(75 + s, "MagicBox_" + std::to_string(s));
    out.emplace_back(79, "Add_5Moves");
    return out;
}

const char* const kRewardNames[kRewardTypeCount] = {
    "SingleBreaker", "RowBreaker",       "ColumnBreaker", "RainbowBreaker", "OvenBreaker", "BeginFiveMoves",
    "BeginRainbow",  "BeginBombBreaker", "PlayCoin",      "Coupon",         "InfiniteAP",
};

}  // namespace

bool IsRewardType(int value) {
    return value >= 0 && value < kRewardTypeCount;
}

std::string RewardTypeName(RewardType type) {
    int v = static_cast<int>(type);
    return IsRewardType(v) ? kRewardNames[v] : std::string();
}

#define TESSEL_NAMES(E, ...)            \
    Names engine::EnumNames<E>::Get() { \
        return __VA_ARGS__;             \
    }

TESSEL_NAMES(ITEM_TYPE, ItemTypeNames())
TESSEL_NAMES(ItemColor, Sequential({"Blue", "Green", "Orange", "Purple", "Red", "Yellow"}, 1))
TESSEL_NAMES(TARGET_TYPE, Sequential({"NONE", "SCORE", "COOKIE", "MARSHMALLOW", "WAFFLE", "COLLECTIBLE",
                                      "COLUMN_ROW_BREAKER", "BOMB_BREAKER", "X_BREAKER", "CAGE", "RAINBOW",
                                      "GINGERBREAD", "CHOCOLATE", "ROCK_CANDY", "Grass", "Pollution"}))
TESSEL_NAMES(BOOSTER_TYPE,
             Sequential({"NONE", "SINGLE_BREAKER", "COLUMN_BREAKER", "ROW_BREAKER", "RAINBOW_BREAKER",
                         "OVEN_BREAKER", "BEGIN_FIVE_MOVES", "BEGIN_RAINBOW_BREAKER", "BEGIN_BOMB_BREAKER"}))
TESSEL_NAMES(RewardType, Sequential({kRewardNames[0], kRewardNames[1], kRewardNames[2], kRewardNames[3],
                                     kRewardNames[4], kRewardNames[5], kRewardNames[6], kRewardNames[7],
                                     kRewardNames[8], kRewardNames[9], kRewardNames[10]}))
TESSEL_NAMES(GAME_STATE, Sequential({"PREPARING_LEVEL", "WAITING_USER_SWAP", "PRE_WIN_AUTO_PLAYING",
                                     "OPENING_POPUP", "NO_MATCHES_REGENERATING", "DESTROYING_ITEMS"}))
TESSEL_NAMES(TILE_TYPE, Sequential({"NONE", "PASS_THROUGH", "LIGHT_TILE", "DARD_TILE"}))
TESSEL_NAMES(WAFFLE_TYPE, Sequential({"NONE", "WAFFLE_1", "WAFFLE_2", "WAFFLE_3"}))
TESSEL_NAMES(FREEZE_TYPE, Sequential({"NONE", "FREEZE_1", "FREEZE_2", "FREEZE_3"}))
TESSEL_NAMES(CAGE_TYPE, Sequential({"NONE", "CAGE_1"}))
TESSEL_NAMES(FENCE_TYPE, Sequential({"NONE", "Top", "Bottom", "Left", "Right"}))
TESSEL_NAMES(Grass_TYPE, Sequential({"NONE", "Grass"}))
TESSEL_NAMES(GINGERBREAD_TYPE,
             Sequential({"GINGERBREAD_RANDOM", "GINGERBREAD_1", "GINGERBREAD_2", "GINGERBREAD_3",
                         "GINGERBREAD_4", "GINGERBREAD_5", "GINGERBREAD_6"}))
TESSEL_NAMES(Chocolate_TYPE, Sequential({"NONE", "CHOCOLATE_1", "CHOCOLATE_2", "CHOCOLATE_3", "CHOCOLATE_4",
                                         "CHOCOLATE_5", "CHOCOLATE_6"}))
TESSEL_NAMES(MagicBox_TYPE, Sequential({"NONE", "MagicBox_1", "MagicBox_2", "MagicBox_3"}))
TESSEL_NAMES(BREAKER_EFFECT, Sequential({"NORMAL", "BIG_ROW_BREAKER", "BIG_COLUMN_BREAKER", "CROSS",
                                         "CROSS_X_BREAKER", "BOMB_X_BREAKER", "NONE"}))
TESSEL_NAMES(SWAP_DIRECTION, Sequential({"NONE", "TOP", "RIGHT", "BOTTOM", "LEFT"}))
TESSEL_NAMES(FIND_DIRECTION, Sequential({"NONE", "ROW", "COLUMN"}))

#undef TESSEL_NAMES
