#pragma once
// Arithmetic on piece kinds (GameEnums.h). Colour n is 1..6 (ItemColor); functions that make a kind from a
// colour or a count give NONE outside the valid range, so a computed kind never leaves its group.

#include "game-data/data/GameEnums.h"

struct ItemKind {
    static constexpr int Value(ITEM_TYPE t) { return static_cast<int>(t); }
    static constexpr ITEM_TYPE Of(int v) {
        return v >= 0 && v < kItemTypeCount ? static_cast<ITEM_TYPE>(v) : ITEM_TYPE::NONE;
    }
    static constexpr bool IsColour(int n) { return n >= 1 && n <= 6; }

    // ---- kinds from a colour or a number ----
    static constexpr ITEM_TYPE Cookie(int n) { return IsColour(n) ? Of(4 * n - 1) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE ColumnBreaker(int n) { return IsColour(n) ? Of(4 * n) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE RowBreaker(int n) { return IsColour(n) ? Of(4 * n + 1) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE BombBreaker(int n) { return IsColour(n) ? Of(4 * n + 2) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE XBreaker(int n) { return IsColour(n) ? Of(47 + n) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE Gingerbread(int n) { return IsColour(n) ? Of(28 + n) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE RockCandy(int n) { return IsColour(n) ? Of(41 + n) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE Chocolate(int layers) {
        return layers >= 1 && layers <= 6 ? Of(34 + layers) : ITEM_TYPE::NONE;
    }
    static constexpr ITEM_TYPE Collectible(int k) { return k >= 1 && k <= 20 ? Of(53 + k) : ITEM_TYPE::NONE; }
    static constexpr ITEM_TYPE MagicBox(int stage) {
        return stage >= 1 && stage <= 3 ? Of(75 + stage) : ITEM_TYPE::NONE;
    }

    // ---- groups ----
    /// 3..26: the four cookie kinds of the six colours.
    static constexpr bool InCookieGroup(ITEM_TYPE t) { return Value(t) >= 3 && Value(t) <= 26; }
    /// Place in the group of four: 0 plain, 1 column, 2 row, 3 bomb breaker; -1 outside 3..26.
    static constexpr int PlaceInGroup(ITEM_TYPE t) { return InCookieGroup(t) ? (Value(t) - 3) % 4 : -1; }
    /// Colour of a kind in 3..26; 0 outside.
    static constexpr int GroupColour(ITEM_TYPE t) { return InCookieGroup(t) ? (Value(t) - 3) / 4 + 1 : 0; }
    static constexpr bool IsPlainCookie(ITEM_TYPE t) { return PlaceInGroup(t) == 0; }
    static constexpr bool IsColumnBreaker(ITEM_TYPE t) { return PlaceInGroup(t) == 1; }
    static constexpr bool IsRowBreaker(ITEM_TYPE t) { return PlaceInGroup(t) == 2; }
    static constexpr bool IsBombBreaker(ITEM_TYPE t) { return PlaceInGroup(t) == 3; }
    static constexpr bool IsXBreaker(ITEM_TYPE t) { return Value(t) >= 48 && Value(t) <= 53; }
    /// Any coloured breaker: column, row, bomb (3..26) or X (48..53).
    static constexpr bool IsColouredBreaker(ITEM_TYPE t) { return PlaceInGroup(t) > 0 || IsXBreaker(t); }
    static constexpr bool IsGingerbread(ITEM_TYPE t) { return Value(t) >= 29 && Value(t) <= 34; }
    static constexpr bool IsChocolate(ITEM_TYPE t) { return Value(t) >= 35 && Value(t) <= 40; }
    /// Layers of a chocolate kind, 0 for others.
    static constexpr int ChocolateLayers(ITEM_TYPE t) { return IsChocolate(t) ? Value(t) - 34 : 0; }
    static constexpr bool IsRockCandy(ITEM_TYPE t) { return Value(t) >= 42 && Value(t) <= 47; }
    static constexpr bool IsCollectible(ITEM_TYPE t) { return Value(t) >= 54 && Value(t) <= 73; }
    static constexpr bool IsMagicBox(ITEM_TYPE t) { return Value(t) >= 76 && Value(t) <= 78; }
    /// The three kinds a level file may hold that the board resolves before making a piece.
    static constexpr bool IsPlaceholder(ITEM_TYPE t) {
        return t == ITEM_TYPE::COOKIE_RAMDOM || t == ITEM_TYPE::GINGERBREAD_RANDOM ||
               t == ITEM_TYPE::ROCK_CANDY_RANDOM;
    }

    /// The colour a piece carries when it is made: n for the cookie kinds, X breaker, gingerbread and rock
    /// candy of colour n; k for collectible k; 0 for every other kind.
    static constexpr int ColorOf(ITEM_TYPE t) {
        int v = Value(t);
        if (InCookieGroup(t)) return GroupColour(t);
        if (IsXBreaker(t)) return v - 47;
        if (IsGingerbread(t)) return v - 28;
        if (IsRockCandy(t)) return v - 41;
        if (IsCollectible(t)) return v - 53;
        return 0;
    }
    /// The plain cookie of a cookie-group kind or an X breaker (its colour's cookie); NONE for others.
    static constexpr ITEM_TYPE PlainCookieOf(ITEM_TYPE t) {
        if (InCookieGroup(t)) return Of(Value(t) - PlaceInGroup(t));
        if (IsXBreaker(t)) return Cookie(Value(t) - 47);
        return ITEM_TYPE::NONE;
    }
};
