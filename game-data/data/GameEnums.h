#pragma once
// The shared vocabulary of the level file, the board, the resource paths and the saved progress. The
// numbers are fixed: level files store target kinds and colours as numbers, the board computes kinds by
// arithmetic on them (see ItemKind.h), and the names of RewardType are stored keys.
//
// Sections: piece kinds, colours, targets, boosters, rewards, board state, cell layers, template kinds,
// explosions and directions, member names.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

// ---- piece kinds ------------------------------------------------------------------------------------------

/// The kind of a board piece. Cookies of colour n (1..6): plain 4n - 1, column breaker 4n, row breaker
/// 4n + 1, bomb breaker 4n + 2; X breakers lie apart at 47 + n.
// clang-format off
enum class ITEM_TYPE : int32_t {
    NONE = 0,
    COOKIE_RAMDOM = 1,  // placeholder: a random cookie of the level's colours
    COOKIE_RAINBOW = 2,
    COOKIE_1 = 3, COOKIE_1_COLUMN_BREAKER, COOKIE_1_ROW_BREAKER, COOKIE_1_BOMB_BREAKER,
    COOKIE_2 = 7, COOKIE_2_COLUMN_BREAKER, COOKIE_2_ROW_BREAKER, COOKIE_2_BOMB_BREAKER,
    COOKIE_3 = 11, COOKIE_3_COLUMN_BREAKER, COOKIE_3_ROW_BREAKER, COOKIE_3_BOMB_BREAKER,
    COOKIE_4 = 15, COOKIE_4_COLUMN_BREAKER, COOKIE_4_ROW_BREAKER, COOKIE_4_BOMB_BREAKER,
    COOKIE_5 = 19, COOKIE_5_COLUMN_BREAKER, COOKIE_5_ROW_BREAKER, COOKIE_5_BOMB_BREAKER,
    COOKIE_6 = 23, COOKIE_6_COLUMN_BREAKER, COOKIE_6_ROW_BREAKER, COOKIE_6_BOMB_BREAKER,
    MARSHMALLOW = 27,
    GINGERBREAD_RANDOM = 28,  // placeholder: a random gingerbread of the level's kinds
    GINGERBREAD_1 = 29, GINGERBREAD_2, GINGERBREAD_3, GINGERBREAD_4, GINGERBREAD_5, GINGERBREAD_6,
    CHOCOLATE_1_LAYER = 35, CHOCOLATE_2_LAYER, CHOCOLATE_3_LAYER, CHOCOLATE_4_LAYER, CHOCOLATE_5_LAYER,
    CHOCOLATE_6_LAYER,
    ROCK_CANDY_RANDOM = 41,  // placeholder: rock candy of a colour from the weighted cookie draw
    ROCK_CANDY_1 = 42, ROCK_CANDY_2, ROCK_CANDY_3, ROCK_CANDY_4, ROCK_CANDY_5, ROCK_CANDY_6,
    COOKIE_1_X_BREAKER = 48, COOKIE_2_X_BREAKER, COOKIE_3_X_BREAKER, COOKIE_4_X_BREAKER, COOKIE_5_X_BREAKER,
    COOKIE_6_X_BREAKER,
    COLLECTIBLE_1 = 54, COLLECTIBLE_2, COLLECTIBLE_3, COLLECTIBLE_4, COLLECTIBLE_5, COLLECTIBLE_6,
    COLLECTIBLE_7, COLLECTIBLE_8, COLLECTIBLE_9, COLLECTIBLE_10, COLLECTIBLE_11, COLLECTIBLE_12,
    COLLECTIBLE_13, COLLECTIBLE_14, COLLECTIBLE_15, COLLECTIBLE_16, COLLECTIBLE_17, COLLECTIBLE_18,
    COLLECTIBLE_19, COLLECTIBLE_20,
    Pest = 74,
    Pollution = 75,
    MagicBox_1 = 76, MagicBox_2, MagicBox_3,
    Add_5Moves = 79,
};
// clang-format on
inline constexpr int kItemTypeCount = 80;

// ---- colours ----------------------------------------------------------------------------------------------

/// Cookie colours; 0 (no member) means no colour. Also the colour field of a level target.
enum class ItemColor : int32_t { Blue = 1, Green = 2, Orange = 3, Purple = 4, Red = 5, Yellow = 6 };

// ---- targets ----------------------------------------------------------------------------------------------

/// What a level target counts. A level file's number outside 1..15 counts as NONE.
enum class TARGET_TYPE : int32_t {
    NONE = 0,
    SCORE = 1,
    COOKIE = 2,  // carries a colour
    MARSHMALLOW = 3,
    WAFFLE = 4,
    COLLECTIBLE = 5,
    COLUMN_ROW_BREAKER = 6,
    BOMB_BREAKER = 7,
    X_BREAKER = 8,
    CAGE = 9,
    RAINBOW = 10,
    GINGERBREAD = 11,
    CHOCOLATE = 12,
    ROCK_CANDY = 13,
    Grass = 14,
    Pollution = 15,
};

// ---- boosters and rewards ---------------------------------------------------------------------------------

enum class BOOSTER_TYPE : int32_t {
    NONE = 0,
    SINGLE_BREAKER = 1,
    COLUMN_BREAKER = 2,
    ROW_BREAKER = 3,
    RAINBOW_BREAKER = 4,
    OVEN_BREAKER = 5,
    BEGIN_FIVE_MOVES = 6,  // begin boosters are chosen before the level starts
    BEGIN_RAINBOW_BREAKER = 7,
    BEGIN_BOMB_BREAKER = 8,
};

/// An item the player owns. The member name is the stored key of the owned amount; the number is the
/// "itemId" of a reward object.
enum class RewardType : int32_t {
    SingleBreaker = 0,
    RowBreaker = 1,
    ColumnBreaker = 2,
    RainbowBreaker = 3,
    OvenBreaker = 4,
    BeginFiveMoves = 5,
    BeginRainbow = 6,
    BeginBombBreaker = 7,
    PlayCoin = 8,  // coins
    Coupon = 9,    // lucky-wheel coupons
    InfiniteAP = 10,
};
inline constexpr int kRewardTypeCount = 11;

// ---- board state ------------------------------------------------------------------------------------------

enum class GAME_STATE : int32_t {
    PREPARING_LEVEL = 0,
    WAITING_USER_SWAP = 1,
    PRE_WIN_AUTO_PLAYING = 2,
    OPENING_POPUP = 3,
    NO_MATCHES_REGENERATING = 4,
    DESTROYING_ITEMS = 5,
};

// ---- cell layers (one value per cell in each layer of the level file) -------------------------------------

/// Only LIGHT_TILE and DARD_TILE hold pieces; PASS_THROUGH lets falling pieces through.
enum class TILE_TYPE : int32_t { NONE = 0, PASS_THROUGH = 1, LIGHT_TILE = 2, DARD_TILE = 3 };
enum class WAFFLE_TYPE : int32_t { NONE = 0, WAFFLE_1 = 1, WAFFLE_2 = 2, WAFFLE_3 = 3 };
enum class FREEZE_TYPE : int32_t { NONE = 0, FREEZE_1 = 1, FREEZE_2 = 2, FREEZE_3 = 3 };
enum class CAGE_TYPE : int32_t { NONE = 0, CAGE_1 = 1 };
/// A fence on that side of the cell blocks swaps across it.
enum class FENCE_TYPE : int32_t { NONE = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
enum class Grass_TYPE : int32_t { NONE = 0, Grass = 1 };

// ---- kinds of a piece's template (arguments of the resource path table) -----------------------------------

enum class GINGERBREAD_TYPE : int32_t {
    GINGERBREAD_RANDOM = 0,
    GINGERBREAD_1,
    GINGERBREAD_2,
    GINGERBREAD_3,
    GINGERBREAD_4,
    GINGERBREAD_5,
    GINGERBREAD_6,
};
enum class Chocolate_TYPE : int32_t {
    NONE = 0,
    CHOCOLATE_1,
    CHOCOLATE_2,
    CHOCOLATE_3,
    CHOCOLATE_4,
    CHOCOLATE_5,
    CHOCOLATE_6,
};
enum class MagicBox_TYPE : int32_t { NONE = 0, MagicBox_1 = 1, MagicBox_2 = 2, MagicBox_3 = 3 };

// ---- explosions and directions ----------------------------------------------------------------------------

/// How a special piece explodes when destroyed; NORMAL when it is made.
enum class BREAKER_EFFECT : int32_t {
    NORMAL = 0,
    BIG_ROW_BREAKER = 1,
    BIG_COLUMN_BREAKER = 2,
    CROSS = 3,
    CROSS_X_BREAKER = 4,
    BOMB_X_BREAKER = 5,
    NONE = 6,  // the partner of a CROSS: no explosion of its own
};
enum class SWAP_DIRECTION : int32_t { NONE = 0, TOP = 1, RIGHT = 2, BOTTOM = 3, LEFT = 4 };
enum class FIND_DIRECTION : int32_t { NONE = 0, ROW = 1, COLUMN = 2 };

// ---- member names -----------------------------------------------------------------------------------------

/// The member name of a RewardType ("PlayCoin"): the stored key of its amount. Empty for other numbers.
std::string RewardTypeName(RewardType type);
/// True for 0..10.
bool IsRewardType(int value);

/// The member name of any enum above whose EnumNames are given below, or its number in decimal.
template <class E>
std::string EnumName(E value) {
    for (const auto& [v, name] : engine::EnumNames<E>::Get())
        if (v == static_cast<long long>(value)) return name;
    return std::to_string(static_cast<long long>(value));
}

// Member names for data files (templates and scenes may write "COOKIE_1") and for messages.
#define TESSEL_GAME_ENUM_NAMES(E)                                    \
    template <>                                                      \
    struct engine::EnumNames<E> {                                    \
        static std::vector<std::pair<long long, std::string>> Get(); \
    };
TESSEL_GAME_ENUM_NAMES(ITEM_TYPE)
TESSEL_GAME_ENUM_NAMES(ItemColor)
TESSEL_GAME_ENUM_NAMES(TARGET_TYPE)
TESSEL_GAME_ENUM_NAMES(BOOSTER_TYPE)
TESSEL_GAME_ENUM_NAMES(RewardType)
TESSEL_GAME_ENUM_NAMES(GAME_STATE)
TESSEL_GAME_ENUM_NAMES(TILE_TYPE)
TESSEL_GAME_ENUM_NAMES(WAFFLE_TYPE)
TESSEL_GAME_ENUM_NAMES(FREEZE_TYPE)
TESSEL_GAME_ENUM_NAMES(CAGE_TYPE)
TESSEL_GAME_ENUM_NAMES(FENCE_TYPE)
TESSEL_GAME_ENUM_NAMES(Grass_TYPE)
TESSEL_GAME_ENUM_NAMES(GINGERBREAD_TYPE)
TESSEL_GAME_ENUM_NAMES(Chocolate_TYPE)
TESSEL_GAME_ENUM_NAMES(MagicBox_TYPE)
TESSEL_GAME_ENUM_NAMES(BREAKER_EFFECT)
TESSEL_GAME_ENUM_NAMES(SWAP_DIRECTION)
TESSEL_GAME_ENUM_NAMES(FIND_DIRECTION)
#undef TESSEL_GAME_ENUM_NAMES
