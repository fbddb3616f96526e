#pragma once
// Registers every component of the level screens with the type registry (after the seams they derive
// from) and hands the toast to the board's locator. Called once at start-up by the app and by tests (twice
// is harmless).

void RegisterLevelFlowTypes();
