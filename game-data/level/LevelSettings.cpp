/*
 * Turns the numbers of a level's layers into board kinds and gives access by number to the four
 * target slots, which are stored as separate fields. A layer value goes through ImageOf to an
 * image name in `names`, then through LevelImages::KindOf, which is told the layer, to an enum
 * value. The conversions therefore need `names` to be filled first: with an empty table each layer
 * value reads as 0.
 */
#include "game-data/level/LevelSettings.h"

#include "game-data/level/LevelImages.h"

void LevelSettings::Clear() {
    tileLayerData.clear();
    grassLayerData.clear();
    waffleLayerData.clear();
    itemLayerData.clear();
    freezeLayerData.clear();
    cageLayerData.clear();
    fenceLayerData.clear();
    names.clear();
    usingCookies.clear();
    boxUsingCookies.clear();
    usingColors.clear();
    cookieWeight.clear();
    usingGingerbreads.clear();
    gingerbreadWeight.clear();
    gingerbreadMarkers.clear();
    collectibleCollectColumnMarkers.clear();
    collectibleCollectNodeMarkers.clear();
    collectibleGenerateMarkers.clear();
    maxGingerbread = 0;
    maxPest = 0;
    for (int slot = 1; slot <= 4; ++slot) SetTarget(slot, TARGET_TYPE::NONE, 0, 0);
    collectibleMaxOnBoard = 0;
    marshmallowMoreThanTarget = 0;
}

TARGET_TYPE LevelSettings::TargetType(int slot) const {
    switch (slot) {
        case 1:
            return target1Type;
        case 2:
            return target2Type;
        case 3:
            return target3Type;
        case 4:
            return target4Type;
        default:
            return TARGET_TYPE::NONE;
    }
}

int LevelSettings::TargetAmount(int slot) const {
    switch (slot) {
        case 1:
            return target1Amount;
        case 2:
            return target2Amount;
        case 3:
            return target3Amount;
        case 4:
            return target4Amount;
        default:
            return 0;
    }
}

int LevelSettings::TargetColor(int slot) const {
    switch (slot) {
        case 1:
            return target1Color;
        case 2:
            return target2Color;
        case 3:
            return target3Color;
        case 4:
            return target4Color;
        default:
            return 0;
    }
}

void LevelSettings::SetTarget(int slot, TARGET_TYPE type, int amount, int color) {
    // The tables hold the addresses of the members in slot order, so a write through them changes
    // this object: slot 3 uses entry 2, target3Type.
    TARGET_TYPE* t[] = {&target1Type, &target2Type, &target3Type, &target4Type};
    int* a[] = {&target1Amount, &target2Amount, &target3Amount, &target4Amount};
    int* c[] = {&target1Color, &target2Color, &target3Color, &target4Color};
    // Must stand before the indexing: slot 0 would read entry -1 and slot 5 entry 4, both outside
    // the four-entry tables.
    if (slot < 1 || slot > 4) return;
    *t[slot - 1] = type;
    *a[slot - 1] = amount;
    *c[slot - 1] = color;
}

const std::string* LevelSettings::ImageOf(int key) const {
    // Layer values are one above the tile ids, so 5 looks up "4" and 0 stays free for an empty
    // cell. The result points into `names` and dangles once Clear has run.
    if (key <= 0) return nullptr;
    auto it = names.find(std::to_string(key - 1));
    return it == names.end() ? nullptr : &it->second;
}

namespace {
// The cast checks nothing, so each caller below must pair E with the layer whose numbers KindOf
// returns.
template <class E>
E Kind(const LevelSettings& s, int key, LevelLayer layer) {
    const std::string* image = s.ImageOf(key);
    return image ? static_cast<E>(LevelImages::KindOf(layer, *image)) : static_cast<E>(0);
}
}  // namespace

TILE_TYPE LevelSettings::DataToTileType(int key) const {
    return Kind<TILE_TYPE>(*this, key, LevelLayer::Tile);
}
WAFFLE_TYPE LevelSettings::DataToWaffleType(int key) const {
    return Kind<WAFFLE_TYPE>(*this, key, LevelLayer::Waffle);
}
ITEM_TYPE LevelSettings::DataToItemType(int key) const {
    return Kind<ITEM_TYPE>(*this, key, LevelLayer::Item);
}
CAGE_TYPE LevelSettings::DataToCageType(int key) const {
    return Kind<CAGE_TYPE>(*this, key, LevelLayer::Cage);
}
Grass_TYPE LevelSettings::DataToGrassType(int key) const {
    return Kind<Grass_TYPE>(*this, key, LevelLayer::Grass);
}
FREEZE_TYPE LevelSettings::DataToFreezeType(int key) const {
    return Kind<FREEZE_TYPE>(*this, key, LevelLayer::Freeze);
}
FENCE_TYPE LevelSettings::DataToFenceType(int key) const {
    return Kind<FENCE_TYPE>(*this, key, LevelLayer::Fence);
}

TARGET_TYPE LevelSettings::DataToTargetType(int data) {
    // The range test comes before the cast: 15 is converted, while 0, 16 and -1 become NONE.
    return data >= 1 && data <= 15 ? static_cast<TARGET_TYPE>(data) : TARGET_TYPE::NONE;
}
