#pragma once
// Creates the game data's persistent objects when they are missing, in the order their loading needs:
// "Configure" (the tuning record), "GameData" (first-start switches, then the saved progress) and
// "LevelLoader". The boot scenes carry these objects; a run that opens the play scene directly (a level
// from the command line, a test) calls this first. The client host, when there is one, should exist before
// (the saved progress asks its purchase module to refresh).

struct GameDataBoot {
    static void EnsurePersistentObjects();
};
