#pragma once
// The game's tuning record: animation times, scores, prices, unlock levels, and a few run-time switches
// that the level screens hand each other. A persistent singleton (Configure::instance()). When it wakes it
// reads the text resource "Tuning" (a JSON object of field name to value; fields it does not name keep
// their defaults), so the numbers live in one data file, assets/Resources/Tuning.json.

#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game-data/PersistentSingleton.h"

class Configure : public PersistentSingleton<Configure> {
public:
    static Configure* instance() { return Instance(); }

    // ---- timings (seconds) ----
    float swapTime = 0.2f;      // a swap and a swap back; also the cascade's and the gingerbread's pause
    float destroyTime = 0.2f;   // a destroyed piece disappears
    float dropTime = 0.1f;      // falling time per cell
    float changingTime = 0.3f;  // a piece grows into a combined special
    float hintDelay = 5.0f;     // idle time before a hint

    // ---- scores ----
    int scoreItem = 10;          // per destroyed piece
    int finishedScoreItem = 50;  // per destroyed piece in bonus time

    // ---- booster packages and prices (coins) ----
    int package1Amount = 1;
    int package2Amount = 5;
    int beginFiveMovesLevel = 10;
    int beginRainbowLevel = 20;
    int beginBombBreakerLevel = 23;
    int beginFiveMovesCost1 = 150, beginFiveMovesCost2 = 650;
    int beginRainbowCost1 = 200, beginRainbowCost2 = 850;
    int beginBombBreakerCost1 = 200, beginBombBreakerCost2 = 850;
    int keepPlayingCost = 900;
    int singleBreakerCost1 = 100, singleBreakerCost2 = 450;
    int rowBreakerCost1 = 150, rowBreakerCost2 = 650;
    int columnBreakerCost1 = 150, columnBreakerCost2 = 650;
    int rainbowBreakerCost1 = 250, rainbowBreakerCost2 = 1100;
    int ovenBreakerCost1 = 200, ovenBreakerCost2 = 850;

    int plusMoves = 5;  // moves added by the five-moves begin booster
    bool showHint = true;

    // ---- run-time switches ----
    int autoPopup = 0;  // level whose pre-level popup the map opens when it next starts (0: none)
    bool beginFiveMoves = false, beginRainbow = false, beginBombBreaker = false;
    bool touchIsSwallowed = false;  // a tutorial step has taken the touches

    int maxLevel = 100;        // bounds the star groups
    bool checkSwap = true;     // a swap without a match swaps back
    int encouragingPopup = 3;  // cascade passes from which a praise popup shows

    // ---- key names (stored-preference and JSON keys) ----
    static constexpr const char* level_data = "levelData";
    static constexpr const char* opened_level = "openedLv";
    static constexpr const char* level_star = "lvStar";
    static constexpr const char* level_score = "lvScore";
    static constexpr const char* level_number = "lvNum";
    static constexpr const char* CHEAST_CLICK = "CHEAST_CLICK";
    static constexpr const char* CURRENT_LEVELCHEAST_LEVEL = "CURRENT_LEVELCHEAST_LEVEL";
    static constexpr const char* IS_LEVELCHEAST_ON = "IS_LEVELCHEAST_ON";
    static constexpr const char* IS_REMOVE_AD = "IS_REMOVE_AD";
    static constexpr const char* OVERLAY_TIME = "OVERLAY_TIME";

    /// The resource read when the record wakes.
    static constexpr const char* kTuningResource = "Tuning";

    /// Applies a tuning document (field name to number or bool). Returns the names it did not know or
    /// whose value had the wrong kind (each also logged once); known fields not named keep their values.
    std::vector<std::string> ApplyTuning(const std::string& jsonText);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<Configure>& r);
};
