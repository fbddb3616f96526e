#pragma once
// Registers the game data's components with the type registry and its asset kinds (the level asset) with
// the loader registry. Called once at start-up by the app and by tests (twice is harmless).

void RegisterGameDataTypes();
