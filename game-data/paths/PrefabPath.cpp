/*
 * Builds resource paths from a colour, an enum value or a plain number. Coloured paths pick a word
 * from a six-entry table through ColourIndex, while numbered paths append the number as it is,
 * without a range check. The column, row, bomb and x breakers extend the path made by Cookie, so a
 * change to that folder or its colour words moves them too.
 */
#include "game-data/paths/PrefabPath.h"

namespace {

// Index 0..5 of the colour, Blue for 1 and for anything outside 2..6.
int ColourIndex(ItemColor color) {
    int c = static_cast<int>(color);
    // Keeps the index inside both word tables: 2 gives 1 (green), 6 gives 5 (yellow), and 0, 1 or
    // 9 give 0 (blue).
    return c >= 2 && c <= 6 ? c - 1 : 0;
}
// Lower-case words for the cookie prefabs; Name has the capitalised ones for effects and scores.
// Both tables must keep the same order, since they share ColourIndex.
const char* Word(ItemColor color) {
    static const char* const kWords[] = {"blue", "green", "orange", "purple", "red", "yellow"};
    return kWords[ColourIndex(color)];
}
const char* Name(ItemColor color) {
    static const char* const kNames[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
    return kNames[ColourIndex(color)];
}
template <class E>
std::string Number(E value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

std::string PrefabPath::Cookie(ItemColor color) {
    return std::string("Prefabs/Cookies/") + Word(color);
}
std::string PrefabPath::CookieColumnBreaker(ItemColor color) {
    return Cookie(color) + "_column_breaker";
}
std::string PrefabPath::CookieRowBreaker(ItemColor color) {
    return Cookie(color) + "_row_breaker";
}
std::string PrefabPath::CookieBombBreaker(ItemColor color) {
    return Cookie(color) + "_bomb_breaker";
}
std::string PrefabPath::CookieXBreaker(ItemColor color) {
    return Cookie(color) + "_x_breaker";
}
std::string PrefabPath::CookieExplosion(ItemColor color) {
    return std::string("Effects/Cookie Explosion (") + Name(color) + ")";
}
std::string PrefabPath::BreakerExplosion(ItemColor color) {
    return std::string("Effects/Explosion (") + Name(color) + ")";
}
std::string PrefabPath::ColRowBreaker(ItemColor color) {
    return std::string("Effects/Striped (") + Name(color) + ")";
}
std::string PrefabPath::CookieScore(ItemColor color) {
    return std::string("Prefabs/PlayScene/CookieScore/CookieScore") + Name(color);
}

std::string PrefabPath::Fence(FENCE_TYPE type) {
    switch (type) {
        case FENCE_TYPE::Bottom:
            return "Prefabs/Items/fence_bottom";
        case FENCE_TYPE::Left:
            return "Prefabs/Items/fence_left";
        case FENCE_TYPE::Right:
            return "Prefabs/Items/fence_right";
        default:
            return "Prefabs/Items/fence_top";
    }
}

// The path carries the enum's number, not its name: value 3 gives "gingerbread_3". Renumbering the
// enum would therefore point to other resources; the same holds for the other kinds passed to
// Number.
std::string PrefabPath::Gingerbread(GINGERBREAD_TYPE type) {
    return "Prefabs/Items/gingerbread_" + Number(type);
}
std::string PrefabPath::RockCandy(int index) {
    return "Prefabs/Items/rock_candy_" + std::to_string(index);
}
std::string PrefabPath::Chocolate(Chocolate_TYPE type) {
    return "Prefabs/Items/chocolate_" + Number(type);
}
std::string PrefabPath::Collectible(int index) {
    return "Prefabs/Items/collectible_" + std::to_string(index);
}
std::string PrefabPath::MagicBox(MagicBox_TYPE type) {
    return "Prefabs/Items/magicbox_" + Number(type);
}
std::string PrefabPath::Waffle(WAFFLE_TYPE type) {
    return "Prefabs/Items/waffle_" + Number(type);
}
std::string PrefabPath::Freeze(FREEZE_TYPE type) {
    return "Prefabs/Items/freeze_" + Number(type);
}
std::string PrefabPath::Cage(CAGE_TYPE type) {
    return "Prefabs/Items/cage_" + Number(type);
}
// Uses the raw number of the colour, unlike the coloured paths above: 0 gives "StripeAnim0" and
// does not fall back to Blue.
std::string PrefabPath::ColumnBreakerAnimation(ItemColor color) {
    return "StripeAnim/StripeAnim" + Number(color);
}
std::string PrefabPath::BigColumnBreakerAnimation(ItemColor color) {
    return "StripeAnim/BigStripeAnim" + Number(color);
}

// Level 3, step 2 gives "Level3Step2"; LevelBeginStep gives "Level3BeginStep2" in the same folder.
std::string PrefabPath::LevelStep(int level, int step) {
    return "Prefabs/PlayScene/Help/Level" + std::to_string(level) + "Step" + std::to_string(step);
}
std::string PrefabPath::LevelBeginStep(int level, int step) {
    return "Prefabs/PlayScene/Help/Level" + std::to_string(level) + "BeginStep" + std::to_string(step);
}

// Level 120 gives 2 for the division plus 1 for the remainder 20, so 150; level 100 has no
// remainder and stays 100. A negative level such as -10 gives 0 plus 1, so 50.
std::string PrefabPath::GetLevelAsset(int Level) {
    // Truncating division, as the level numbers are laid out: 1..50 in the asset of 50.
    int m = (Level / 50 + (Level % 50 != 0 ? 1 : 0)) * 50;
    return "Levels/Level_" + std::to_string(m);
}
