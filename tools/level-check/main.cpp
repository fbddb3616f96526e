// tessel-level-check [--bot RUNS [--seed S] [--levels A-B]] FILE...: validates level assets
// ("*.levels.json") and single level files by every rule of the level reader and prints each problem with its
// file, level number and key (a single level file is numbered by its name when that is a level number, else
// it is level 1, as the game plays it). With --bot it then plays every sound level (those of A..B only, with
// --levels) RUNS times with the game's bot, seeds S, S+1, ... (S is 1 by default), and prints a JSON line a
// level:
//
//   {"level": 12, "runs": 20, "won": 18, "winRate": 0.9, "meanStars": 2.1, "meanMovesLeft": 4.5,
//    "maxStars": 3, "outcomes": "WWLWWWWWWWWWWWWWLWWW", "scores": [2140, ...]}
//
// "meanMovesLeft" is over the won runs: the moves left when the targets were met.
// Exit status: 0 when every file is sound, 1 when a problem was found, 2 on bad usage, an unreadable file or
// a level the bot could not play.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/level-check/BotCheck.h"
#include "tools/level-check/LevelCheck.h"

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: tessel-level-check [--bot RUNS [--seed S] [--levels A-B]] FILE...\n"
                 "  FILE: a level asset (Level_50.levels.json) or a single level file (7.json)\n"
                 "  --bot RUNS: play every sound level RUNS times with the bot and report how it went\n"
                 "  --seed S: the first run's seed (default 1)\n"
                 "  --levels A-B: play only the levels A to B (or A alone)\n");
}

bool ParseNumber(const std::string& text, long long& value, long long least) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && value >= least;
}

struct Options {
    std::vector<std::string> files;
    int botRuns = 0;
    unsigned long long seed = 1;
    int firstLevel = 1, lastLevel = 1 << 30;
};

// False with a message on bad usage.
bool Parse(int argc, char** argv, Options& o, std::string& why) {
    bool seedSet = false, levelsSet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        auto fail = [&](const std::string& message) {
            why = message;
            return false;
        };
        std::string v;
        long long n = 0;
        if (arg == "--bot") {
            if (!value(v) || !ParseNumber(v, n, 1) || n > 10000) return fail("--bot needs a number of runs");
            o.botRuns = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, n, 0)) return fail("--seed needs a number");
            o.seed = static_cast<unsigned long long>(n);
            seedSet = true;
        } else if (arg == "--levels") {
            long long a = 0, b = 0;
            bool ok = false;
            if (value(v)) {
                size_t dash = v.find('-');
                if (dash == std::string::npos) {
                    ok = ParseNumber(v, a, 1);
                    b = a;
                } else {
                    ok = ParseNumber(v.substr(0, dash), a, 1) && ParseNumber(v.substr(dash + 1), b, a);
                }
            }
            if (!ok || b > (1 << 30)) return fail("--levels needs A-B or A");
            o.firstLevel = static_cast<int>(a);
            o.lastLevel = static_cast<int>(b);
            levelsSet = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return fail("unknown option " + arg);
        } else {
            o.files.push_back(arg);
        }
    }
    if ((seedSet || levelsSet) && o.botRuns == 0) {
        why = "--seed and --levels go with --bot";
        return false;
    }
    if (o.files.empty()) {
        why = "no file";
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        }
    }
    Options options;
    std::string why;
    if (!Parse(argc, argv, options, why)) {
        std::fprintf(stderr, "tessel-level-check: %s\n", why.c_str());
        Usage();
        return 2;
    }
    bool problems = false, unreadable = false, unplayable = false;
    for (const std::string& path : options.files) {
        // Names and texts from the files go out with their control bytes written out.
        const std::string file = engine::Log::Printable(path);
        LevelCheckResult result = CheckLevelFile(path);
        if (!result.readable) {
            std::fprintf(stderr, "%s: cannot be read: %s\n", file.c_str(), result.why.c_str());
            unreadable = true;
            continue;
        }
        std::vector<int> fatal;
        for (const LevelProblem& p : result.problems) {
            std::printf("%s: %s%s\n", file.c_str(), engine::Log::Printable(p.ToString()).c_str(),
                        p.fatal ? "" : " (the game still loads it)");
            if (p.fatal) fatal.push_back(p.level);
        }
        problems = problems || !result.problems.empty();
        if (result.problems.empty())
            std::printf("%s: %d level(s), no problem\n", file.c_str(), result.levels);
        std::fflush(stdout);
        if (options.botRuns == 0) continue;
        for (const auto& [level, text] : LevelTexts(path)) {
            if (level < options.firstLevel || level > options.lastLevel) continue;
            bool broken = false;
            for (int f : fatal) broken = broken || f == level || f == 0;
            if (broken) {
                std::printf("%s: level %d is not played: it has a fatal problem\n", file.c_str(), level);
                continue;
            }
            BotLevelReport report;
            std::string error;
            if (!PlayLevelWithBot(level, text, options.botRuns, options.seed, report, &error)) {
                std::fprintf(stderr, "%s: level %d: %s\n", file.c_str(), level, error.c_str());
                unplayable = true;
                continue;
            }
            std::printf("%s\n", report.ToJson().c_str());
            std::fflush(stdout);
        }
    }
    if (unreadable || unplayable) return 2;
    return problems ? 1 : 0;
}
