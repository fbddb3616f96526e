// The level checker over every shipped level asset, and its answer to a broken one and to bad usage.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelFileReader.h"
#include "tests/game-data/GameDataFixture.h"
#include "tests/game-data/LevelBuilder.h"

namespace {

using namespace gamedatatest;

// Builds one shell command line and reads it through a pipe, so `args` is split and unquoted by
// the shell and paths must go through Quote. Errors are merged into the output, which lets one
// search find a problem whichever stream it was printed to. Gives the exit code, or -1 when the
// command did not exit normally, a value no test expects.
std::pair<int, std::string> Check(const std::string& args) {
    std::string command = std::string(TESSEL_LEVEL_CHECK) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // Closing waits for the command and gives a wait status, not the exit code itself. The output
    // has to be read to its end first, as a child still writing would find the pipe closed.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Keeps spaces and shell signs in a path from splitting it; the path may hold no single quote
// itself.
std::string Quote(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

TEST(LevelCheck, ShippedLevels) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedResources() / "Levels")) {
        if (entry.path().string().find(LevelAsset::kExtension) == std::string::npos) continue;
        ++files;
        auto [status, out] = Check(Quote(entry.path()));
        EXPECT_EQ(status, 0) << out;
    }
    EXPECT_GE(files, 2) << "Level_50 and Level_1000 at least";

    // Every level up to the game's last (maxLevel), each in the asset it is looked up in (fifty a file), and
    // the debug level are there.
    std::string error;
    const int maxLevel = JObject::Parse(ReadFile(ShippedResources() / "Tuning.json"))["maxLevel"].AsInt();
    EXPECT_GE(maxLevel, 150);
    // The bound steps by whole files, and the last may be partly used: with maxLevel 160, 200 <
    // 210 still runs and levels 151 to 160 are looked up; with 150 the loop ends after Level_150,
    // as 200 < 200 fails.
    for (int bound = 50; bound < maxLevel + 50; bound += 50) {
        const std::string name = "Levels/Level_" + std::to_string(bound) + ".levels.json";
        auto asset = LevelAsset::Parse(ReadFile(ShippedResources() / name), &error);
        ASSERT_TRUE(asset) << name << ": " << error;
        for (int level = bound - 49; level <= std::min(bound, maxLevel); ++level)
            EXPECT_TRUE(asset->GetLevelAsset(level)) << level;
    }
    auto first = LevelAsset::Parse(ReadFile(ShippedResources() / "Levels/Level_50.levels.json"), &error);
    ASSERT_TRUE(first) << error;
    auto debug = LevelAsset::Parse(ReadFile(ShippedResources() / "Levels/Level_1000.levels.json"), &error);
    ASSERT_TRUE(debug) << error;
    ASSERT_TRUE(debug->GetLevelAsset(999));
    // The first levels are plain: small boards, few colours, generous moves.
    for (int level = 1; level <= 3; ++level) {
        LevelSettings s;
        ASSERT_TRUE(LevelFileReader::Read(first->GetLevelAsset(level)->text, level, s, nullptr));
        EXPECT_LE(s.column * s.row, 49) << level;
        EXPECT_LE(s.usingCookies.size(), 5u) << level;
        EXPECT_GE(s.moves, 20) << level;
    }
}

TEST(LevelCheck, ABrokenAssetGivesEveryProblemWithItsLevelAndKey) {
    frameworktest::TestKeys dir;
    JObject bad = MakeLevel();
    bad["properties"].AsObject().Remove("moves");
    // Four values for a nine cell board. Together with the missing moves this gives level 5 two
    // problems, and both must be printed: the check goes on after the first.
    LayerOf(bad, "item_layer").Set("data", Filled(4, 5));
    JObject note = MakeLevel();
    // A target of ten cookies of colour 3, which the builder's level does not have in play; the
    // key in the output ends in [2], the colour's position counted from 0.
    note["properties"].Set("target_1", "2,10,3");
    std::ofstream(dir.dir() / "Level_50.levels.json") << AssetText({{"4", MakeLevel().ToString()},
                                                                    {"5", bad.ToString()},
                                                                    {"6", note.ToString()},
                                                                    {"60", MakeLevel().ToString()}});
    auto [status, out] = Check(Quote(dir.dir() / "Level_50.levels.json"));
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("level 5: properties.moves: missing"), std::string::npos) << out;
    EXPECT_NE(out.find("level 5: layers.item_layer: has 4 values"), std::string::npos) << out;
    EXPECT_NE(out.find("level 6: properties.target_1[2]"), std::string::npos) << out;
    // Level 60 stands fourth in the list, hence levels[3]; levels 51 to 100 belong in Level_100.
    EXPECT_NE(out.find("level 60: levels[3].name"), std::string::npos) << "level 60 is looked up elsewhere\n"
                                                                       << out;
    EXPECT_EQ(out.find("level 4:"), std::string::npos) << out;

    std::ofstream(dir.dir() / "12.json") << MakeLevel().ToString();
    EXPECT_EQ(Check(Quote(dir.dir() / "12.json")).first, 0) << "a single level file";
}

TEST(LevelCheck, ABoardLargerThanThePlayScreenIsRefusedWithTheReadersReason) {
    frameworktest::TestKeys dir;
    std::ofstream(dir.dir() / "3.json") << MakeLevel(32, 32).ToString();
    auto [status, out] = Check(Quote(dir.dir() / "3.json"));
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("level 3: width: " + LevelFileReader::TooLarge(32)), std::string::npos) << out;
    // Both sides are refused in one run, the second not hidden by the first.
    EXPECT_NE(out.find("level 3: height: " + LevelFileReader::TooLarge(32)), std::string::npos) << out;

    // The bot plays nothing of it.
    auto [botStatus, botOut] = Check("--bot 1 --jobs 1 " + Quote(dir.dir() / "3.json"));
    EXPECT_NE(botStatus, 0) << botOut;
    EXPECT_EQ(botOut.find("\"winRate\""), std::string::npos) << botOut;
}

TEST(LevelCheck, ALoneLevelFileIsNumberedAsTheGamePlaysIt) {
    frameworktest::TestKeys dir;
    JObject bad = MakeLevel();
    bad["properties"].AsObject().Remove("moves");
    struct Case {
        const char* file;
        const char* level;
    };
    const Case cases[] = {{"7.json", "level 7: "},
                          {"broken.json", "level 1: "},
                          {"0.json", "level 1: "},
                          {"-3.json", "level 1: "},
                          {"007.json", "level 1: "}};
    // The files differ in name alone, so the number printed comes from the name: 7 is taken, while
    // a word, 0, a negative number and one with leading zeros fall back to 1.
    for (const Case& c : cases) {
        std::ofstream(dir.dir() / c.file) << bad.ToString();
        auto [status, out] = Check(Quote(dir.dir() / c.file));
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find(std::string(c.file) + ": " + c.level + "properties.moves: missing"),
                  std::string::npos)
            << out;
    }
}

// Exit code 2 stands for a call that could not be carried out: no file given, an unknown option, a
// file that is not there. A level with problems gives 1 instead.
TEST(LevelCheck, BadUsage) {
    EXPECT_EQ(Check("").first, 2);
    EXPECT_EQ(Check("--frobnicate x.json").first, 2);
    EXPECT_EQ(Check("/no/such/file.levels.json").first, 2);
}

}  // namespace
