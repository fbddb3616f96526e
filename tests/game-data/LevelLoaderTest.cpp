// The loaded level: which asset a level comes from, success and failure of a load (the previous level stays),
// and the weighted draws on a seeded stream.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelLoader.h"
#include "tests/game-data/GameDataFixture.h"
#include "tests/game-data/LevelBuilder.h"

namespace {

using namespace gamedatatest;

// Writes four small assets and gives each test a new loader. Nothing is loaded yet, so a test
// picks the level number or a text itself before it reads any settings.
class LevelLoading : public GameDataTest {
protected:
    LevelLoading() {
        // Each level's moves tell which file it was read from.
        auto level = [](int moves) { return MakeLevel(3, 3, moves).ToString(); };
        // Level 7's text is damaged only inside its own string, so the asset still parses and
        // levels 1 and 50 load from it; the failure shows when level 7 itself is read.
        WriteResource("Levels/Level_50.levels.json",
                      AssetText({{"1", level(101)}, {"50", level(150)}, {"7", "{broken"}}));
        WriteResource("Levels/Level_100.levels.json", AssetText({{"51", level(151)}, {"100", level(200)}}));
        WriteResource("Levels/Level_150.levels.json", AssetText({{"101", level(201)}}));
        WriteResource("Levels/Level_1000.levels.json", AssetText({{"999", level(999)}}));
        loader = engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    }
    LevelLoader* loader = nullptr;
};

TEST_F(LevelLoading, EachLevelIsReadFromTheAssetOfItsFifty) {
    // 50 and 51 are the two sides of a file's edge: 50 is the last level of Level_50, 51 the first
    // of Level_100. 999 is found in Level_1000.
    struct Row {
        int level, moves;
    } rows[] = {{1, 101}, {50, 150}, {51, 151}, {100, 200}, {101, 201}, {999, 999}};
    for (const auto& r : rows) {
        loader->level = r.level;
        EXPECT_TRUE(loader->LoadLevel(false)) << r.level << "\n" << h.log().Dump();
        EXPECT_EQ(loader->moves, r.moves) << r.level;
    }
    // The number set here is overwritten: with the flag the loader picks 999 itself and leaves it
    // in `level`.
    loader->level = 0;
    EXPECT_TRUE(loader->LoadLevel(true)) << "the debug flag loads level 999";
    EXPECT_EQ(loader->level, LevelLoader::kDebugLevel);
    EXPECT_EQ(loader->moves, 999);
}

TEST_F(LevelLoading, AMissingOrDamagedLevelLeavesThePreviousOneAndSaysSo) {
    loader->level = 50;
    ASSERT_TRUE(loader->LoadLevel(false));
    // Copies just the settings out of the loader, so later loads cannot change what the rows are
    // compared with.
    const LevelSettings before = *loader;

    struct Row {
        int level;
        const char* logged;
    } rows[] = {
        {2, "Can not load level data"},    // the asset has no level 2
        {160, "Can not load level data"},  // no asset at all
        {7, "Can not load level data: level 7: /: not a JSON object"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        // Without this the first row's message would still be in the log and satisfy the second
        // row, which expects the same text.
        h.log().Clear();
        loader->level = r.level;
        EXPECT_FALSE(loader->LoadLevel(false));
        EXPECT_TRUE(h.log().Contains(r.logged)) << h.log().Dump();
        EXPECT_EQ(loader->moves, before.moves);
        EXPECT_EQ(loader->itemLayerData, before.itemLayerData);
        EXPECT_EQ(loader->target1Amount, before.target1Amount);
        EXPECT_EQ(loader->usingCookies, before.usingCookies);
    }
    // A failed load leaves the settings alone, but it also leaves the number as the caller set it;
    // 7 is the last row's.
    EXPECT_EQ(loader->level, 7) << "the caller that set the number restores it";
}

TEST_F(LevelLoading, ABrokenFileIsCommittedOnlyWhenWhole) {
    loader->level = 1;
    ASSERT_TRUE(loader->LoadLevel(false));
    JObject level = MakeLevel(5, 5, 33);
    LayerOf(level, "cage_layer").Set("data", Filled(24, 0));  // one cell short
    std::vector<LevelProblem> problems;
    EXPECT_FALSE(loader->LoadLevelFromText(level.ToString(), &problems));
    // These are level 1's values, loaded at the start: the moves and board size of the new text
    // were readable, yet none was taken over.
    EXPECT_EQ(loader->moves, 101);
    EXPECT_EQ(loader->column, 3) << "not even the board size of the broken file";
    EXPECT_TRUE(h.log().Contains("layers.cage_layer", engine::LogLevel::Error)) << h.log().Dump();
    EXPECT_FALSE(problems.empty());
}

TEST_F(LevelLoading, WeightedDrawsFollowTheWeightsAndTheSeed) {
    JObject level = MakeLevel();
    level["properties"].Set("cookies", "1,0,1,0,0,1");
    // Only positions flagged 1 count, so the weights in play are 10, 20 and 30 of 60, which gives
    // the shares 1/6, 1/3 and 1/2 below; 5, 1 and 1 are passed over.
    level["properties"].Set("cookies_weight", "10,5,20,1,1,30");
    ASSERT_TRUE(loader->LoadLevelFromText(level.ToString()));

    engine::Random::Logic().Seed(42);
    std::map<ITEM_TYPE, int> counts;
    std::map<int, int> colours;
    // With 60000 draws a share strays by about 0.002 (the square root of 0.25 / 60000), so a
    // margin of 0.01 is about five times that.
    const int n = 60000;
    std::vector<ITEM_TYPE> first;
    for (int i = 0; i < n; ++i) {
        ITEM_TYPE k = loader->RandomCookie();
        ++counts[k];
        if (i < 20) first.push_back(k);
    }
    EXPECT_EQ(counts.size(), 3u) << "only the colours in use are drawn";
    EXPECT_NEAR(counts[ITEM_TYPE::COOKIE_1] / double(n), 1.0 / 6, 0.01);
    EXPECT_NEAR(counts[ITEM_TYPE::COOKIE_3] / double(n), 1.0 / 3, 0.01);
    EXPECT_NEAR(counts[ITEM_TYPE::COOKIE_6] / double(n), 1.0 / 2, 0.01);
    for (int i = 0; i < 6000; ++i) ++colours[loader->RandomColor()];
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_TRUE(colours.count(1) && colours.count(3) && colours.count(6));

    engine::Random::Logic().Seed(42);
    for (ITEM_TYPE k : first) EXPECT_EQ(loader->RandomCookie(), k) << "the same seed draws the same cookies";
}

TEST_F(LevelLoading, ADrawFromAnEmptyBagGivesNothingAndLogsOnce) {
    ASSERT_TRUE(loader->LoadLevelFromText(MakeLevel().ToString()));
    ASSERT_TRUE(loader->usingGingerbreads.empty());
    EXPECT_EQ(loader->RandomGingerbread(), ITEM_TYPE::NONE);
    EXPECT_EQ(loader->RandomGingerbread(), ITEM_TYPE::NONE);
    EXPECT_EQ(h.log().Count("no gingerbread with a positive weight", engine::LogLevel::Error), 1)
        << h.log().Dump();

    JObject level = MakeLevel();
    // Only the second kind is in use, so the draw has one possible result whatever the seed.
    level["properties"].Set("gingerbread", "0,1");
    level["properties"].Set("gingerbread_weight", "3,4");
    ASSERT_TRUE(loader->LoadLevelFromText(level.ToString()));
    EXPECT_EQ(loader->RandomGingerbread(), ITEM_TYPE::GINGERBREAD_2);
}

TEST_F(LevelLoading, AnAssetNamesItsLevelsAndTheFirstOfANameWins) {
    std::string error;
    // The texts are no levels at all: parsing an asset does not read them as such. 3 and 30 show
    // that a name must match whole.
    auto asset = LevelAsset::Parse(AssetText({{"3", "a"}, {"3", "b"}, {"30", "c"}}), &error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->GetLevelAsset(3)->text, "a");
    EXPECT_EQ(asset->GetLevelAsset(30)->text, "c");
    EXPECT_EQ(asset->GetLevelAsset(4), nullptr);
    // Each lacks something the asset needs: an object at the root, a list of levels, a name, a
    // text.
    for (const char* bad :
         {"[]", "{\"levels\": 3}", "{\"levels\": [{\"level\": {}}]}", "{\"levels\": [{\"name\": \"1\"}]}"}) {
        EXPECT_EQ(LevelAsset::Parse(bad, &error), nullptr) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(LevelLoading, ALevelChosenBeforeTheFirstFrameIsKept) {
    loader->level = 51;  // as a direct start of the play scene chooses it
    ASSERT_TRUE(loader->LoadLevel(false));
    h.Step();
    EXPECT_EQ(loader->level, 51) << "the loader's start does not replace a chosen level";
}

TEST_F(LevelLoading, ALaterLoaderDestroysItselfAndTheFirstStays) {
    LevelLoader* second = engine::GameObject::Create("LevelLoader 2")->AddComponent<LevelLoader>();
    // Checked before a frame has run: the second loader does not take the place even while it
    // still exists.
    EXPECT_EQ(LevelLoader::instance(), loader);
    // The Ref turns false once the loader is destroyed, while `second` would dangle after the
    // step.
    engine::Ref<LevelLoader> secondRef(second);
    h.Step();
    EXPECT_FALSE(secondRef) << "its object is gone after the frame";
    EXPECT_EQ(LevelLoader::instance(), loader);
}

}  // namespace
