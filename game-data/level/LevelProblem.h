#pragma once
// One finding of the level reader: which level, which key, what is wrong. A fatal problem breaks a rule
// the reader needs (the level is not loaded); the others are content mistakes the level checker reports
// while the game would still load the level.

#include <string>

struct LevelProblem {
    int level = 0;
    std::string key;  // "properties.cookies_weight", "layers[2].data", "tilesets[0].tiles.4.image"
    std::string message;
    bool fatal = true;

    /// "level 7: properties.moves: missing"
    std::string ToString() const;
};
