// tessel-match --headless --level/--level-file --script FILE --dump-state, run as a check would: the same
// seed and script give the same output, another seed another board, and bad input exits with status 2.

#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace {

using namespace apptest;

/// The whole number that follows `key` in `line` (-1 when the key is missing).
int NumberAfter(const std::string& line, const std::string& key) {
    size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

/// The "cells" part of a dump line.
std::string CellsOf(const std::string& line) {
    size_t at = line.find("\"cells\"");
    return at == std::string::npos ? std::string() : line.substr(at);
}

class LevelRun : public BinaryRunTest {
protected:
    /// Runs the binary headless with `args` in a data directory of its own (a fresh one per run number).
    Outcome Run(const std::string& args, int run = 0) {
        return Exec("env -u DISPLAY -u WAYLAND_DISPLAY",
                    "--headless --data-dir " + DataDir("data" + std::to_string(run)) + " " + args);
    }
    std::string Script(const std::string& text) {
        fs::path p = dir / ("script" + std::to_string(scripts++) + ".txt");
        std::ofstream(p) << text;
        return Quote(p.string());
    }
    int scripts = 0;
};

TEST_F(LevelRun, TheSameSeedAndScriptGiveTheSameOutput) {
    std::string args = "--level-file " + Quote(Fixture("small_level.json").string()) + " --script " +
                       Quote(Fixture("small_level.script").string()) + " --dump-state --seed 11";
    Outcome first = Run(args, 1);
    Outcome second = Run(args, 2);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    auto lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 7u) << "one line per script line; comments and blank lines are skipped\n"
                                << first.out;
    EXPECT_EQ(first.out, second.out);
    // The first line shows the level as built and opened; the swap of line 3 made the blue run.
    EXPECT_NE(
        lines[0].find("\"step\": 1, \"line\": \"wait 0\", \"state\": \"WAITING_USER_SWAP\", \"moves\": 12"),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("\"rows\": 6, \"columns\": 6"), std::string::npos);
    EXPECT_NE(lines[1].find("\"line\": \"swap 2 1 down\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"moves\": 11"), std::string::npos) << lines[1];
    EXPECT_LE(NumberAfter(lines[1], "\"targets\": [[2, "), 9 - 3) << "the blue run counted\n" << lines[1];
    EXPECT_GE(NumberAfter(lines[1], "\"score\": "), 30);
}

TEST_F(LevelRun, AnotherSeedGivesAnotherBoard) {
    std::string script = Script("wait 0\n");
    // Level 6 draws its cookies at random (the tutorial levels place theirs).
    std::string level = " --level 6 --script " + script + " --dump-state";
    Outcome a = Run("--seed 1" + level, 1);
    Outcome b = Run("--seed 2" + level, 2);
    Outcome again = Run("--seed 1" + level, 3);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    ASSERT_FALSE(CellsOf(a.out).empty()) << a.out;
    EXPECT_NE(CellsOf(a.out), CellsOf(b.out));
    EXPECT_EQ(a.out, again.out);
}

TEST_F(LevelRun, ABadScriptLineNamesItsLineAndExitsWithTwo) {
    struct Case {
        const char* script;
        const char* line;
    };
    for (const Case& c :
         std::vector<Case>{{"wait 0\n\n# fine\nswap 1 2 sideways\n", "line 4"},
                           {"jump 1 1\n", "line 1"},
                           {"wait -3\n", "line 1"},
                           {"wait 0\ntap 1\n", "line 2"},
                           {"swap 1 1 up extra\n", "line 1"},
                           {"wait 0\nswap 40 1 up\n", "line 2"},
                           {"wait 0\nclick\n", "line 2: expected a path"},
                           {"key space\n", "line 1: expected up, down"},
                           {"wait 0\nclick Canvas/Nowhere\n", "line 2: Canvas/Nowhere: no such object"},
                           {"gui Nothing\n", "line 1: no GUI button shows \"Nothing\""}}) {
        Outcome r = Run("--level 1 --dump-state --script " + Script(c.script));
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << c.script << "\n" << r.err;
    }
}

TEST_F(LevelRun, ABoardLineAfterTheWinLeftThePlaySceneExitsWithTwo) {
    // One move wins; the win popup's Next button (on either side: the look stream orders the two) fades to
    // the map while the swaps after it are still being played, so the board goes in the middle of one.
    std::string script = Script(
        "wait 0\nswap 2 1 down\nwait 6\ntap 7 2\nwait 1\ntap 7 6\n"
        "swap 2 1 down\nswap 2 1 down\nswap 2 1 down\nswap 2 1 down\nswap 2 1 down\nswap 2 1 down\n"
        "swap 2 1 down\nswap 2 1 down\nswap 2 1 down\nswap 2 1 down\nswap 2 1 down\nswap 2 1 down\n");
    Outcome r = Run("--level-file " + Quote(Fixture("one_move_win_level.json").string()) + " --script " +
                    script + " --dump-state --seed 13");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    size_t at = r.err.find(": the level has ended: ");
    ASSERT_NE(at, std::string::npos) << r.err;
    size_t lineAt = r.err.rfind("line ", at);
    ASSERT_NE(lineAt, std::string::npos) << r.err;
    int line = std::atoi(r.err.c_str() + lineAt + 5);
    EXPECT_GE(line, 6) << r.err;
    auto dumps = Lines(r.out);
    ASSERT_EQ(static_cast<int>(dumps.size()), line - 1) << "every line before it was played\n" << r.out;
    EXPECT_NE(dumps[2].find("\"result\": \"won\""), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps.back().find("\"state\""), std::string::npos) << "no board any more\n" << dumps.back();
}

TEST_F(LevelRun, SceneLinesRunBesideTheBoardAndTheLinesShowPopupsHostCallsAndSavedProgress) {
    // The win opens its popup; a scene line's screenshot is taken there, and the win's two Next taps (the
    // look stream orders the two buttons) leave the level, after which scene lines still run.
    const fs::path during = dir / "during.png", after = dir / "after.png";
    std::string script =
        Script("wait 0\nswap 2 1 down\nwait 6\nclock 3600\nshot " + during.string() +
               "\ntap 7 2\nwait 1\ntap 7 6\nwait 3\nshot " + after.string() + "\npause 60\nswap 2 1 down\n");
    Outcome r = Run("--level-file " + Quote(Fixture("one_move_win_level.json").string()) + " --script " +
                    script + " --dump-state --seed 13");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("line 12: the level has ended: swap 2 1 down"), std::string::npos) << r.err;
    auto dumps = Lines(r.out);
    ASSERT_EQ(dumps.size(), 11u) << r.out;
    for (const std::string& d : dumps) {
        SCOPED_TRACE(d);
        const Tessel::Data::Json::JObject state = Tessel::Data::Json::JObject::Parse(d);
        EXPECT_TRUE(state["popups"].IsArray());
        EXPECT_TRUE(state["host"].IsArray());
        EXPECT_TRUE(state["saved"]["items"].IsObject());
        EXPECT_GE(state["saved"]["openedLv"].OptInt(0), 1);
    }
    const auto start = Tessel::Data::Json::JObject::Parse(dumps[0]);
    const auto won = Tessel::Data::Json::JObject::Parse(dumps[1]);
    EXPECT_EQ(start["popups"].ToString(), "[]");
    EXPECT_EQ(won["result"].OptString(), "won");
    EXPECT_EQ(won["popups"].ToString(), "[\"Canvas/WinPopup\"]") << "the win popup is up";
    EXPECT_EQ(start["saved"]["openedLv"].OptInt(0), 1);
    EXPECT_EQ(won["saved"]["openedLv"].OptInt(0), 2) << "the win is saved";
    EXPECT_TRUE(fs::exists(during));
    EXPECT_TRUE(fs::exists(after)) << "a scene line after the level ended";
    EXPECT_TRUE(Tessel::Data::Json::JObject::Parse(dumps[10])["state"].IsNone()) << "no board any more";
}

TEST_F(LevelRun, FramesRunThatManyFramesOfTheLevel) {
    // Level 1's tutorial tip opens a while after the board begins: a short run ends before it, a long one
    // after it, and the same count always ends on the same picture.
    auto shot = [&](int frames, int run) {
        fs::path png = dir / ("frames" + std::to_string(run) + ".png");
        Outcome r = Run(
            "--level 1 --seed 1 --frames " + std::to_string(frames) + " --screenshot " + Quote(png.string()),
            run);
        EXPECT_EQ(r.status, 0) << r.err;
        return Slurp(png);
    };
    std::string early = shot(5, 1), late = shot(300, 2), again = shot(300, 3);
    ASSERT_GT(early.size(), 1000u);
    EXPECT_FALSE(early == late) << "--frames was not run";
    EXPECT_TRUE(late == again);
}

TEST_F(LevelRun, ALevelFileThatDoesNotLoadGivesTheCheckersMessages) {
    Outcome r = Run("--level-file " + Quote(Fixture("broken_level.json").string()) + " --script " +
                    Script("wait 0\n"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("properties.moves"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("broken_level.json: level 1:"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
}

}  // namespace
