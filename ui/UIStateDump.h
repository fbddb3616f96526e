#pragma once
// What a scene script prints of the UI framework's screens, as one JSON object:
//   "stacks": {"<path of each active UIStack>": [pages bottom first: [groups: [template names]]]}
//   "grids":  {"<path of each active SimpleScroller>": {"items": n, "cells": [item indices of live cells]}}
// Paths are object names from the root joined by "/" ("Canvas/UIStack").

#include <string>

#include "engine/core/GameObject.h"
#include "framework/json/JObject.h"

namespace TesselUI {

Tessel::Data::Json::JObject UIStateDump();

/// "Canvas/UIStack" for an object named UIStack under a root named Canvas.
std::string ObjectPath(const engine::GameObject& object);

}  // namespace TesselUI
