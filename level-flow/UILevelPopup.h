#pragma once
// UILevelPopup: the pre-level popup. It shows the level, the stars won so far and the three begin boosters
// (five more moves, a rainbow cookie, a bomb breaker) that the player switches on before playing; a slot
// with none owned opens the booster purchase popup. Its play button checks the 30-level star lock and the
// action points, spends five, gives the tutorial boosters of the levels that teach them and fades to Play.
// The play button acts once: a second click while the level is starting does nothing.
//
// Sections: fields (template data), the slot table, buttons, set-up.

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/data/GameEnums.h"
#include "game-data/services/IPopupOpener.h"

class Configure;
class SceneTransition;

class UILevelPopup : public engine::Behaviour {
public:
    /// Levels from which the popup asks for a start advertisement (unless the player is a VIP).
    static constexpr int kAdFromLevel = 6;
    static constexpr float kAdDelay = 0.5f;
    /// Action points a level costs and the cap of their regeneration.
    static constexpr int kPlayCost = 5;
    static constexpr int kRegenerationCap = 30;
    /// Units of a tutorial level's booster given to a player who owns none.
    static constexpr int kTutorialGift = 3;

    // ---- fields (template data) ----
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> star1, star2, star3;
    // Begin-booster slots 1 (five moves), 2 (rainbow), 3 (bomb).
    engine::Ref<engine::GameObject> tick1, tick2, tick3;      // the booster is switched on
    engine::Ref<engine::GameObject> add1, add2, add3;         // none is owned
    engine::Ref<engine::Text> number1, number2, number3;      // the owned count
    engine::Ref<engine::GameObject> locked1, locked2, locked3;  // the lock cover
    engine::Ref<engine::Text> lockedText1, lockedText2, lockedText3;  // the label under the slot
    engine::Ref<engine::Image> booster1, booster2, booster3;  // the slot's picture (left as it is)
    bool avaialbe1 = false, avaialbe2 = false, avaialbe3 = false;  // the slot is unlocked for this level
    /// The change to "Play".
    engine::Ref<SceneTransition> transition;
    /// Opener of the booster purchase popup.
    engine::Ref<IPopupOpener> BoosterPopup;

    // ---- the slot table ----
    struct Slot {
        RewardType item;                  // what the player owns
        int Configure::*unlockLevel;      // first level with the slot open
        bool Configure::*enabled;         // the switch carried into the Play scene
        BOOSTER_TYPE kind;                // what the purchase popup sells
        const char* nameKey;              // the slot's label
    };
    /// Slots 1 to 3; null for any other number.
    static const Slot* SlotOf(int booster);

    // ---- buttons ----
    /// Bound to the three slots with 1, 2 or 3.
    void BeginBoosterClick(int booster);
    /// Bound to the play button.
    void PlayButtonClick();
    /// The start advertisement, 0.5 s after the popup opens.
    engine::Coroutine showAD();
    /// The click sound; bound to the popup's other buttons.
    void ButtonClickAudio();
    /// A begin booster of slot `booster` was bought: the slot shows `amount` and no "+" mark (its switch
    /// stays off). Called by the purchase popup.
    void ShowBoughtAmount(int booster, int amount);
    /// The play button was accepted and the change to Play is under way.
    bool starting() const { return starting_; }

    // ---- set-up ----
    void Start() override;

    static void Describe(engine::Reflect<UILevelPopup>& r);

private:
    struct SlotView {
        engine::GameObject* tick;
        engine::GameObject* add;
        engine::Text* number;
        engine::GameObject* locked;
        engine::Text* lockedText;
        bool* avaialbe;
    };
    SlotView ViewOf(int booster);
    static int Level();

    bool starting_ = false;
};
