// tessel-level-check FILE...: validates level assets ("*.levels.json") and single level files by every
// rule of the level reader and prints each problem with its file, level number and key.
// Exit status: 0 when every file is sound, 1 when a problem was found, 2 on bad usage or an unreadable file.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/level-check/LevelCheck.h"

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: tessel-level-check FILE...\n"
                 "  FILE: a level asset (Level_50.levels.json) or a single level file (7.json)\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "tessel-level-check: unknown option %s\n", arg.c_str());
            Usage();
            return 2;
        }
        files.push_back(arg);
    }
    if (files.empty()) {
        Usage();
        return 2;
    }
    bool problems = false, unreadable = false;
    for (const std::string& file : files) {
        LevelCheckResult result = CheckLevelFile(file);
        if (!result.readable) {
            std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
            unreadable = true;
            continue;
        }
        for (const LevelProblem& p : result.problems)
            std::printf("%s: %s%s\n", file.c_str(), p.ToString().c_str(),
                        p.fatal ? "" : " (the game still loads it)");
        problems = problems || !result.problems.empty();
        if (result.problems.empty())
            std::printf("%s: %d level(s), no problem\n", file.c_str(), result.levels);
    }
    if (unreadable) return 2;
    return problems ? 1 : 0;
}
