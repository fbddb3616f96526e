#pragma once
// Checks one file: a level asset ("*.levels.json", every level in it) or a single level file. Problems
// are the level reader's (fatal and content mistakes alike) plus the asset's own: names that are not level
// numbers, repeated names, levels outside the asset's range ("Level_50" holds 1..50).

#include <string>
#include <vector>

#include "game-data/level/LevelProblem.h"

struct LevelCheckResult {
    bool readable = true;  // false: the file could not be read (see `why`)
    std::string why;
    std::vector<LevelProblem> problems;
    int levels = 0;  // levels checked
};

LevelCheckResult CheckLevelFile(const std::string& path);

/// The number a single level file plays under: its name's when that is a level number ("7.json" is level
/// 7), else 1, as the game plays a level file of its own.
int SingleFileLevel(const std::string& path);
