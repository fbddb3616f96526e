// The level checker's --bot mode: a line a played level whose figures add up, the runs decided by the
// level (an easy level won, a hopeless one lost), the same seeds giving the same line, --levels choosing
// the levels, a level with a fatal problem left unplayed, bad usage refused, and levels played by worker
// processes printed as one process prints them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/TestKeys.h"
#include "tests/game-data/LevelBuilder.h"

namespace {

using namespace gamedatatest;

/// Runs the checker; its errors are read with its output when `withErrors`, else dropped. One process plays
/// unless `args` asks for more: tests run side by side.
std::pair<int, std::string> Check(const std::string& args, bool withErrors = false) {
    std::string jobs = args.find("--jobs") == std::string::npos ? " --jobs 1 " : " ";
    std::string command =
        std::string(TESSEL_LEVEL_CHECK) + jobs + args + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

/// The checker's JSON line for a level, or "".
std::string LineOf(const std::string& out, int level) {
    std::istringstream in(out);
    std::string line, head = "{\"level\": " + std::to_string(level) + ",";
    while (std::getline(in, line))
        if (line.rfind(head, 0) == 0) return line;
    return "";
}

std::string Field(const std::string& line, const std::string& key) {
    size_t at = line.find("\"" + key + "\": ");
    if (at == std::string::npos) return "";
    at += key.size() + 4;
    size_t end = line[at] == '[' ? line.find(']', at) + 1 : line.find_first_of(",}", at);
    return line.substr(at, end - at);
}

class LevelCheckBot : public ::testing::Test {
protected:
    void SetUp() override {
        JObject easy = MakeLevel(6, 6, 20);
        easy["properties"].Set("target_1", "1,200");
        JObject hopeless = MakeLevel(5, 5, 1);
        hopeless["properties"].Set("target_1", "1,100000");
        JObject broken = MakeLevel(5, 5, 10);
        broken["properties"].AsObject().Remove("moves");
        asset = "'" + (dir.dir() / "Level_50.levels.json").string() + "'";
        std::ofstream(dir.dir() / "Level_50.levels.json")
            << AssetText({{"3", easy.ToString()}, {"4", hopeless.ToString()}, {"5", broken.ToString()}});
        single = "'" + (dir.dir() / "7.json").string() + "'";
        std::ofstream(dir.dir() / "7.json") << easy.ToString();
    }
    frameworktest::TestKeys dir;
    std::string asset, single;
};

TEST_F(LevelCheckBot, EveryPlayableLevelGetsALineThatAddsUp) {
    auto [status, out] = Check("--bot 2 --seed 5 " + asset);
    EXPECT_EQ(status, 1) << "level 5's problem is still reported\n" << out;
    EXPECT_NE(out.find("level 5 is not played"), std::string::npos) << out;
    EXPECT_EQ(LineOf(out, 5), "");

    std::string easy = LineOf(out, 3), hopeless = LineOf(out, 4);
    ASSERT_FALSE(easy.empty()) << out;
    ASSERT_FALSE(hopeless.empty()) << out;
    EXPECT_EQ(Field(easy, "runs"), "2");
    EXPECT_EQ(Field(easy, "won"), "2") << easy;
    EXPECT_EQ(Field(easy, "winRate"), "1");
    EXPECT_EQ(Field(easy, "outcomes"), "\"WW\"");
    EXPECT_GT(std::stod(Field(easy, "meanMovesLeft")), 0) << "an easy level is won with moves to spare";
    std::string scores = Field(easy, "scores");
    EXPECT_EQ(std::count(scores.begin(), scores.end(), ','), 1) << "a score a run: " << scores;

    EXPECT_EQ(Field(hopeless, "won"), "0") << hopeless;
    EXPECT_EQ(Field(hopeless, "outcomes"), "\"LL\"");
    EXPECT_EQ(Field(hopeless, "meanStars"), "0") << "a lost run earns no stars";
    EXPECT_EQ(Field(hopeless, "meanMovesLeft"), "0");

    // The same seeds play the same runs; --levels plays only the levels it names.
    auto [again, only] = Check("--bot 2 --seed 5 --levels 3 " + asset);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(LineOf(only, 3), easy);
    EXPECT_EQ(LineOf(only, 4), "");
}

TEST_F(LevelCheckBot, LevelAfterLevelPlaysWithoutAnErrorLogged) {
    // Each level's bot run sets up the game's string tables again; they must not pile up on the last ones.
    std::string out = Check("--bot 1 --seed 5 --levels 3-4 " + asset, true).second;
    EXPECT_FALSE(LineOf(out, 3).empty()) << out;
    EXPECT_FALSE(LineOf(out, 4).empty()) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out.substr(0, 2000);
}

TEST_F(LevelCheckBot, WorkerProcessesPrintWhatOneProcessPrints) {
    auto [status, one] = Check("--jobs 1 --bot 2 --seed 5 " + asset + " " + single);
    ASSERT_FALSE(LineOf(one, 7).empty()) << one;
    EXPECT_LT(one.find("level 5 is not played"), one.find("7.json: 1 level(s)")) << one;
    for (const char* jobs : {"--jobs 2", "--jobs 3", "--jobs 8"}) {
        auto [again, merged] = Check(std::string(jobs) + " --bot 2 --seed 5 " + asset + " " + single);
        EXPECT_EQ(again, status) << jobs;
        EXPECT_EQ(merged, one) << jobs;
    }
}

TEST_F(LevelCheckBot, BadUsageIsRefused) {
    for (const char* args : {"--bot 0", "--bot x", "--bot", "--seed 3", "--levels 3", "--bot 1 --levels 4-3",
                             "--bot 1 --seed -1", "--bot 1 --levels a", "--bot 1 --jobs 0",
                             "--bot 1 --jobs x", "--bot 1 --worker 2/2", "--bot 1 --worker 1"}) {
        EXPECT_EQ(Check(std::string(args) + " " + asset).first, 2) << args;
    }
}

}  // namespace
