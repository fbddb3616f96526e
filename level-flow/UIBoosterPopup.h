#pragma once
// UIBoosterPopup: the booster purchase popup, shared by the booster bar and the pre-level popup. It sells
// the kind in GameData::NowBoosterType (read on its first frame) in two packages for coins; with too few
// coins it opens the shop when purchases are offered, else shows the tip "Gold_Not_Enough". A bought
// in-level booster is armed at once; a bought begin booster shows its count on the pre-level popup's slot.
//
// Template: "Prefabs/Popups/BoosterPopup" (root Popup, animator "Open"/"Close"); the two buy buttons are
// bound to BuyButtonClick with 1 and 2, the close button to CloseButtonClick and Popup.Close.

#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/data/GameEnums.h"
#include "game-data/services/IPopupOpener.h"

class UIBoosterPopup : public engine::Behaviour {
public:
    /// Resource path of the template.
    static constexpr const char* kTemplatePath = "Prefabs/Popups/BoosterPopup";
    /// Seconds after an accepted purchase click during which further clicks are ignored.
    static constexpr float kClickBlock = 1.0f;

    // ---- fields (template data) ----
    engine::Ref<engine::Text> cost1, cost2;      // the two prices
    engine::Ref<engine::Text> amount1, amount2;  // the two package sizes (optional labels)
    engine::Ref<engine::Image> boosterImg;
    engine::Ref<engine::Text> title;
    engine::Ref<IPopupOpener> shopPopup;
    bool clicking = false;  // a purchase click is being handled
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    int _cost1 = 0, _cost2 = 0;      // prices in coins
    int _amount1 = 0, _amount2 = 0;  // package sizes

    /// What a kind sells: the item owned, its two prices from the tuning record, the title key.
    struct Offer {
        RewardType item;
        int cost1, cost2;
        const char* titleKey;
    };
    /// The offer of `kind`, or false for a kind that sells nothing (NONE and unknown numbers).
    static bool OfferOf(BOOSTER_TYPE kind, Offer& out);

    void Start() override;
    /// Bound to the buy buttons with 1 and 2.
    void BuyButtonClick(int package);
    /// Bound to the close button (which also calls Popup.Close): the board takes input again.
    void CloseButtonClick();
    void ButtonClickAudio();
    /// Clears `clicking` after kClickBlock seconds.
    engine::Coroutine ResetButtonClick();

    static void Describe(engine::Reflect<UIBoosterPopup>& r);

private:
    void ClosePopup();
    /// A begin booster was bought from the pre-level popup: its slot shows the new count.
    void ShowOnLevelPopup(int owned);
};
