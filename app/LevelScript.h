#pragma once
// The script of a headless level run (--script FILE): one command a line, blank lines and lines starting
// with "#" skipped.
//
//   swap R C DIR   drag the piece at row R, column C (0 at the top left) one cell up, down, left or right
//   tap R C        press and release on that cell
//   wait SECONDS   let the game run (0 to 600 seconds)
//   booster KIND   tap the booster bar's button of KIND (single, row, column, rainbow or oven): the next tap
//                  on a piece uses the armed booster
//
// The lines of a scene script (click, clock, pause, key, shot, gui: see SceneScript) run here too, also
// after the level has ended.

#include <istream>
#include <string>
#include <vector>

#include "app/SceneScript.h"

namespace tessel {

struct ScriptLine {
    enum class Kind { Swap, Tap, Wait, Booster, Scene };
    int number = 0;    // line number in the file, from 1
    std::string text;  // the line as written, without surrounding blanks
    Kind kind = Kind::Wait;
    int row = 0, column = 0;
    int dRow = 0, dColumn = 0;  // the swap's direction
    double seconds = 0;
    std::string booster;  // the booster's name
    SceneLine scene;      // a scene script's line
};

struct LevelScript {
    std::vector<ScriptLine> lines;
    std::string error;  // "line N: ..." for the first bad line; empty when every line is sound

    bool ok() const { return error.empty(); }
    static LevelScript Parse(std::istream& in);
};

}  // namespace tessel
