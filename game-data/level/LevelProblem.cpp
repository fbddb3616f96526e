/*
 * Joins the level number, key and message with colons.
 */
#include "game-data/level/LevelProblem.h"

std::string LevelProblem::ToString() const {
    return "level " + std::to_string(level) + ": " + key + ": " + message;
}
