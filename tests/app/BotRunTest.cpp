// tessel-match --headless --autoplay, run as the level tools do: the bot wins the first level in most seeds,
// prints one line per run with the documented fields and a summary that adds them up, plays each seed alike
// alone or among other runs, and a level that does not load exits with status 2. Then a replay: the same
// seed and moves give the same boards whether the player waits between moves or not, hints and all.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"

namespace {

using namespace apptest;

/// One run's line, read field by field; `ok` is false when the line is not of the documented form.
struct RunLine {
    bool ok = false;
    int level = 0, stars = 0, score = 0, movesLeft = 0;
    long long seed = 0;
    std::string result;
};

RunLine ReadRun(const std::string& line) {
    RunLine r;
    char result[8] = {};
    int used = -1;
    int n =
        std::sscanf(line.c_str(),
                    "{\"level\": %d, \"seed\": %lld, \"result\": \"%7[a-z]\", \"stars\": %d, \"score\": %d, "
                    "\"movesLeft\": %d}%n",
                    &r.level, &r.seed, result, &r.stars, &r.score, &r.movesLeft, &used);
    r.result = result;
    r.ok = n == 6 && used == static_cast<int>(line.size()) && (r.result == "won" || r.result == "lost") &&
           r.stars >= 0 && r.score >= 0 && r.movesLeft >= 0;
    return r;
}

struct Summary {
    bool ok = false;
    int runs = 0, won = 0;
    double winRate = -1, meanStars = -1;
};

Summary ReadSummary(const std::string& line) {
    Summary s;
    int used = -1;
    int n = std::sscanf(line.c_str(), "{\"runs\": %d, \"won\": %d, \"winRate\": %lf, \"meanStars\": %lf}%n",
                        &s.runs, &s.won, &s.winRate, &s.meanStars, &used);
    s.ok = n == 4 && used == static_cast<int>(line.size());
    return s;
}

class BotRun : public BinaryRunTest {
protected:
    /// Runs the binary headless with `args`; with `run` >= 0 in a data directory of its own, else in the
    /// bot's own temporary one.
    Outcome Run(const std::string& args, int run = -1) {
        std::string data = run >= 0 ? " --data-dir " + DataDir("data" + std::to_string(run)) : "";
        return Exec("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless" + data + " " + args);
    }
    std::string Script(const std::string& text) {
        fs::path p = dir / ("script" + std::to_string(scripts++) + ".txt");
        std::ofstream(p) << text;
        return Quote(p.string());
    }
    int scripts = 0;
};

// ---- the bot
// ------------------------------------------------------------------------------------------------

TEST_F(BotRun, WinsTheFirstLevelInMostSeedsAndItsSummaryAddsUpItsRuns) {
    const int runs = 10, first = 40;
    Outcome r =
        Run("--level 1 --autoplay --runs " + std::to_string(runs) + " --seed " + std::to_string(first));
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), static_cast<size_t>(runs + 1)) << r.out;
    int won = 0, stars = 0;
    for (int k = 0; k < runs; ++k) {
        RunLine line = ReadRun(lines[k]);
        ASSERT_TRUE(line.ok) << "not of the documented form: " << lines[k];
        EXPECT_EQ(line.level, 1);
        EXPECT_EQ(line.seed, first + k) << "the runs take the seeds in turn";
        EXPECT_LE(line.stars, 3);
        if (line.result == "won") {
            ++won;
            EXPECT_GE(line.stars, 1) << "a won level earns a star: " << lines[k];
            EXPECT_GT(line.score, 0);
        } else {
            EXPECT_EQ(line.stars, 0) << "a lost level earns none: " << lines[k];
            EXPECT_EQ(line.movesLeft, 0) << lines[k];
        }
        stars += line.stars;
    }
    EXPECT_GE(won, 7) << "the first level is meant to be won\n" << r.out;
    Summary sum = ReadSummary(lines.back());
    ASSERT_TRUE(sum.ok) << lines.back();
    EXPECT_EQ(sum.runs, runs);
    EXPECT_EQ(sum.won, won);
    EXPECT_NEAR(sum.winRate, static_cast<double>(won) / runs, 1e-4);
    EXPECT_NEAR(sum.meanStars, static_cast<double>(stars) / runs, 1e-4);
}

TEST_F(BotRun, ASeedPlaysAloneAsItDoesAmongOtherRunsAndOneRunPrintsNoSummary) {
    // Each run starts from the same progress and reseeds every stream, whatever the runs before it did.
    Outcome many = Run("--level 2 --autoplay --runs 3 --seed 7");
    Outcome alone = Run("--level 2 --autoplay --seed 9");
    Outcome again = Run("--level 2 --autoplay --seed 9");
    ASSERT_EQ(many.status, 0) << many.err;
    ASSERT_EQ(alone.status, 0) << alone.err;
    auto lines = Lines(many.out);
    ASSERT_EQ(lines.size(), 4u) << many.out;
    ASSERT_EQ(Lines(alone.out).size(), 1u) << "a single run has no summary line\n" << alone.out;
    EXPECT_EQ(lines[2], Lines(alone.out)[0]);
    EXPECT_EQ(alone.out, again.out);
    EXPECT_NE(lines[0], lines[1]) << "other seeds, other games";
}

TEST_F(BotRun, ALevelWithoutEnoughMovesIsLostAndTheRunStillEnds) {
    // Two moves for sixty blue cookies on a board of thirty-six cells.
    Outcome r = Run("--level-file " + Quote(Fixture("hopeless_level.json").string()) +
                    " --autoplay --runs 2 --seed 3");
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    for (int k = 0; k < 2; ++k) {
        RunLine line = ReadRun(lines[k]);
        ASSERT_TRUE(line.ok) << lines[k];
        EXPECT_EQ(line.result, "lost");
        EXPECT_EQ(line.stars, 0) << lines[k];
        EXPECT_EQ(line.movesLeft, 0);
        EXPECT_GT(line.score, 0) << "the bot made its two moves: " << lines[k];
    }
    Summary sum = ReadSummary(lines[2]);
    ASSERT_TRUE(sum.ok) << lines[2];
    EXPECT_EQ(sum.won, 0);
    EXPECT_EQ(sum.winRate, 0);
    EXPECT_EQ(sum.meanStars, 0);
}

TEST_F(BotRun, ALevelThatDoesNotLoadExitsWithTwoAndPlaysNothing) {
    struct Case {
        std::string args, message;
    };
    const std::vector<Case> cases = {
        {"--level 450 --autoplay --runs 3", "level 450 cannot be loaded"},
        {"--level-file " + Quote(Fixture("broken_level.json").string()) + " --autoplay", "properties.moves"},
        {"--level-file " + Quote((dir / "absent.json").string()) + " --autoplay", "does not exist"},
    };
    for (const Case& c : cases) {
        Outcome r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << "no run line, no summary: " << r.out;
    }
}

TEST_F(BotRun, AScreenshotShowsTheLastRunAsItEnded) {
    // Seed 4 played last of two runs, and alone: the same picture.
    std::string level = "--level-file " + Quote(Fixture("small_level.json").string()) + " --autoplay";
    fs::path last = dir / "last.png", alone = dir / "alone.png";
    Outcome two = Run(level + " --runs 2 --seed 3 --screenshot " + Quote(last.string()));
    Outcome one = Run(level + " --runs 1 --seed 4 --screenshot " + Quote(alone.string()));
    ASSERT_EQ(two.status, 0) << two.err;
    ASSERT_EQ(one.status, 0) << one.err;
    std::string png = Slurp(last);
    ASSERT_GT(png.size(), 1000u) << "the screenshot was written";
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_TRUE(png == Slurp(alone)) << "the picture is of the last run";
}

// ---- replay
// -------------------------------------------------------------------------------------------------

TEST_F(BotRun, AReplayGivesTheSameBoardsAndWaitingThroughHintsChangesNothing) {
    // The moves of a recorded game, played at once and again with half a minute between them: the hint
    // repeats about every 6.5 s while the player waits, and draws from its own stream, so the game stays
    // the same move for move.
    const std::vector<std::string> moves = {"swap 2 1 down", "swap 4 0 right", "swap 0 3 down",
                                            "swap 1 4 left", "swap 3 2 up",    "swap 5 5 left"};
    std::string quick = "wait 0\n", idle = "wait 0\n";
    for (const std::string& m : moves) {
        quick += m + "\n";
        idle += "wait 30\n" + m + "\nwait 30\n";
    }
    std::string level =
        "--level-file " + Quote(Fixture("small_level.json").string()) + " --dump-state --seed 5";
    Outcome a = Run(level + " --script " + Script(quick), 1);
    Outcome b = Run(level + " --script " + Script(idle), 2);
    Outcome again = Run(level + " --script " + Script(quick), 3);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, again.out) << "the same seed and moves replay exactly";

    // The board after each move, without its step number and line, nor the screen around it (a praise
    // popup comes and goes while the player waits).
    auto state = [](const std::string& line) {
        size_t at = line.find("\"state\"");
        return at == std::string::npos ? std::string() : line.substr(at, line.find(", \"popups\"") - at);
    };
    auto quickLines = Lines(a.out), idleLines = Lines(b.out);
    ASSERT_EQ(quickLines.size(), 1 + moves.size()) << a.out;
    ASSERT_EQ(idleLines.size(), 1 + 3 * moves.size()) << b.out;
    EXPECT_EQ(state(quickLines[0]), state(idleLines[0]));
    int spent = 0;
    for (size_t k = 0; k < moves.size(); ++k) {
        SCOPED_TRACE(moves[k]);
        const std::string& before = idleLines[1 + 3 * k];
        const std::string& after = idleLines[2 + 3 * k];
        const std::string& waited = idleLines[3 + 3 * k];
        EXPECT_EQ(state(quickLines[k + 1]), state(after)) << "waiting before the move changed its board";
        EXPECT_EQ(state(after), state(waited)) << "waiting after the move changed the board";
        EXPECT_EQ(state(before), state(idleLines[3 * k])) << "the board changed while the player waited";
        spent += state(before) != state(after);
    }
    EXPECT_GE(spent, 3) << "the recorded moves are moves: most of them change the board\n" << a.out;
}

}  // namespace
