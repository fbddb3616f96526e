#pragma once
// UILosePopup: the out-of-moves popup. It offers to keep playing for coins (the price rises by 50 with
// every keep in the level), for a watched video, or through an in-app purchase; a keep gives the board its
// moves back (from the second keep also a rainbow breaker) and hands it to the player again. Giving up
// closes it and opens the final-lose popup. Each offer acts once: a tap while the popup closes, or a late
// answer, gives nothing more.
//
// Sections: fields (in the game's order), price, buttons, the reward of a keep, tasks, life.

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "level-flow/PopupOpener.h"

class UILosePopup : public engine::Behaviour {
public:
    /// Added to the price for every keep already made in the level.
    static constexpr int kCostStep = 50;
    /// Moves given by a keep for coins or a video, and by the purchase.
    static constexpr int kKeepMoves = 5, kPurchaseMoves = 1;
    /// Reward pictures of the flying item: the five moves and the rainbow breaker.
    static constexpr int kMovesPicture = 5, kRainbowPicture = 3;
    /// The flying item is removed this long after it set off (its icons land within 1 s).
    static constexpr float kFlyCleanup = 1.5f;
    /// Time between closing this popup and opening the final-lose popup.
    static constexpr float kFinalLoseDelay = 0.5f;
    /// The purchase offer rises into place after this wait, in this time.
    static constexpr float kOfferDelay = 0.5f, kOfferRiseTime = 0.8f;

    // ---- fields (set on the template) ----
    engine::Ref<engine::Text> keepCost;         // the price
    engine::Ref<engine::GameObject> bottomIap;  // the purchase offer
    engine::Ref<PopupOpener> shopPopup;         // the coin shop
    engine::Ref<PopupOpener> finalLosePopup;
    std::shared_ptr<engine::Template> flyPrefab;  // carries the flying item
    engine::Ref<engine::GameObject> rainbow;      // the rainbow bonus mark
    engine::Ref<engine::GameObject> fiveMoves;    // the moves mark
    /// Store id of the product the offer sells.
    std::string Product = "product_play_1";

    // ---- price ----
    /// 50 coins for every keep already made in this level.
    int extraCost() const;
    /// The tuning record's base price plus extraCost.
    int Price() const;

    // ---- buttons ----
    void KeepButtonClick();
    void WatchAd();
    void BuyClick();
    void ExitButtonClick();
    void OnShopGoodActive() {}

    // ---- tasks ----
    /// Slides the purchase offer up when purchases are offered; for a control of the template to start.
    engine::Coroutine bottomMove();
    /// Opens the final-lose popup kFinalLoseDelay after giving up.
    engine::Coroutine OpenFinalLose();

    void Start() override;

    static void Describe(engine::Reflect<UILosePopup>& r);

private:
    /// Flies the reward to the display, adds the moves (and from the second keep a rainbow breaker) and
    /// hands the board back to the player.
    void GiveKeepReward();
    /// The board waits for the player again with `moves` moves; one more keep in the level.
    static void ResumeBoard(int moves);
    /// Closes this popup through its Popup.
    void ClosePopup();
    bool done_ = false;  // a keep was given or the player gave up
};
