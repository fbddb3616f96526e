#pragma once
// The booster bar driven from a level script ("booster KIND"): the bar's button is tapped on the screen,
// through the event system, as a player's finger would. A scripted run owns what it arms: with none owned
// (and the button unlocked) one is given first, so no purchase popup stops the script.

#include <string>

#include "game-data/data/GameEnums.h"

namespace engine {
class World;
}

namespace tessel {

/// The in-level booster a script names ("single", "row", "column", "rainbow", "oven"), else NONE.
BOOSTER_TYPE BoosterOfScriptName(const std::string& name);
/// The script name of an in-level booster, "none" for NONE.
const char* ScriptNameOfBooster(BOOSTER_TYPE type);

/// Taps the bar's button of `type` and runs the frames its click takes. False when the scene has no bar or
/// the button is not on the screen.
bool PressBoosterButton(engine::World& world, BOOSTER_TYPE type);

}  // namespace tessel
