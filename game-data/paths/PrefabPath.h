#pragma once
// The table of resource paths of the board's templates, its effects, the tutorial steps and the level
// assets. Every entry is a pure function; nothing is checked, so a path with no resource behind it simply
// loads nothing.
//
// Sections: fixed paths, paths by colour (Blue for 1 and for every value outside 2..6), fences, numbered
// paths, tutorial steps, level assets.

#include <string>

#include "game-data/data/GameEnums.h"

class PrefabPath {
public:
    // ---- fixed paths ----
    static std::string NodePrefab() { return "Prefabs/PlayScene/Node"; }
    static std::string Mask() { return "Prefabs/PlayScene/Mask"; }
    static std::string NoneTilePrefab() { return "Prefabs/PlayScene/TileLayer/NoneTile"; }
    static std::string LightTilePrefab() { return "Prefabs/PlayScene/TileLayer/LightTile"; }
    static std::string DarkTilePrefab() { return "Prefabs/PlayScene/TileLayer/DarkTile"; }
    /// Folders of tile borders: a border's name is appended.
    static std::string TileBorderTop() { return "Prefabs/PlayScene/TileLayer/Top/"; }
    static std::string TileBorderBottom() { return "Prefabs/PlayScene/TileLayer/Bottom/"; }
    static std::string TileBorderLeft() { return "Prefabs/PlayScene/TileLayer/Left/"; }
    static std::string TileBorderRight() { return "Prefabs/PlayScene/TileLayer/Right/"; }
    static std::string PassEffect() { return "Prefabs/Items/passEffect"; }
    static std::string CookieRainbow() { return "Prefabs/Cookies/rainbow"; }
    static std::string Marshmallow() { return "Prefabs/Items/marshmallow"; }
    static std::string CookiePest() { return "Prefabs/Items/pest"; }
    static std::string Pollution() { return "Prefabs/Items/pollution"; }
    static std::string Grass() { return "Prefabs/Items/grass"; }
    static std::string Add5MovesItem() { return "Prefabs/Items/add_5moves"; }
    static std::string CollectibleBox() { return "Prefabs/Items/collectible_box"; }
    static std::string ColumnRowBreaker() { return "Prefabs/Items/column_row_breaker"; }
    static std::string GenericBombBreaker() { return "Prefabs/Items/generic_bomb_breaker"; }
    static std::string GenericXBreaker() { return "Prefabs/Items/generic_x_breaker"; }
    static std::string GingerbreadGeneric() { return "Prefabs/Items/gingerbread_generic"; }
    static std::string RockCandyGeneric() { return "Prefabs/Items/rock_candy_generic"; }
    static std::string RainbowExplosion() { return "Effects/Rainbow"; }
    static std::string ChocolateExplosion() { return "Effects/Chocolate Explosion"; }
    static std::string MarshmallowExplosion() { return "Effects/Marshmallow Explosion"; }
    static std::string BoosterActive() { return "Effects/Booster Active"; }
    static std::string RingExplosion() { return "Effects/Moves Ring"; }
    static std::string ColumnPropEffect() { return "Effects/ColumnPropEffect"; }
    static std::string RowPropEffect() { return "Effects/RowPropEffect"; }
    static std::string PopupPartical() { return "Effects/PopupPartical"; }
    static std::string ChainThunderEffect() { return "Prefabs/ChainLightning"; }
    static std::string StarGold() { return "Prefabs/PlayScene/UI/StarGold"; }
    static std::string ProgressGoldStar() { return "Prefabs/PlayScene/UI/StarGold"; }
    static std::string LoadingImage() { return "Prefabs/MapScene/Loading Image"; }

    // ---- by colour ----
    static std::string Cookie(ItemColor color);
    static std::string CookieColumnBreaker(ItemColor color);
    static std::string CookieRowBreaker(ItemColor color);
    static std::string CookieBombBreaker(ItemColor color);
    static std::string CookieXBreaker(ItemColor color);
    static std::string CookieExplosion(ItemColor color);
    static std::string BreakerExplosion(ItemColor color);
    static std::string ColRowBreaker(ItemColor color);
    static std::string CookieScore(ItemColor color);

    // ---- fences: "fence_top" for 1 and every value but 2, 3, 4 ----
    static std::string Fence(FENCE_TYPE type);

    // ---- numbered: the prefix followed by the argument's number in decimal ----
    static std::string Gingerbread(GINGERBREAD_TYPE type);
    static std::string RockCandy(int index);
    static std::string Chocolate(Chocolate_TYPE type);
    static std::string Collectible(int index);
    static std::string MagicBox(MagicBox_TYPE type);
    static std::string Waffle(WAFFLE_TYPE type);
    static std::string Freeze(FREEZE_TYPE type);
    static std::string Cage(CAGE_TYPE type);
    static std::string ColumnBreakerAnimation(ItemColor color);
    static std::string BigColumnBreakerAnimation(ItemColor color);

    // ---- tutorial steps ----
    static std::string LevelStep(int level, int step);
    static std::string LevelBeginStep(int level, int step);

    // ---- level assets ----
    /// "Levels/Level_" + the level rounded up to a multiple of 50 (1..50 -> 50, 51..100 -> 100, 0 -> 0).
    static std::string GetLevelAsset(int Level);
};
