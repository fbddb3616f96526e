// Piece kinds: the arithmetic the board relies on, the groups, the colours pieces carry, the 79 image names
// of the level file and the member names that are stored keys.

#include <gtest/gtest.h>

#include <set>

#include "game-data/data/GameEnums.h"
#include "game-data/data/ItemKind.h"
#include "game-data/data/TaskType.h"
#include "game-data/level/LevelImages.h"
#include "game-data/level/LevelSettings.h"

namespace {

// Pins the numbers and names that level files, stored keys and board arithmetic share. Piece kinds
// are checked in both directions, from colour to kind and from kind back to colour, plain cookie
// and place. The image tests tie the same numbers to text, with a separate set of names for each
// layer. Target numbers and enum member names follow at the end. The tests use no fixture and
// share no state, so their order does not matter. V turns a kind into a plain integer, for the
// formulas and for readable failure messages.
int V(ITEM_TYPE t) {
    return static_cast<int>(t);
}

TEST(ItemKinds, EachColourHasItsFourCookieKindsAndItsXBreakerApart) {
    // Within a colour the kinds follow each other as plain, column, row, bomb, so colour 1 takes 3
    // to 6 and colour 6 takes 23 to 26. The X breakers form a separate run much higher up.
    struct Row {
        int colour;
        ITEM_TYPE plain, column, row, bomb, x;
    } rows[] = {
        {1, ITEM_TYPE::COOKIE_1, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER, ITEM_TYPE::COOKIE_1_ROW_BREAKER,
         ITEM_TYPE::COOKIE_1_BOMB_BREAKER, ITEM_TYPE::COOKIE_1_X_BREAKER},
        {2, ITEM_TYPE::COOKIE_2, ITEM_TYPE::COOKIE_2_COLUMN_BREAKER, ITEM_TYPE::COOKIE_2_ROW_BREAKER,
         ITEM_TYPE::COOKIE_2_BOMB_BREAKER, ITEM_TYPE::COOKIE_2_X_BREAKER},
        {4, ITEM_TYPE::COOKIE_4, ITEM_TYPE::COOKIE_4_COLUMN_BREAKER, ITEM_TYPE::COOKIE_4_ROW_BREAKER,
         ITEM_TYPE::COOKIE_4_BOMB_BREAKER, ITEM_TYPE::COOKIE_4_X_BREAKER},
        {6, ITEM_TYPE::COOKIE_6, ITEM_TYPE::COOKIE_6_COLUMN_BREAKER, ITEM_TYPE::COOKIE_6_ROW_BREAKER,
         ITEM_TYPE::COOKIE_6_BOMB_BREAKER, ITEM_TYPE::COOKIE_6_X_BREAKER},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.colour);
        // Four kinds per colour, beginning at 3: colour 1 gives 4 * 1 - 1 = 3 and colour 4 gives
        // 15. Inserting a kind before or between the cookies breaks this for the colours after it.
        EXPECT_EQ(V(r.plain), 4 * r.colour - 1);
        EXPECT_EQ(ItemKind::Cookie(r.colour), r.plain);
        EXPECT_EQ(ItemKind::ColumnBreaker(r.colour), r.column);
        EXPECT_EQ(ItemKind::RowBreaker(r.colour), r.row);
        EXPECT_EQ(ItemKind::BombBreaker(r.colour), r.bomb);
        EXPECT_EQ(ItemKind::XBreaker(r.colour), r.x);
        // X breakers advance by one per colour, from 48 for colour 1 to 53 for colour 6, so the
        // step of four does not apply to them.
        EXPECT_EQ(V(r.x), 47 + r.colour);
        // The way back: whichever of the five kinds is given, colour and plain cookie must come
        // out the same. The X breaker is included because the group arithmetic alone would not
        // find its colour.
        for (ITEM_TYPE k : {r.plain, r.column, r.row, r.bomb, r.x}) {
            EXPECT_EQ(ItemKind::ColorOf(k), r.colour) << V(k);
            EXPECT_EQ(ItemKind::PlainCookieOf(k), r.plain) << V(k);
        }
        EXPECT_TRUE(ItemKind::IsColouredBreaker(r.x)) << "an X breaker is a breaker although it lies apart";
        // Code that works out a place or colour from the group formula has to ask this first,
        // since an X breaker is a coloured breaker outside the groups.
        EXPECT_FALSE(ItemKind::InCookieGroup(r.x));
    }
}

TEST(ItemKinds, PlaceAndColourFollowFromTheValueInsideTheCookieGroups) {
    // Covers the 24 values of six colours with four kinds each, including colours 3 and 5, which
    // the table in the previous test leaves out. For example 14 gives place (14 - 3) % 4 = 3, the
    // bomb breaker, and colour (14 - 3) / 4 + 1 = 3.
    for (int v = 3; v <= 26; ++v) {
        ITEM_TYPE t = static_cast<ITEM_TYPE>(v);
        EXPECT_EQ(ItemKind::PlaceInGroup(t), (v - 3) % 4) << v;
        EXPECT_EQ(ItemKind::GroupColour(t), (v - 3) / 4 + 1) << v;
    }
    // The groups end where the marshmallow begins: a bomb breaker is never a plain cookie + 4.
    EXPECT_EQ(V(ITEM_TYPE::COOKIE_6_BOMB_BREAKER), 26);
    EXPECT_EQ(V(ITEM_TYPE::MARSHMALLOW), 27);
    // Without an upper bound the formula would take 27 for a plain cookie, since (27 - 3) % 4 = 0,
    // and its colour would be 7.
    EXPECT_EQ(ItemKind::PlaceInGroup(ITEM_TYPE::MARSHMALLOW), -1);
    EXPECT_EQ(ItemKind::PlaceInGroup(ITEM_TYPE::COOKIE_RAINBOW), -1);
    // The formula alone would give 4 * 7 - 1 + 3 = 30, which is the green gingerbread. A colour
    // outside 1 to 6 therefore has to yield NONE and not a neighbouring kind.
    EXPECT_EQ(ItemKind::BombBreaker(7), ITEM_TYPE::NONE) << "no colour 7";
    EXPECT_EQ(ItemKind::Cookie(0), ITEM_TYPE::NONE);
}

TEST(ItemKinds, TheColourAPieceCarriesWhenItIsMade) {
    // The colour is a number within the piece's own family, so collectibles run up to 20 and a
    // caller cannot assume a limit of six. Pieces without a colour give 0, and so do the random
    // gingerbread and rock candy, whose colour is not settled yet.
    struct Row {
        ITEM_TYPE kind;
        int colour;
    } rows[] = {
        {ITEM_TYPE::GINGERBREAD_1, 1},      {ITEM_TYPE::GINGERBREAD_6, 6},     {ITEM_TYPE::ROCK_CANDY_3, 3},
        {ITEM_TYPE::COLLECTIBLE_1, 1},      {ITEM_TYPE::COLLECTIBLE_20, 20},   {ITEM_TYPE::COOKIE_RAINBOW, 0},
        {ITEM_TYPE::MARSHMALLOW, 0},        {ITEM_TYPE::CHOCOLATE_3_LAYER, 0}, {ITEM_TYPE::Pest, 0},
        {ITEM_TYPE::Pollution, 0},          {ITEM_TYPE::MagicBox_2, 0},        {ITEM_TYPE::Add_5Moves, 0},
        {ITEM_TYPE::GINGERBREAD_RANDOM, 0}, {ITEM_TYPE::ROCK_CANDY_RANDOM, 0}, {ITEM_TYPE::NONE, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(ItemKind::ColorOf(r.kind), r.colour) << V(r.kind);
    // The number in a member's name and the number passed to or returned by the helpers are the
    // same, counted from 1.
    EXPECT_EQ(ItemKind::ChocolateLayers(ITEM_TYPE::CHOCOLATE_6_LAYER), 6);
    EXPECT_EQ(ItemKind::Collectible(20), ITEM_TYPE::COLLECTIBLE_20);
    EXPECT_EQ(ItemKind::MagicBox(3), ITEM_TYPE::MagicBox_3);
    // The three random kinds stand for a piece still to be chosen, so they must be recognisable as
    // placeholders.
    for (ITEM_TYPE p :
         {ITEM_TYPE::COOKIE_RAMDOM, ITEM_TYPE::GINGERBREAD_RANDOM, ITEM_TYPE::ROCK_CANDY_RANDOM})
        EXPECT_TRUE(ItemKind::IsPlaceholder(p)) << V(p);
    // Ties the count to the last member. With Add_5Moves at 79 the count is 80: the value 0 and
    // the 79 kinds that have an image name. A kind appended after it without raising the count
    // would fall outside loops that run up to kItemTypeCount.
    EXPECT_EQ(V(ITEM_TYPE::Add_5Moves), kItemTypeCount - 1);
}

TEST(LevelImageNames, TheItemLayerKnowsTheSeventyNineNamesInTheOrderOfTheKinds) {
    // Written out as the level format lists them; kind = position + 1.
    const std::vector<std::string> expected = {"random_item",
                                               "rainbow",
                                               "blue",
                                               "blue_column_breaker",
                                               "blue_row_breaker",
                                               "blue_bomb_breaker",
                                               "green",
                                               "green_column_breaker",
                                               "green_row_breaker",
                                               "green_bomb_breaker",
                                               "orange",
                                               "orange_column_breaker",
                                               "orange_row_breaker",
                                               "orange_bomb_breaker",
                                               "purple",
                                               "purple_column_breaker",
                                               "purple_row_breaker",
                                               "purple_bomb_breaker",
                                               "red",
                                               "red_column_breaker",
                                               "red_row_breaker",
                                               "red_bomb_breaker",
                                               "yellow",
                                               "yellow_column_breaker",
                                               "yellow_row_breaker",
                                               "yellow_bomb_breaker",
                                               "marshmallow",
                                               "generic_gingerbread",
                                               "blue_gingerbread",
                                               "green_gingerbread",
                                               "orange_gingerbread",
                                               "purple_gingerbread",
                                               "red_gingerbread",
                                               "yellow_gingerbread",
                                               "chocolate_1",
                                               "chocolate_2",
                                               "chocolate_3",
                                               "chocolate_4",
                                               "chocolate_5",
                                               "chocolate_6",
                                               "generic_rock_candy",
                                               "blue_rock_candy",
                                               "green_rock_candy",
                                               "orange_rock_candy",
                                               "purple_rock_candy",
                                               "red_rock_candy",
                                               "yellow_rock_candy",
                                               "blue_x_breaker",
                                               "green_x_breaker",
                                               "orange_x_breaker",
                                               "purple_x_breaker",
                                               "red_x_breaker",
                                               "yellow_x_breaker",
                                               "collectible_1",
                                               "collectible_2",
                                               "collectible_3",
                                               "collectible_4",
                                               "collectible_5",
                                               "collectible_6",
                                               "collectible_7",
                                               "collectible_8",
                                               "collectible_9",
                                               "collectible_10",
                                               "collectible_11",
                                               "collectible_12",
                                               "collectible_13",
                                               "collectible_14",
                                               "collectible_15",
                                               "collectible_16",
                                               "collectible_17",
                                               "collectible_18",
                                               "collectible_19",
                                               "collectible_20",
                                               "pest",
                                               "pollution",
                                               "magicbox_1",
                                               "magicbox_2",
                                               "magicbox_3",
                                               "add_5moves"};
    // Guards the handwritten list itself. It stops the test at once, because a missing or doubled
    // entry would shift the expected kind of the names after it.
    ASSERT_EQ(expected.size(), 79u);
    EXPECT_EQ(LevelImages::ItemNames(), expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Both directions are checked for each name. "blue" is at position 2 and must give kind 3,
        // the plain cookie of colour 1; "blue_x_breaker" is at position 47 and must give 48. A
        // swapped pair of names would make existing level files load with the wrong pieces.
        EXPECT_EQ(LevelImages::KindOf(LevelLayer::Item, expected[i]), static_cast<int>(i) + 1) << expected[i];
        EXPECT_EQ(LevelImages::ImageOf(LevelLayer::Item, static_cast<int>(i) + 1), expected[i]);
    }
    // An unknown name gives 0 and not an error, so a caller has to treat 0 as no piece.
    EXPECT_EQ(LevelImages::KindOf(LevelLayer::Item, "Blue"), 0) << "names are case-sensitive";
    // The same name is valid on the tile layer, where it means 2, so a lookup has to be given the
    // right layer.
    EXPECT_EQ(LevelImages::KindOf(LevelLayer::Item, "light_tile"), 0) << "each layer knows its own names";
}

TEST(LevelImageNames, SmallLayersAndImagePaths) {
    // Kinds start again at 1 in each of these layers, so a number means nothing without its layer.
    // On the tile layer 0 is also the answer for a known name, "none_tile", and so it does not
    // show by itself that a name was unknown. The last row asks the waffle layer for an item's
    // name and gets 0.
    struct Row {
        LevelLayer layer;
        const char* image;
        int kind;
    } rows[] = {
        {LevelLayer::Tile, "none_tile", 0},   {LevelLayer::Tile, "pass_through_tile", 1},
        {LevelLayer::Tile, "light_tile", 2},  {LevelLayer::Tile, "dark_tile", 3},
        {LevelLayer::Waffle, "waffle_3", 3},  {LevelLayer::Cage, "cage_1", 1},
        {LevelLayer::Grass, "grass", 1},      {LevelLayer::Freeze, "freeze_2", 2},
        {LevelLayer::Fence, "fence_top", 1},  {LevelLayer::Fence, "fence_bottom", 2},
        {LevelLayer::Fence, "fence_left", 3}, {LevelLayer::Fence, "fence_right", 4},
        {LevelLayer::Waffle, "blue", 0},
    };
    for (const auto& r : rows) EXPECT_EQ(LevelImages::KindOf(r.layer, r.image), r.kind) << r.image;
    // Only the file name counts: folders and extension are dropped, so an image may move to
    // another folder without changing its kind.
    EXPECT_EQ(LevelImages::ImageName("tiles/special/pass_through_tile.png"), "pass_through_tile");
    EXPECT_EQ(LevelImages::ImageName("../cookies/blue.png"), "blue");
    // The folder has to be cut off before the dot is searched for; otherwise the dot in "a.b"
    // would end the name too early and leave "a".
    EXPECT_EQ(LevelImages::ImageName("a.b/c.d.png"), "c") << "cut at the first dot of the file name";
}

TEST(TargetKinds, ANumberOutsideOneToFifteenIsNoTarget) {
    // Checks both sides of each limit, 0 against 1 and 15 against 16. A number from a level file
    // that is out of range becomes NONE and is not cast to a member that does not exist.
    struct Row {
        int data;
        TARGET_TYPE type;
    } rows[] = {{-1, TARGET_TYPE::NONE},  {0, TARGET_TYPE::NONE},       {1, TARGET_TYPE::SCORE},
                {2, TARGET_TYPE::COOKIE}, {15, TARGET_TYPE::Pollution}, {16, TARGET_TYPE::NONE}};
    for (const auto& r : rows) EXPECT_EQ(LevelSettings::DataToTargetType(r.data), r.type) << r.data;
}

TEST(MemberNames, RewardNamesAreTheStoredKeysAndOtherEnumsNameTheirMembers) {
    // The position in this list is the enum value, from SingleBreaker at 0 to InfiniteAP at 10.
    // Since item amounts are stored under these names, renaming a member would leave a player's
    // saved amount under the old key, where it is no longer read.
    const char* names[] = {"SingleBreaker", "RowBreaker",     "ColumnBreaker", "RainbowBreaker",
                           "OvenBreaker",   "BeginFiveMoves", "BeginRainbow",  "BeginBombBreaker",
                           "PlayCoin",      "Coupon",         "InfiniteAP"};
    // The list must hold at least kRewardTypeCount names, or the loop reads past its end; a new
    // reward needs its name added here as well.
    for (int i = 0; i < kRewardTypeCount; ++i) {
        EXPECT_EQ(RewardTypeName(static_cast<RewardType>(i)), names[i]);
        EXPECT_EQ(EnumName(static_cast<RewardType>(i)), names[i]);
    }
    // The two functions differ outside the enum: RewardTypeName gives an empty text, while
    // EnumName falls back to the number, as with 80 below.
    EXPECT_EQ(RewardTypeName(static_cast<RewardType>(11)), "");
    EXPECT_EQ(EnumName(GAME_STATE::WAITING_USER_SWAP), "WAITING_USER_SWAP");
    EXPECT_EQ(EnumName(ITEM_TYPE::COOKIE_3_X_BREAKER), "COOKIE_3_X_BREAKER");
    EXPECT_EQ(EnumName(ITEM_TYPE::CHOCOLATE_2_LAYER), "CHOCOLATE_2_LAYER");
    EXPECT_EQ(EnumName(static_cast<ITEM_TYPE>(80)), "80");
    // The text follows the member's spelling letter for letter, so changing either one alone fails
    // here.
    EXPECT_EQ(TaskTypeName(TaskType::PassLelve), "PassLelve");
    // Every piece kind has exactly one name.
    std::set<std::string> seen;
    // insert reports false for a text that is already in the set, so two kinds with one name fail
    // at the second of them. The loop covers 0 to 79 and stops short of 80, which has no member.
    for (int v = 0; v < kItemTypeCount; ++v)
        EXPECT_TRUE(seen.insert(EnumName(static_cast<ITEM_TYPE>(v))).second) << v;
}

}  // namespace
