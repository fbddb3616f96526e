#pragma once
// Input of a windowed scene script, given as SDL events, so it reaches the game through the window's own
// event pump as a player's would.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

namespace tessel {

/// A mouse move to the screen point `screen` (logical pixels, origin bottom left) and a press or release of
/// the left button there, in window pixels by `mapping`.
void PushPointer(const engine::Letterbox& mapping, engine::Vector2 screen, bool down);
/// A move of the held left button to `screen` (screen pixels, rows from the bottom).
void PushPointerMove(const engine::Letterbox& mapping, engine::Vector2 screen);
/// A key going down or up, by the game's key code (the focus keys and the arrows).
void PushKey(int keyCode, bool down);
/// Text typed (UTF-8), in as many text events as it needs.
void PushText(const std::string& utf8);

}  // namespace tessel
