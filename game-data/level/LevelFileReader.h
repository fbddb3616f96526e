#pragma once
// Reads a level file (the JSON map of the level editor: "width", "height", "tilesets", "layers",
// "properties") into LevelSettings by every rule of the level format, and reports what breaks them. The
// loader commits a level only when nothing fatal was found; the level checker prints every problem.
//
// The format, in short (full text in assets/Resources/Levels/FORMAT.md): layer values are tile ids + 1
// (0 is empty); tile ids map to image names through tilesets[0].tiles; the seven layers are named
// "tile_layer", "waffle_layer", "item_layer", "cage_layer", "grass_layer", "freeze_layer", "fence_layer",
// each of width x height values (grass and freeze may be left out); properties are texts, lists split at
// ",", every scalar read through its text form as a decimal integer.

#include <string>
#include <string_view>
#include <vector>

#include "game-data/level/LevelProblem.h"
#include "game-data/level/LevelSettings.h"

class LevelFileReader {
public:
    /// Largest width and height accepted: the Play screen shows nine cells across on its 1080 x 1920
    /// layout (a view 9 world units wide, cells 0.96 apart) and nine down between its top bar and booster
    /// bar. Larger boards are refused before anything is allocated: they could not be seen, and their
    /// refills of hundreds of random cells keep making runs, so their cascades need not settle.
    static constexpr int kMaxSide = 9;
    /// Why a side above kMaxSide is refused (the level checker prints the same text).
    static std::string TooLarge(int side);

    /// Reads `text` (level number `level`, for messages) into `out`, which is cleared first. Appends every
    /// problem to `problems` when given. True when no problem is fatal.
    static bool Read(std::string_view text, int level, LevelSettings& out,
                     std::vector<LevelProblem>* problems);

    /// The list property split at every "," (entries trimmed of spaces; empty entries kept).
    static std::vector<std::string> Split(std::string_view text);
    /// A decimal integer (optional sign, surrounding spaces allowed), or false.
    static bool ParseInt(std::string_view text, int* out);
};
