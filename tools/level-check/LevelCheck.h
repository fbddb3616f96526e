#pragma once
// Checks one file: a level asset ("*.levels.json", every level in it) or a single level file. Problems
// are the level reader's (fatal and content mistakes alike) plus the asset's own: names that are not level
// numbers, repeated names, levels outside the asset's range ("Level_50" holds 1..50).

#include <string>
#include <vector>

#include "game-data/level/LevelProblem.h"

struct LevelCheckResult {
    bool readable = true;  // false: the file could not be opened
    std::vector<LevelProblem> problems;
    int levels = 0;  // levels checked
};

LevelCheckResult CheckLevelFile(const std::string& path);
