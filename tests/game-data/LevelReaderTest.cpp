// The level reader: targets, cookie flags and weights, optional keys, tile ids and layer names, and the
// rules a file must keep to be loaded at all.

#include <gtest/gtest.h>

#include <functional>

#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelFileReader.h"
#include "tests/game-data/LevelBuilder.h"

namespace {

using namespace gamedatatest;

// What one reading gave. Settings and problems sit beside `ok` so a test can look at them
// whichever way the reading went; `ok` can be true with problems listed, as notes do not stop a
// load.
struct Read {
    bool ok = false;
    LevelSettings s;
    std::vector<LevelProblem> problems;
};

// Goes through the level's text, as the reader takes text and not a JSON tree. The number is not
// part of that text; the reader puts it on its problems, which the refusal test checks for 7.
Read ReadLevel(const JObject& level, int number = 7) {
    Read r;
    r.ok = LevelFileReader::Read(level.ToString(), number, r.s, &r.problems);
    return r;
}

// Both the whole key and the kind must match: a note at the right key does not count as a refusal,
// nor a fatal problem as a note. Keys are compared in full, so "properties.target_2" does not find
// "properties.target_2[2]".
bool HasProblem(const Read& r, const std::string& key, bool fatal) {
    for (const auto& p : r.problems)
        if (p.key == key && p.fatal == fatal) return true;
    return false;
}

std::string Dump(const Read& r) {
    std::string out;
    for (const auto& p : r.problems) out += p.ToString() + (p.fatal ? "" : " (note)") + "\n";
    return out;
}

// The baseline for the tests below: they change a builder level and count on nothing else being
// wrong with it, so a change to the builder that adds even a note shows here.
TEST(LevelReader, TheBuilderLevelIsSoundAndFillsEveryLayer) {
    Read r = ReadLevel(MakeLevel(4, 3, 25));
    ASSERT_TRUE(r.ok) << Dump(r);
    EXPECT_TRUE(r.problems.empty()) << Dump(r);
    EXPECT_EQ(r.s.column, 4);
    EXPECT_EQ(r.s.row, 3);
    EXPECT_EQ(r.s.moves, 25);
    // One entry a cell, 4 x 3 = 12; a layer left out stays empty instead of being filled with
    // NONE.
    EXPECT_EQ(r.s.tileLayerData, std::vector<TILE_TYPE>(12, TILE_TYPE::LIGHT_TILE));
    EXPECT_EQ(r.s.itemLayerData, std::vector<ITEM_TYPE>(12, ITEM_TYPE::COOKIE_RAMDOM));
    EXPECT_TRUE(r.s.grassLayerData.empty()) << "grass and freeze may be left out";
    EXPECT_TRUE(r.s.freezeLayerData.empty());
    EXPECT_EQ(r.s.target1Type, TARGET_TYPE::SCORE);
    EXPECT_EQ(r.s.target1Amount, 500);
    EXPECT_EQ(r.s.score3Star, 1500);
}

TEST(LevelReader, TargetTexts) {
    // A target is a type, an amount and, for some types, the number of a colour or collectible.
    // Where the type is 0 or unknown, or the amount is left out, the amount comes back 0 too:
    // "16,10" gives NONE and 0, not 10.
    struct Row {
        const char* text;
        TARGET_TYPE type;
        int amount, colour;
        bool note;  // the checker reports it
    } rows[] = {
        {"2,30,4", TARGET_TYPE::COOKIE, 30, 4, false},
        {"5,3", TARGET_TYPE::COLLECTIBLE, 3, 0, true},  // read, but it names no collectible to count
        {"5,3,2", TARGET_TYPE::COLLECTIBLE, 3, 2, false},
        {"0,10", TARGET_TYPE::NONE, 0, 0, false},  // an empty slot counts nothing
        {"16,10", TARGET_TYPE::NONE, 0, 0, true},
        {"-1,10", TARGET_TYPE::NONE, 0, 0, true},
        {"7", TARGET_TYPE::NONE, 0, 0, true},
        {"", TARGET_TYPE::NONE, 0, 0, false},
        {" 9 , 12 ", TARGET_TYPE::CAGE, 12, 0, false},
        {"1,800", TARGET_TYPE::SCORE, 800, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        JObject level = MakeLevel();
        // The second slot is tried, so the first keeps the builder's score target and the level
        // still has something to reach.
        level["properties"].Set("target_2", row.text);
        // Gives collectibles a column to leave by; without it the row "5,3,2" would be reported
        // for lacking one, though its text is sound.
        level["properties"].Set("collectible_collect_marker", "1");
        // Colour 4 is off in the builder's level, and a cookie target of a colour not in play is
        // reported; all six flags are turned on for that row.
        if (row.type == TARGET_TYPE::COOKIE) level["properties"].Set("cookies", "1,1,1,1,1,1");
        Read r = ReadLevel(level);
        ASSERT_TRUE(r.ok) << Dump(r);
        EXPECT_EQ(r.s.target2Type, row.type);
        EXPECT_EQ(r.s.target2Amount, row.amount);
        EXPECT_EQ(r.s.target2Color, row.colour);
        bool noted = false;
        // A prefix match, as a problem may be keyed to the whole slot or to one part of it, such
        // as "properties.target_2[2]".
        for (const auto& p : r.problems) noted = noted || p.key.rfind("properties.target_2", 0) == 0;
        EXPECT_EQ(noted, row.note) << Dump(r);
    }
}

TEST(LevelReader, CookieFlagsPickColoursAndTheirWeightsByPosition) {
    JObject level = MakeLevel();
    level["properties"].Set("cookies", "1,0,1,0,0,1");
    level["properties"].Set("cookies_weight", "10,5,20,1,1,30");
    Read r = ReadLevel(level);
    ASSERT_TRUE(r.ok) << Dump(r);
    EXPECT_EQ(r.s.usingCookies,
              (std::vector<ITEM_TYPE>{ITEM_TYPE::COOKIE_1, ITEM_TYPE::COOKIE_3, ITEM_TYPE::COOKIE_6}));
    // Flags at positions 0, 2 and 5 give colours 1, 3 and 6, counted from 1. The cookie, colour
    // and weight lists run in step: entry 1 is COOKIE_3, colour 3, weight 20.
    EXPECT_EQ(r.s.usingColors, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(r.s.cookieWeight, (std::vector<int>{10, 20, 30}));
}

TEST(LevelReader, OptionalKeysKeepTheirEmptyValuesAndMarkersSkipEmptyEntries) {
    Read plain = ReadLevel(MakeLevel());
    ASSERT_TRUE(plain.ok);
    EXPECT_TRUE(plain.s.boxUsingCookies.empty());
    EXPECT_TRUE(plain.s.usingGingerbreads.empty());
    EXPECT_TRUE(plain.s.gingerbreadMarkers.empty());
    EXPECT_TRUE(plain.s.collectibleGenerateMarkers.empty());
    EXPECT_EQ(plain.s.maxGingerbread, 0);
    EXPECT_EQ(plain.s.maxPest, 0);
    EXPECT_EQ(plain.s.collectibleMaxOnBoard, 0);
    EXPECT_EQ(plain.s.marshmallowMoreThanTarget, 0);

    // Four by four because the markers below must lie on the board: 3 is its last column and 15
    // its last cell, counted from 0.
    JObject level = MakeLevel(4, 4);
    // `props` refers into `level` and is no copy: what is set on it is in the text read below.
    JToken props = level["properties"];
    props.Set("box_cookies", "0,1,0,0,0,1");
    props.Set("gingerbread", "1,0,1");
    props.Set("gingerbread_weight", "5,0,7");
    props.Set("gingerbread_max_on_board", 3);  // a JSON number reads like its text
    props.Set("max_pest", "");                 // empty: absent
    props.Set("gingerbread_generate_marker", "1,,3");
    props.Set("collectible_collect_marker", "0, 3");
    props.Set("collectible_collect_node_marker", "15");
    props.Set("collectible_generate_marker", "2");
    props.Set("collectible_max_on_board", "2");
    props.Set("marshmallow_more_than_target", "4");
    props.Set("moves", 30);
    Read r = ReadLevel(level);
    ASSERT_TRUE(r.ok) << Dump(r);
    EXPECT_TRUE(r.problems.empty()) << Dump(r);
    EXPECT_EQ(r.s.boxUsingCookies, (std::vector<ITEM_TYPE>{ITEM_TYPE::COOKIE_2, ITEM_TYPE::COOKIE_6}));
    EXPECT_EQ(r.s.usingGingerbreads,
              (std::vector<ITEM_TYPE>{ITEM_TYPE::GINGERBREAD_1, ITEM_TYPE::GINGERBREAD_3}));
    // The weight 0 belongs to the kind whose flag is 0 and is dropped with it, so kinds and
    // weights stay in step.
    EXPECT_EQ(r.s.gingerbreadWeight, (std::vector<int>{5, 7}));
    EXPECT_EQ(r.s.maxGingerbread, 3);
    EXPECT_EQ(r.s.maxPest, 0);
    EXPECT_EQ(r.s.gingerbreadMarkers, (std::vector<int>{1, 3}));
    EXPECT_EQ(r.s.collectibleCollectColumnMarkers, (std::vector<int>{0, 3}));
    EXPECT_EQ(r.s.collectibleCollectNodeMarkers, (std::vector<int>{15}));
    EXPECT_EQ(r.s.collectibleGenerateMarkers, (std::vector<int>{2}));
    EXPECT_EQ(r.s.collectibleMaxOnBoard, 2);
    EXPECT_EQ(r.s.marshmallowMoreThanTarget, 4);
    EXPECT_EQ(r.s.moves, 30);
}

TEST(LevelReader, TileIdsAreValuesMinusOneAndLayerNamesAreExact) {
    // One row of three cells, so each list below can be read cell by cell.
    JObject level = MakeLevel(3, 1);
    // Tile id 0 ("light_tile") is reached by the value 1; 0 is the layer's empty kind.
    LayerOf(level, "tile_layer").Set("data", JArray{0, Gid("light_tile"), Gid("dark_tile")});
    // `Gid` gives the value a file holds for a tile, one more than the tile's id.
    LayerOf(level, "item_layer").Set("data", JArray{0, Gid("blue"), Gid("marshmallow")});
    LayerOf(level, "waffle_layer").Set("data", JArray{Gid("waffle_2"), 0, Gid("blue")});  // blue is no waffle
    LayerOf(level, "fence_layer").Set("data", JArray{0, Gid("fence_left"), 0});
    // A capitalised duplicate of the item layer is skipped, not appended.
    level["layers"].AsArray().Add(Layer("Item_Layer", JArray{Gid("red"), Gid("red"), Gid("red")}));
    level["layers"].AsArray().Add(Layer("grass_layer", JArray{0, Gid("grass"), 0}));
    Read r = ReadLevel(level);
    ASSERT_TRUE(r.ok) << Dump(r);
    EXPECT_EQ(r.s.tileLayerData,
              (std::vector<TILE_TYPE>{TILE_TYPE::NONE, TILE_TYPE::LIGHT_TILE, TILE_TYPE::DARD_TILE}));
    EXPECT_EQ(r.s.itemLayerData,
              (std::vector<ITEM_TYPE>{ITEM_TYPE::NONE, ITEM_TYPE::COOKIE_1, ITEM_TYPE::MARSHMALLOW}));
    EXPECT_EQ(r.s.waffleLayerData,
              (std::vector<WAFFLE_TYPE>{WAFFLE_TYPE::WAFFLE_2, WAFFLE_TYPE::NONE, WAFFLE_TYPE::NONE}));
    EXPECT_EQ(r.s.fenceLayerData,
              (std::vector<FENCE_TYPE>{FENCE_TYPE::NONE, FENCE_TYPE::Left, FENCE_TYPE::NONE}));
    EXPECT_EQ(r.s.grassLayerData,
              (std::vector<Grass_TYPE>{Grass_TYPE::NONE, Grass_TYPE::Grass, Grass_TYPE::NONE}));
    // `names` is keyed by the tile id as text, not by the value in a layer: light_tile is "0" here
    // and 1 in the data.
    EXPECT_EQ(r.s.names.at("0"), "light_tile");
    EXPECT_EQ(r.s.DataToItemType(Gid("red")), ITEM_TYPE::COOKIE_5);
    EXPECT_EQ(r.s.DataToTileType(0), TILE_TYPE::NONE);
    EXPECT_TRUE(HasProblem(r, "layers[5].name", false)) << "the checker points at the skipped layer\n"
                                                        << Dump(r);
    // The waffle layer is layers[1] and blue its third value. The cell falls back to NONE and the
    // level still loads, unlike a value with no tile at all, which is fatal.
    EXPECT_TRUE(HasProblem(r, "layers[1].data[2]", false)) << "and at an image its layer does not know\n"
                                                           << Dump(r);
}

TEST(LevelReader, RuleBreakingFilesAreRefusedWithTheKeyThatBreaksTheRule) {
    // Each row breaks one rule in a sound 3 x 3 level, and `key` is the exact place the reader
    // must name. A list in a text is keyed by entry where one entry is wrong, and by its own key
    // where the list as a whole is, as with three weights for six flags.
    struct Row {
        const char* what;
        std::function<void(JObject&)> change;
        const char* key;
    } rows[] = {
        {"no width", [](JObject& l) { l.Remove("width"); }, "width"},
        {"no height", [](JObject& l) { l.Remove("height"); }, "height"},
        {"width 0", [](JObject& l) { l.Set("width", 0); }, "width"},
        {"a board too large", [](JObject& l) { l.Set("height", 65); }, "height"},
        {"a width that is no integer", [](JObject& l) { l.Set("width", "3.5"); }, "width"},
        {"no tileset", [](JObject& l) { l.Remove("tilesets"); }, "tilesets"},
        {"a tile without image",
         [](JObject& l) { l["tilesets"][0]["tiles"]["3"].AsObject().Remove("image"); },
         "tilesets[0].tiles.3.image"},
        {"no layers", [](JObject& l) { l.Remove("layers"); }, "layers"},
        {"no properties", [](JObject& l) { l.Remove("properties"); }, "properties"},
        {"no cookie layer length", [](JObject& l) { LayerOf(l, "item_layer").Set("data", Filled(8, 5)); },
         "layers.item_layer"},
        {"a layer given twice",
         [](JObject& l) { l["layers"].AsArray().Add(Layer("cage_layer", Filled(9, 0))); },
         "layers.cage_layer"},
        {"no fence layer", [](JObject& l) { l["layers"].AsArray().RemoveAt(4); }, "layers.fence_layer"},
        {"a short freeze layer",
         [](JObject& l) { l["layers"].AsArray().Add(Layer("freeze_layer", Filled(2, 0))); },
         "layers.freeze_layer"},
        {"a value with no tile", [](JObject& l) { LayerOf(l, "tile_layer")["data"].Set(4, 99); },
         "layers[0].data[4]"},
        {"a value that is no number", [](JObject& l) { LayerOf(l, "tile_layer")["data"].Set(2, "x"); },
         "layers[0].data[2]"},
        {"no cookies", [](JObject& l) { l["properties"].AsObject().Remove("cookies"); },
         "properties.cookies"},
        {"cookies as a number", [](JObject& l) { l["properties"].Set("cookies", 1); }, "properties.cookies"},
        {"fewer weights than flags", [](JObject& l) { l["properties"].Set("cookies_weight", "10,10,10"); },
         "properties.cookies_weight"},
        {"a weight that is no integer",
         [](JObject& l) { l["properties"].Set("cookies_weight", "10,x,10,10,10,10"); },
         "properties.cookies_weight[1]"},
        {"no positive weight in use",
         [](JObject& l) { l["properties"].Set("cookies_weight", "0,0,9,9,0,0"); }, "properties.cookies"},
        {"no colour at all", [](JObject& l) { l["properties"].Set("cookies", "0,0,0,0,0,0"); },
         "properties.cookies"},
        {"fewer gingerbread weights",
         [](JObject& l) {
             // Two kinds are in use with a weight for the first alone. Both keys are set here, as
             // the builder's level has no gingerbread.
             l["properties"].Set("gingerbread", "1,1");
             l["properties"].Set("gingerbread_weight", "5");
         },
         "properties.gingerbread_weight"},
        {"no moves", [](JObject& l) { l["properties"].AsObject().Remove("moves"); }, "properties.moves"},
        {"no target 3", [](JObject& l) { l["properties"].AsObject().Remove("target_3"); },
         "properties.target_3"},
        {"a target amount that is no integer", [](JObject& l) { l["properties"].Set("target_1", "1,lots"); },
         "properties.target_1[1]"},
        {"no star score", [](JObject& l) { l["properties"].AsObject().Remove("score_2_star"); },
         "properties.score_2_star"},
        {"a marker that is no integer",
         [](JObject& l) { l["properties"].Set("collectible_generate_marker", "1,a"); },
         "properties.collectible_generate_marker[1]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        JObject level = MakeLevel();
        row.change(level);
        Read r = ReadLevel(level);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(HasProblem(r, row.key, true)) << Dump(r);
        for (const auto& p : r.problems) EXPECT_EQ(p.level, 7);
    }
    Read garbage;
    // Text that is no JSON has no key to point at, so the problem is keyed to the root, "/".
    EXPECT_FALSE(LevelFileReader::Read("{not json", 3, garbage.s, &garbage.problems));
    EXPECT_TRUE(HasProblem(garbage, "/", true));
}

// A board wider or taller than the Play screen shows is refused at that side, with the reason; nine by nine,
// the screen's most, still loads. (Refills of the hundreds of random cells of a 24 or 32 cell wide board keep
// making runs: their cascades need not settle.)
TEST(LevelReader, BoardsLargerThanThePlayScreenAreRefusedWithTheReason) {
    // 9 and 10 are the two sides of the limit. Both sides of 24 x 24 and 32 x 32 are too long, yet
    // a row names just one: the test asks for that one and lets the other be.
    struct Row {
        int w, h;
        const char* refused;  // the side refused, or nullptr
    } rows[] = {{9, 9, nullptr},   {1, 9, nullptr},    {10, 9, "width"}, {9, 10, "height"},
                {24, 24, "width"}, {32, 32, "height"}, {64, 3, "width"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + " x " + std::to_string(row.h));
        Read r = ReadLevel(MakeLevel(row.w, row.h));
        if (!row.refused) {
            EXPECT_TRUE(r.ok) << Dump(r);
            EXPECT_EQ(r.s.column, row.w);
            EXPECT_EQ(r.s.row, row.h);
            continue;
        }
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(HasProblem(r, row.refused, true)) << Dump(r);
        // The expected message is built from the refused side's own length: 64 for the width of 64
        // x 3.
        int side = std::string(row.refused) == "width" ? row.w : row.h;
        bool reasoned = false;
        for (const auto& p : r.problems)
            reasoned |= p.key == row.refused && p.message == LevelFileReader::TooLarge(side);
        EXPECT_TRUE(reasoned) << Dump(r);
    }
    // The loop compares the message with the function that makes it, which any wording would pass;
    // this pins the limit and the layout it names.
    EXPECT_NE(LevelFileReader::TooLarge(10).find("at most 9 x 9 cells fit its 1080 x 1920 layout"),
              std::string::npos)
        << LevelFileReader::TooLarge(10);
}

TEST(LevelReader, ContentMistakesAreReportedButTheLevelStillLoads) {
    // The counterpart of the refused files: each change leaves a level the reader can still fill
    // in, so the problem must be a note and `ok` stays true.
    struct Row {
        const char* what;
        std::function<void(JObject&)> change;
        const char* key;
    } rows[] = {
        {"a piece on an empty cell",
         [](JObject& l) { LayerOf(l, "tile_layer")["data"].Set(0, Gid("none_tile")); },
         "layers.item_layer[0]"},
        {"no moves to play", [](JObject& l) { l["properties"].Set("moves", "0"); }, "properties.moves"},
        {"falling star scores", [](JObject& l) { l["properties"].Set("score_2_star", "100"); },
         "properties.score_1_star"},
        {"a cookie target of a colour not in play",
         [](JObject& l) { l["properties"].Set("target_2", "2,10,3"); }, "properties.target_2[2]"},
        {"a target of no amount", [](JObject& l) { l["properties"].Set("target_2", "3,0"); },
         "properties.target_2[1]"},
        {"a marker off the board", [](JObject& l) { l["properties"].Set("collectible_collect_marker", "3"); },
         "properties.collectible_collect_marker"},
        {"a cell marker off the board",
         [](JObject& l) { l["properties"].Set("collectible_collect_node_marker", "9"); },
         "properties.collectible_collect_node_marker"},
        {"collectibles with nowhere to go", [](JObject& l) { l["properties"].Set("target_2", "5,2,1"); },
         "properties.target_2"},
        {"a collectible target without the collectible's number",
         [](JObject& l) {
             // There is no third part, so the collectible is not named. The marker gives it a way
             // out; without one the level would also be reported at "properties.target_2", as in
             // the row above.
             l["properties"].Set("target_2", "5,2");
             l["properties"].Set("collectible_collect_marker", "0");
         },
         "properties.target_2[2]"},
        {"gingerbread without weights", [](JObject& l) { l["properties"].Set("gingerbread", "1"); },
         "properties.gingerbread_weight"},
        {"placed gingerbread of no kind",
         [](JObject& l) { LayerOf(l, "item_layer")["data"].Set(1, Gid("generic_gingerbread")); },
         "properties.gingerbread"},
        {"a flag other than 0 or 1", [](JObject& l) { l["properties"].Set("cookies", "1,2,0,0,1,1"); },
         "properties.cookies[1]"},
        {"no target", [](JObject& l) { l["properties"].Set("target_1", "0,0"); }, "properties.target_1"},
        {"five cookie flags", [](JObject& l) { l["properties"].Set("cookies", "1,1,0,0,1"); },
         "properties.cookies"},
        {"seven cookie flags",
         [](JObject& l) {
             // Seven weights as well: fewer weights than flags is fatal, and the level would then
             // be refused instead of loading with a note about the extra flag.
             l["properties"].Set("cookies", "1,1,0,0,1,1,0");
             l["properties"].Set("cookies_weight", "10,10,10,10,10,10,10");
         },
         "properties.cookies"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        JObject level = MakeLevel();
        row.change(level);
        Read r = ReadLevel(level);
        EXPECT_TRUE(r.ok) << Dump(r);
        EXPECT_TRUE(HasProblem(r, row.key, false)) << Dump(r);
    }
}

TEST(LevelReader, SplitAndIntegersAsTheFormatReadsThem) {
    // Split keeps the empty entry between two commas; leaving it out, as the marker lists do,
    // happens after the split. An empty text gives one empty entry, not an empty list, so the size
    // alone does not tell that nothing was there.
    EXPECT_EQ(LevelFileReader::Split("1,,3"), (std::vector<std::string>{"1", "", "3"}));
    EXPECT_EQ(LevelFileReader::Split(""), (std::vector<std::string>{""}));
    EXPECT_EQ(LevelFileReader::Split(" 4 ,5"), (std::vector<std::string>{"4", "5"}));
    // The 32 bit limits are the edges: 2147483647 is read and 2147483648 refused, not wrapped. The
    // lowest value is written as -2147483647 - 1 since 2147483648 does not fit an int before the
    // minus is applied. A sign and spaces around the number are allowed; a lone minus, a fraction
    // and an exponent are not.
    struct Row {
        const char* text;
        bool ok;
        int value;
    } rows[] = {{"12", true, 12},
                {"-3", true, -3},
                {"+7", true, 7},
                {" 8 ", true, 8},
                {"", false, 0},
                {"-", false, 0},
                {"3.0", false, 0},
                {"1e3", false, 0},
                {"2147483647", true, 2147483647},
                {"2147483648", false, 0},
                {"-2147483648", true, -2147483647 - 1},
                {"99999999999999999999", false, 0}};
    for (const auto& r : rows) {
        int v = 0;
        EXPECT_EQ(LevelFileReader::ParseInt(r.text, &v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
}

}  // namespace
