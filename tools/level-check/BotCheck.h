#pragma once
// The checker's --bot mode: plays a level with the game's bot (the app's AutoPlayer, headless, on the
// virtual clock) over a run of seeds and sums up how it went.

#include <cstdint>
#include <string>
#include <vector>

struct BotLevelReport {
    int level = 0;
    int runs = 0;
    int won = 0;
    double meanStars = 0;      // over every run, lost ones included
    double meanMovesLeft = 0;  // over the won runs: moves left when the targets were met
    int maxStars = 0;
    std::string outcomes;     // one letter a seed, in seed order: W won, L lost
    std::vector<int> scores;  // each run's final score, in seed order
    double winRate() const { return runs ? static_cast<double>(won) / runs : 0; }
    /// One JSON line: {"level": 12, "runs": 20, "won": 18, "winRate": 0.9, ..., "scores": [...]}
    std::string ToJson() const;
};

/// The levels of a file as (number, level file text): every entry of a level asset, or the one level of a
/// single level file (numbered as SingleFileLevel says). Empty when it cannot be read.
std::vector<std::pair<int, std::string>> LevelTexts(const std::string& path);

/// Plays the level `text` as level `level` `runs` times with seeds seed, seed + 1, ... False (with `error`)
/// when the game cannot load it.
bool PlayLevelWithBot(int level, const std::string& text, int runs, uint64_t seed, BotLevelReport& report,
                      std::string* error);
