#pragma once
// Booster: the in-level booster bar of the Play scene (five buttons: single, row, column, rainbow, oven).
// It unlocks the buttons by level, shows the owned counts, arms and disarms a booster (the board then takes
// the next touch on a piece, see BoardBoosters.cpp), spends one when the board reports the booster acted,
// advances the tutorial steps of the booster levels, and opens the purchase popup when none is owned. At the
// level's start it places the begin boosters chosen before the level. The board reaches it through
// BoardServices::Booster().
//
// One bar per scene: the first live bar is `instance()`; a later one destroys its own object.
//
// Sections: fields (set in the scene), the table of the five boosters, calls from the board, buttons, arming.

#include "board/services/IBooster.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/data/GameEnums.h"
#include "game-data/services/IPopupOpener.h"

class Board;

class Booster : public engine::Behaviour, public IBooster {
public:
    /// The bar of the scene, or null.
    static Booster* instance();

    // ---- fields (scene data) ----
    engine::Ref<Board> board;
    engine::Ref<engine::GameObject> singleLock, rowLock, columnLock, rainbowLock, ovenLock;  // lock covers
    /// The "armed" marks; the parent of each is the booster's button.
    engine::Ref<engine::GameObject> singleActive, rowActive, columnActive, rainbowActive, ovenActive;
    /// Owned counts; each sits on a holder (its parent) shown and hidden with it.
    engine::Ref<engine::Text> singleAmount, rowAmount, columnAmount, rainbowAmount, ovenAmount;
    /// The "+" marks shown when none is owned.
    engine::Ref<engine::Image> addSingle, addRow, addColumn, addRainbow, addOven;
    engine::Ref<IPopupOpener> BoosterPopup;

    // ---- the five boosters ----
    struct Kind {
        BOOSTER_TYPE type;
        RewardType item;  // what the player owns
        int unlockLevel;
        int tutorialLevel;
        int barPosition;  // sibling position of the tutorial object on its level
    };
    /// In bar order: single, row, column, rainbow, oven.
    static const Kind kKinds[5];
    /// The row of an in-level kind, or null for any other kind.
    static const Kind* KindOf(BOOSTER_TYPE type);

    // ---- calls from the board ----
    /// Board start, after the board is built: the begin boosters chosen before the level.
    void SetBeginBooster() override;
    /// The armed booster acted: disarm it and spend one unit when one is owned.
    void BoosterComplete() override;

    // ---- buttons ----
    void SingleBoosterClick() { BoosterClick(BOOSTER_TYPE::SINGLE_BREAKER); }
    void RowBoosterClick() { BoosterClick(BOOSTER_TYPE::ROW_BREAKER); }
    void ColumnBoosterClick() { BoosterClick(BOOSTER_TYPE::COLUMN_BREAKER); }
    void RainbowBoosterClick() { BoosterClick(BOOSTER_TYPE::RAINBOW_BREAKER); }
    void OvenBoosterClick() { BoosterClick(BOOSTER_TYPE::OVEN_BREAKER); }

    // ---- arming ----
    void ActiveBooster(BOOSTER_TYPE check);
    void CancelBooster(BOOSTER_TYPE check);
    /// Opens the purchase popup for `check` (the board waits in OPENING_POPUP meanwhile).
    void ShowPopup(BOOSTER_TYPE check);
    /// Shows `amount` on the kind's button: the count and its holder, or the "+" mark when it is below 1.
    void ShowAmount(BOOSTER_TYPE check, int amount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Reflect<Booster>& r);

private:
    void BoosterClick(BOOSTER_TYPE check);
    /// The level's tutorial at a booster button tap: hide its step, and at step 1 show step 2.
    void AdvanceTutorial(const Kind& kind);
    Board* TheBoard() const;
    engine::GameObject* LockOf(BOOSTER_TYPE check) const;
    engine::GameObject* ActiveOf(BOOSTER_TYPE check) const;
    engine::Text* AmountOf(BOOSTER_TYPE check) const;
    engine::Image* AddOf(BOOSTER_TYPE check) const;
    /// Sets the button of every kind but `except` interactable or not.
    void SetOthersInteractable(BOOSTER_TYPE except, bool interactable);
};
