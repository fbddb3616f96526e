/*
 * Sells the chosen booster in two package sizes for coins. OfferOf maps a kind to its item, prices
 * and title key. Start copies the kind, prices and sizes into fields and labels, and
 * BuyButtonClick charges and credits from those same fields. A completed purchase closes the
 * popup, while a refused one leaves it open. GameData holds the coins and the item counts, and the
 * board's state is put back to waiting for a swap on closing or after buying an in-level booster.
 */
#include "level-flow/UIBoosterPopup.h"

#include <string>

#include "board/Board.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/resources/UResources.h"
#include "game-data/config/Configure.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/Booster.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"

using Tessel::Localization::LocalizedUtil;

// `out` is written only when the result is true, so callers must check the result before reading
// it. Each case pairs a kind with its own reward type and cost fields, and a new kind needs a case
// here before it can be sold.
bool UIBoosterPopup::OfferOf(BOOSTER_TYPE kind, Offer& out) {
    const Configure* c = Configure::instance();
    if (!c) return false;  // no tuning record, no prices
    const Configure& t = *c;
    switch (kind) {
        case BOOSTER_TYPE::SINGLE_BREAKER:
            out = {RewardType::SingleBreaker, t.singleBreakerCost1, t.singleBreakerCost2, "SingleBreaker"};
            return true;
        case BOOSTER_TYPE::COLUMN_BREAKER:
            out = {RewardType::ColumnBreaker, t.columnBreakerCost1, t.columnBreakerCost2, "ColumnBreaker"};
            return true;
        case BOOSTER_TYPE::ROW_BREAKER:
            out = {RewardType::RowBreaker, t.rowBreakerCost1, t.rowBreakerCost2, "RowBreaker"};
            return true;
        case BOOSTER_TYPE::RAINBOW_BREAKER:
            out = {RewardType::RainbowBreaker, t.rainbowBreakerCost1, t.rainbowBreakerCost2,
                   "RainbowBreaker"};
            return true;
        case BOOSTER_TYPE::OVEN_BREAKER:
            out = {RewardType::OvenBreaker, t.ovenBreakerCost1, t.ovenBreakerCost2, "OvenBreaker"};
            return true;
        case BOOSTER_TYPE::BEGIN_FIVE_MOVES:
            out = {RewardType::BeginFiveMoves, t.beginFiveMovesCost1, t.beginFiveMovesCost2,
                   "BeginFiveMoves"};
            return true;
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER:
            out = {RewardType::BeginRainbow, t.beginRainbowCost1, t.beginRainbowCost2, "BeginRainbow"};
            return true;
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER:
            out = {RewardType::BeginBombBreaker, t.beginBombBreakerCost1, t.beginBombBreakerCost2,
                   "BeginBombBreaker"};
            return true;
        default:
            return false;
    }
}

void UIBoosterPopup::Start() {
    GameData* data = GameData::Ins();
    // The kind is copied once, so a later change of NowBoosterType does not alter what this open
    // popup sells.
    booster = data ? data->NowBoosterType : BOOSTER_TYPE::NONE;
    Offer offer{};
    if (OfferOf(booster, offer)) {
        if (engine::Image* img = boosterImg.Get()) {
            // The reward pictures are the ones every reward icon of the game shows.
            std::string path = "Sprites/UI/reward_" + RewardTypeName(offer.item);
            // A picture that fails to load leaves the template's sprite in place; prices and title
            // are still filled in below.
            if (auto sprite = UResources::Load<engine::Sprite>(path)) img->sprite = sprite;
        }
        _cost1 = offer.cost1;
        _cost2 = offer.cost2;
        if (engine::Text* t = cost1.Get()) t->SetText(std::to_string(_cost1));
        if (engine::Text* t = cost2.Get()) t->SetText(std::to_string(_cost2));
        if (engine::Text* t = title.Get()) t->SetText(LocalizedUtil::t(offer.titleKey));
    } else {
        // With no offer the prices keep their defaults and the labels keep the template's text.
        CommonTip::Show("GameData中未赋值");
    }
    const Configure* config = Configure::instance();
    // Without a tuning record the packages hold 1 and 5.
    _amount1 = config ? config->package1Amount : 1;
    _amount2 = config ? config->package2Amount : 5;
    if (engine::Text* t = amount1.Get()) t->SetText("x" + std::to_string(_amount1));
    if (engine::Text* t = amount2.Get()) t->SetText("x" + std::to_string(_amount2));
}

void UIBoosterPopup::BuyButtonClick(int package) {
    if (clicking) return;
    // Set before anything is charged, so a quick second tap cannot buy twice.
    clicking = true;
    // Started ahead of the early returns below, so a click that ends without a purchase also frees
    // the buttons after kClickBlock seconds.
    StartCoroutine(ResetButtonClick(), "ResetButtonClick");

    // The offer is looked up again because the fields keep no item. This check also stops a
    // purchase at the default price of 0 when Start found no offer.
    Offer offer{};
    GameData* data = GameData::Ins();
    // A kind that sells nothing takes no coins and gives nothing.
    if (!data || !OfferOf(booster, offer)) return;
    // The price charged is the one Start put on the label. Package 1 takes the first price and
    // size, and any other number takes the second.
    int price = package == 1 ? _cost1 : _cost2;
    int size = package == 1 ? _amount1 : _amount2;

    // Having exactly the price is enough: 100 coins buy a package costing 100, while 99 lead to
    // the shop or the tip. Nothing has been changed at this point, so returning needs no undo.
    if (data->GetPlayerCoin() < price) {
        if (GameServices::Client().Config().IsSupportIAP()) {
            if (IPopupOpener* shop = shopPopup.Get()) shop->OpenPopup(true, true);
        } else {
            CommonTip::Show(LocalizedUtil::t("Gold_Not_Enough"));
        }
        return;
    }
    data->ChangeItem(RewardType::PlayCoin, -price);
    GameServices::Audio().CoinPayAudio();
    // Added, not set: a count the player already holds is never lost (the popup opens when none is owned,
    // so the count is then the package size).
    data->ChangeItem(offer.item, size);
    // Read back after the change, so it is the full count: 2 held plus a package of 5 shows 7.
    int owned = data->GetItemAmount(offer.item);

    // KindOf separates the boosters used on the booster bar from the rest. For the bar, the new
    // amount is shown before the booster is activated.
    if (Booster::KindOf(booster)) {
        if (Booster* bar = Booster::instance()) {
            bar->ShowAmount(booster, owned);
            bar->ActiveBooster(booster);
        }
        if (Board* board = Board::Ins()) board->state = GAME_STATE::WAITING_USER_SWAP;
    } else {
        ShowOnLevelPopup(owned);
    }
    ClosePopup();
}

// Plays the sound and hands input back to the board; it does not close the popup itself.
void UIBoosterPopup::CloseButtonClick() {
    ButtonClickAudio();
    if (Board* board = Board::Ins()) board->state = GAME_STATE::WAITING_USER_SWAP;
}

void UIBoosterPopup::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

engine::Coroutine UIBoosterPopup::ResetButtonClick() {
    // The wait belongs to a coroutine on this component, so it does not hold up the purchase.
    co_await engine::WaitForSeconds(kClickBlock);
    clicking = false;
}

void UIBoosterPopup::ClosePopup() {
    // Relies on the Popup being on the same object; without one nothing closes.
    if (auto* popup = GetComponent<Popup>()) popup->Close();
}

void UIBoosterPopup::ShowOnLevelPopup(int owned) {
    (void)owned;
}

void UIBoosterPopup::Describe(engine::Reflect<UIBoosterPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("cost1", &UIBoosterPopup::cost1).Field("cost2", &UIBoosterPopup::cost2);
    r.Field("amount1", &UIBoosterPopup::amount1).Field("amount2", &UIBoosterPopup::amount2);
    r.Field("boosterImg", &UIBoosterPopup::boosterImg).Field("title", &UIBoosterPopup::title);
    r.Field("shopPopup", &UIBoosterPopup::shopPopup);
    r.Field("clicking", &UIBoosterPopup::clicking).Field("booster", &UIBoosterPopup::booster);
    r.Field("_cost1", &UIBoosterPopup::_cost1).Field("_cost2", &UIBoosterPopup::_cost2);
    r.Field("_amount1", &UIBoosterPopup::_amount1).Field("_amount2", &UIBoosterPopup::_amount2);
    r.Method("BuyButtonClick", &UIBoosterPopup::BuyButtonClick);
    r.Method("CloseButtonClick", &UIBoosterPopup::CloseButtonClick);
    r.Method("ButtonClickAudio", &UIBoosterPopup::ButtonClickAudio);
    r.Method("ResetButtonClick", &UIBoosterPopup::ResetButtonClick);
}
