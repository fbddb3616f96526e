#pragma once
// A level played headless from the command line: --level N (the shipped level) or --level-file PATH (one
// level in the level format), driven by --script FILE through the real input path, with --dump-state
// printing the board, the popups, the host's calls and the saved progress as one JSON line after each script
// line; the scene script's lines run here too. With --frames K the run goes on K frames
// after the script (without a script: K frames from the level's start). Exit status 0, or 2 for a bad
// script line, a board line (swap, tap, booster) after the level has ended and its scene is gone, or a level
// that does not load (with the level checker's messages).

#include <string>

#include "app/AppOptions.h"
#include "framework/json/JToken.h"

namespace engine {
class World;
}

namespace tessel {

class LevelRunner {
public:
    explicit LevelRunner(const AppOptions& options) : options_(options) {}

    /// Whether these options ask for a level run.
    static bool Wanted(const AppOptions& options) { return options.level > 0 || !options.levelFile.empty(); }

    /// Boots the game data, loads the level and the Play scene, runs the script; returns the exit status.
    int Run(engine::World& world);
    /// The first part of Run: boots the game data, loads the level and the Play scene, and lets the board
    /// begin. 0, or the exit status (2: the level does not load, 1: the Play scene does not).
    int Start(engine::World& world);

    /// The board as one JSON line (the --dump-state form) after script step `step`, closed by `shown`'s
    /// members (the screen and the saved progress).
    static std::string DumpState(int step, const std::string& line, const Tessel::Data::Json::JObject& shown);

    /// Loads the level the options name (--level N or --level-file F) into the level loader; false, with the
    /// reasons on stderr (the level checker's messages for a file), when it does not load.
    static bool LoadLevel(const AppOptions& options);

private:
    /// Runs frames until the board waits for the player, or (with `orPopup`) a popup has opened; at most
    /// 120 s of game time.
    void Settle(engine::World& world, bool orPopup);

    AppOptions options_;
};

}  // namespace tessel
