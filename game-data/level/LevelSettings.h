#pragma once
// The settings of one level as its file gives them: board size, the seven cell layers, cookie colours
// with their draw weights, moves, four targets, star scores, and the blockers' generator markers and
// limits. LevelLoader holds the loaded level's settings; the level reader fills a fresh copy first, so a
// damaged file never reaches the loader.

#include <map>
#include <string>
#include <vector>

#include "game-data/data/GameEnums.h"

struct LevelSettings {
    int column = 0;  // width in cells ("width")
    int row = 0;     // height in cells ("height")
    int moves = 0;

    // One entry per cell, row-major from the top-left cell. Grass and freeze may be empty.
    std::vector<TILE_TYPE> tileLayerData;
    std::vector<Grass_TYPE> grassLayerData;
    std::vector<WAFFLE_TYPE> waffleLayerData;
    std::vector<ITEM_TYPE> itemLayerData;
    std::vector<FREEZE_TYPE> freezeLayerData;
    std::vector<CAGE_TYPE> cageLayerData;
    std::vector<FENCE_TYPE> fenceLayerData;

    /// Tileset table: local tile id (decimal text) to image name.
    std::map<std::string, std::string> names;

    std::vector<ITEM_TYPE> usingCookies;     // plain cookie kinds of the level, in colour order
    std::vector<ITEM_TYPE> boxUsingCookies;  // plain cookie kinds a magic box may spray
    std::vector<int> usingColors;            // colour numbers of usingCookies
    std::vector<int> cookieWeight;           // draw weight of each usingCookies entry
    std::vector<ITEM_TYPE> usingGingerbreads;
    std::vector<int> gingerbreadWeight;
    std::vector<int> gingerbreadMarkers;  // bottom-row columns where gingerbread may appear
    int maxGingerbread = 0;
    int maxPest = 0;

    TARGET_TYPE target1Type = TARGET_TYPE::NONE, target2Type = TARGET_TYPE::NONE,
                target3Type = TARGET_TYPE::NONE, target4Type = TARGET_TYPE::NONE;
    int target1Amount = 0, target2Amount = 0, target3Amount = 0, target4Amount = 0;
    int target1Color = 0, target2Color = 0, target3Color = 0, target4Color = 0;

    int score1Star = 0, score2Star = 0, score3Star = 0;

    std::vector<int> collectibleCollectColumnMarkers;  // columns whose bottom cell collects collectibles
    std::vector<int> collectibleCollectNodeMarkers;    // cell indexes (row x width + column) that collect
    std::vector<int> collectibleGenerateMarkers;       // columns where collectibles may appear; empty: any
    int collectibleMaxOnBoard = 0;
    int marshmallowMoreThanTarget = 0;

    /// Empties every list and the tileset table and zeroes the limits and the four targets. Board size,
    /// moves and star scores are left as they are (the file always gives them).
    void Clear();

    // ---- target slots 1..4 (other numbers give NONE / 0) ----
    TARGET_TYPE TargetType(int slot) const;
    int TargetAmount(int slot) const;
    int TargetColor(int slot) const;
    void SetTarget(int slot, TARGET_TYPE type, int amount, int color);

    // ---- a layer value to its kind: 0 for key 0 and for an image the layer does not know ----
    TILE_TYPE DataToTileType(int key) const;
    WAFFLE_TYPE DataToWaffleType(int key) const;
    ITEM_TYPE DataToItemType(int key) const;
    CAGE_TYPE DataToCageType(int key) const;
    Grass_TYPE DataToGrassType(int key) const;
    FREEZE_TYPE DataToFreezeType(int key) const;
    FENCE_TYPE DataToFenceType(int key) const;
    /// `data` when it is 1..15, else NONE.
    static TARGET_TYPE DataToTargetType(int data);

    /// The image name behind a layer value (the tile of local id key - 1), or null.
    const std::string* ImageOf(int key) const;
};
