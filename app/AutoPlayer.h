#pragma once
// The bot: --headless --level N [--level-file F] [--seed S] --autoplay [--runs K]. Each run reseeds the
// random streams (S, S+1, ...), loads the Play scene afresh and plays the hint search's move (the swap its
// hintItems show) every turn through the real input path, with no boosters, until the level ends; when the
// moves run out it gives up. One JSON line per run, and with --runs a summary line:
//
//   {"level": 1, "seed": 7, "result": "won", "stars": 2, "score": 2140, "movesLeft": 4}
//   {"runs": 20, "won": 17, "winRate": 0.85, "meanStars": 1.9}
//
// "movesLeft" is the count when the targets were met (before bonus time turns the rest into specials), 0 for
// a lost run, which earns no stars either. Headless, the UI's event system is off during the runs (the board
// reads the pointer itself) and loaded assets are kept from run to run (from level to level too, for a caller
// that turns engine::Resources::SetRetainLoaded on around its levels); neither changes a game. Without
// --data-dir the bot plays in a temporary data directory, so it never touches the player's progress; each run
// starts from the same progress, whatever the runs before it did.

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppOptions.h"

class Board;
class Node;
namespace engine {
class World;
}

namespace tessel {

class AutoPlayer {
public:
    explicit AutoPlayer(const AppOptions& options) : options_(options) {}

    static bool Wanted(const AppOptions& options) {
        return options.autoplay && (options.level > 0 || !options.levelFile.empty());
    }

    struct Result {
        bool won = false;
        int stars = 0, score = 0, movesLeft = 0;
    };

    /// Plays every run and prints its lines; returns the exit status (2 when the level does not load).
    int Run(engine::World& world);
    /// The results of the runs Run played, in seed order.
    const std::vector<Result>& results() const { return results_; }
    /// Keeps Run from printing: for callers that report the results themselves (the level checker).
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    /// "won" or "lost" once the level on the board has ended (its win, lose or final-lose popup is open),
    /// else null.
    static const char* Outcome();
    /// The swap the board's hintItems show: the piece to drag and the cell it goes to. False when there is
    /// no hint or it names no swap.
    static bool HintSwap(Board& board, Node*& from, Node*& to);

private:
    /// One run on the loaded level with the streams seeded from `seed`.
    bool PlayOnce(engine::World& world, uint64_t seed, Result& result);

    AppOptions options_;
    std::vector<Result> results_;
    bool quiet_ = false;
};

}  // namespace tessel
