#pragma once
// The settings of the one level about to be played or being played (LevelSettings), and the weighted
// draws of a cookie, a colour or a gingerbread from them. A persistent singleton
// (LevelLoader::instance()); when it first starts it sets `level` to the highest opened level, unless a
// level was already chosen.
//
// LoadLevel reports success: a level whose asset or text is missing, or whose file breaks a rule of the
// format, leaves the previous level's settings exactly as they were (one log line says why).

#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "game-data/PersistentSingleton.h"
#include "game-data/level/LevelProblem.h"
#include "game-data/level/LevelSettings.h"

class LevelLoader : public PersistentSingleton<LevelLoader>, public LevelSettings {
public:
    static LevelLoader* instance() { return Instance(); }

    /// The debug level, loaded when the play scene is opened before any level was chosen.
    static constexpr int kDebugLevel = 999;

    int level = 0;  // level number to load or loaded

    /// Loads level `level` (with `debug`, first sets `level` to 999). False, with the previous settings
    /// kept, when the level's asset, its text or its content is missing or broken.
    bool LoadLevel(bool debug);
    /// Reads a level file's text as level `level` and commits it when nothing fatal was found; problems
    /// (fatal and not) go to `problems` when given.
    bool LoadLevelFromText(std::string_view text, std::vector<LevelProblem>* problems = nullptr);

    /// A plain cookie kind drawn with probability weight / sum of weights; NONE (logged once per level)
    /// when no cookie has a positive weight.
    ITEM_TYPE RandomCookie();
    /// The colour (1..6) of RandomCookie's result; 0 when it is not a plain cookie.
    int RandomColor();
    /// The same draw over the gingerbread kinds.
    ITEM_TYPE RandomGingerbread();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<LevelLoader>& r);

private:
    ITEM_TYPE Draw(const std::vector<ITEM_TYPE>& kinds, const std::vector<int>& weights, bool* logged,
                   const char* what);
    bool loggedEmptyCookies_ = false;
    bool loggedEmptyGingerbread_ = false;
};
