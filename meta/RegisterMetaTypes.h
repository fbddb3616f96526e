#pragma once
// Registers the meta-game's components and makes its static services (the mail list, the reward popup)
// the game data's. Called once at start-up by the app and by tests (twice is harmless).

void RegisterMetaTypes();
