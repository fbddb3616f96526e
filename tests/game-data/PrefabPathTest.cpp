// The resource path table: colour fallbacks, fences, numbered prefixes, tutorial steps and level assets.

#include <gtest/gtest.h>

#include <functional>

#include "game-data/paths/PrefabPath.h"

namespace {

// The cast lets the tests pass numbers that no named colour has, such as -1 or 100.
ItemColor C(int v) {
    return static_cast<ItemColor>(v);
}

// Blue is colour 1 and also the fallback, so 1 appears among the fallback inputs without being an
// error. The other colours, 2 to 6, must each have a path of their own.
TEST(PrefabPaths, EveryColourOperationFallsBackToBlueOutsideTwoToSix) {
    // Holding each path function as a std::function lets one loop put all of them through the same
    // checks. A new colour operation needs just one more row with its blue and yellow paths.
    struct Op {
        const char* name;
        std::function<std::string(ItemColor)> path;
        const char* blue;
        const char* yellow;
    } ops[] = {
        {"Cookie", PrefabPath::Cookie, "Prefabs/Cookies/blue", "Prefabs/Cookies/yellow"},
        {"CookieColumnBreaker", PrefabPath::CookieColumnBreaker, "Prefabs/Cookies/blue_column_breaker",
         "Prefabs/Cookies/yellow_column_breaker"},
        {"CookieRowBreaker", PrefabPath::CookieRowBreaker, "Prefabs/Cookies/blue_row_breaker",
         "Prefabs/Cookies/yellow_row_breaker"},
        {"CookieBombBreaker", PrefabPath::CookieBombBreaker, "Prefabs/Cookies/blue_bomb_breaker",
         "Prefabs/Cookies/yellow_bomb_breaker"},
        {"CookieXBreaker", PrefabPath::CookieXBreaker, "Prefabs/Cookies/blue_x_breaker",
         "Prefabs/Cookies/yellow_x_breaker"},
        {"CookieExplosion", PrefabPath::CookieExplosion, "Effects/Cookie Explosion (Blue)",
         "Effects/Cookie Explosion (Yellow)"},
        {"BreakerExplosion", PrefabPath::BreakerExplosion, "Effects/Explosion (Blue)",
         "Effects/Explosion (Yellow)"},
        {"ColRowBreaker", PrefabPath::ColRowBreaker, "Effects/Striped (Blue)", "Effects/Striped (Yellow)"},
        {"CookieScore", PrefabPath::CookieScore, "Prefabs/PlayScene/CookieScore/CookieScoreBlue",
         "Prefabs/PlayScene/CookieScore/CookieScoreYellow"},
    };
    for (const auto& op : ops) {
        SCOPED_TRACE(op.name);
        // 0 and 7 are the neighbours of the valid range; -1 and 100 lie further out.
        for (int c : {-1, 0, 1, 7, 100}) EXPECT_EQ(op.path(C(c)), op.blue) << c;
        // Yellow, 6, is the last valid colour, so this fails if a range check stops one too early.
        EXPECT_EQ(op.path(C(6)), op.yellow);
    }
    const char* words[] = {"blue", "green", "orange", "purple", "red", "yellow"};
    const char* names[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
    // Colours count from 1 and the word arrays from 0, hence c - 1: colour 4 reads index 3,
    // purple. Two arrays are needed because cookie prefabs use lower-case names and effects
    // capitalised ones.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(PrefabPath::Cookie(C(c)), std::string("Prefabs/Cookies/") + words[c - 1]);
        EXPECT_EQ(PrefabPath::CookieExplosion(C(c)),
                  std::string("Effects/Cookie Explosion (") + names[c - 1] + ")");
    }
}

// NONE and the unknown fence value 9 both give the top fence, so a bad value still yields a
// loadable name. In the numbered paths the enum's value becomes the suffix: Purple gives
// StripeAnim4. LevelStep takes the level first and the step second. TileBorderTop is a prefix that
// already ends in a slash, so the caller appends just the piece's name.
TEST(PrefabPaths, FencesAndNumberedPaths) {
    struct Row {
        std::string got, want;
    } rows[] = {
        {PrefabPath::Fence(FENCE_TYPE::NONE), "Prefabs/Items/fence_top"},
        {PrefabPath::Fence(FENCE_TYPE::Top), "Prefabs/Items/fence_top"},
        {PrefabPath::Fence(FENCE_TYPE::Bottom), "Prefabs/Items/fence_bottom"},
        {PrefabPath::Fence(FENCE_TYPE::Left), "Prefabs/Items/fence_left"},
        {PrefabPath::Fence(FENCE_TYPE::Right), "Prefabs/Items/fence_right"},
        {PrefabPath::Fence(static_cast<FENCE_TYPE>(9)), "Prefabs/Items/fence_top"},
        {PrefabPath::Gingerbread(GINGERBREAD_TYPE::GINGERBREAD_3), "Prefabs/Items/gingerbread_3"},
        {PrefabPath::RockCandy(6), "Prefabs/Items/rock_candy_6"},
        {PrefabPath::Chocolate(Chocolate_TYPE::CHOCOLATE_2), "Prefabs/Items/chocolate_2"},
        {PrefabPath::Collectible(20), "Prefabs/Items/collectible_20"},
        {PrefabPath::MagicBox(MagicBox_TYPE::MagicBox_1), "Prefabs/Items/magicbox_1"},
        {PrefabPath::Waffle(WAFFLE_TYPE::WAFFLE_3), "Prefabs/Items/waffle_3"},
        {PrefabPath::Freeze(FREEZE_TYPE::FREEZE_2), "Prefabs/Items/freeze_2"},
        {PrefabPath::Cage(CAGE_TYPE::CAGE_1), "Prefabs/Items/cage_1"},
        {PrefabPath::ColumnBreakerAnimation(ItemColor::Purple), "StripeAnim/StripeAnim4"},
        {PrefabPath::BigColumnBreakerAnimation(ItemColor::Blue), "StripeAnim/BigStripeAnim1"},
        {PrefabPath::LevelStep(3, 5), "Prefabs/PlayScene/Help/Level3Step5"},
        {PrefabPath::LevelBeginStep(10, 1), "Prefabs/PlayScene/Help/Level10BeginStep1"},
        {PrefabPath::ProgressGoldStar(), PrefabPath::StarGold()},
        {PrefabPath::TileBorderTop() + "top_top_top", "Prefabs/PlayScene/TileLayer/Top/top_top_top"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want);
}

// The asset is named after the last level it holds, the level rounded up to a multiple of 50.
// Level 50 stays in Level_50 while 51 moves on to Level_100, and 999 lands in Level_1000. Level 0
// is already a multiple, so it gives Level_0 and not Level_50.
TEST(PrefabPaths, LevelAssetsHoldFiftyLevelsRoundedUp) {
    struct Row {
        int level;
        const char* path;
    } rows[] = {{1, "Levels/Level_50"},     {50, "Levels/Level_50"},   {51, "Levels/Level_100"},
                {100, "Levels/Level_100"},  {101, "Levels/Level_150"}, {150, "Levels/Level_150"},
                {999, "Levels/Level_1000"}, {0, "Levels/Level_0"}};
    for (const auto& r : rows) EXPECT_EQ(PrefabPath::GetLevelAsset(r.level), r.path) << r.level;
}

}  // namespace
