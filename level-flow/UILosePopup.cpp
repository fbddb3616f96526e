/*
 * Lets a player who ran out of moves go on for coins, a video or a purchase, or give up. Coins and
 * video both end in GiveKeepReward, which flies the reward and calls ResumeBoard; a purchase calls
 * ResumeBoard directly. The shared GameData::keepNum ties the keeps together: it sets the price,
 * decides on the rainbow bonus and is raised by ResumeBoard. Each path sets done_ before it gives
 * its reward or closes the popup, and video and purchase answers test it again because they arrive
 * later.
 */
#include "level-flow/UILosePopup.h"

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/services/BoardServices.h"
#include "board/services/ISimpleFlyItem.h"
#include "board/services/JustForGetCamera.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemInfo.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/Booster.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Popup.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Localization::LocalizedUtil;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& ob, bool on) {
    if (engine::GameObject* o = ob.Get()) o->SetActive(on);
}

// Without game data no keep counts as made, so the price has no surcharge and the rainbow mark
// stays hidden.
int KeepNum() {
    const GameData* data = GameData::Ins();
    return data ? data->keepNum : 0;
}

void Tip(const char* key) {
    CommonTip::Show(LocalizedUtil::t(key));
}

// A null answer, or one without a usable "Status", counts as not watched and so earns nothing.
bool WatchedToTheEnd(const JObject& answer) {
    return answer != nullptr && answer["Status"].OptBool(false);
}

/// What the purchase offer gives: five oven breakers and five rainbow breakers.
JArray PurchaseGoods() {
    return JArray::From(std::vector<ItemInfo>{{RewardType::OvenBreaker, 5}, {RewardType::RainbowBreaker, 5}});
}
}  // namespace

// ---- price ------------------------------------------------------------------------------------------------

int UILosePopup::extraCost() const {
    // After 3 keeps in the level this is 3 * 50 = 150.
    return KeepNum() * kCostStep;
}

// With a base price of 100, the first keep costs 100, the second 150 and the third 200. Without a
// Configure the base is 0.
int UILosePopup::Price() const {
    const Configure* tuning = Configure::instance();
    return (tuning ? tuning->keepPlayingCost : 0) + extraCost();
}

// ---- life -------------------------------------------------------------------------------------------------

void UILosePopup::Start() {
    if (engine::Text* label = keepCost.Get()) label->text = std::to_string(Price());
    // Uses the same count as GiveKeepReward, so the mark shows exactly when a keep would also
    // bring a rainbow breaker.
    SetActive(rainbow, KeepNum() > 0);
}

// ---- buttons ----------------------------------------------------------------------------------------------

void UILosePopup::KeepButtonClick() {
    if (done_) return;
    SetActive(fiveMoves, false);
    SetActive(rainbow, false);
    GameServices::Audio().ButtonClickAudio();
    GameData* data = GameData::Ins();
    // Worked out before the reward, because ResumeBoard raises the keep count and with it the next
    // price.
    int price = Price();
    // Missing game data is handled like too few coins. done_ stays false on this path, so the
    // player can come back from the shop and try again.
    if (!data || data->PlayerCoin() < price) {
        if (GameServices::Client().Config().IsSupportIAP()) {
            if (PopupOpener* shop = shopPopup.Get()) shop->OpenPopup(true, true);
        } else {
            Tip("Gold_Not_Enough");
        }
        return;
    }
    // Set before the coins are taken, so a further tap while the popup closes cannot pay twice.
    done_ = true;
    GameServices::Audio().CoinPayAudio();
    data->ChangeItem(RewardType::PlayCoin, -price);
    GiveKeepReward();
    ClosePopup();
}

void UILosePopup::WatchAd() {
    if (done_) return;
    IAdsModule& ads = GameServices::Client().Ads();
    if (!ads.IsVideoReady("")) {
        Tip("WatchAd_NoVideo");
        return;
    }
    // The answer may come after this popup is destroyed, so the callback holds a Ref and asks it
    // for the popup again instead of capturing this.
    engine::Ref<UILosePopup> self(this);
    ads.ShowVideo(
        "", [](const JObject&) { GameServices::Music().ADStart(); },
        [self](const JObject& answer) {
            // Runs for every answer, before the result is looked at, so the music is told that the
            // video ended even when it was cut short.
            GameServices::Music().ADFinish();
            if (!WatchedToTheEnd(answer)) {
                Tip("Watch_Ad_Not_Complete");
                return;
            }
            // Counted for every video watched to the end, even when the popup has gone and no
            // reward follows.
            GameClient::StatEvent::步数不足看广告.Trigger();
            // The level may have moved on while the video played (given up, or the scene left).
            UILosePopup* popup = self.Get();
            if (!popup || popup->done_) return;
            popup->done_ = true;
            popup->GiveKeepReward();
            popup->ClosePopup();
        });
}

void UILosePopup::BuyClick() {
    if (done_) return;
    std::shared_ptr<IIAPProduct> product = GameServices::Client().IAP().FindProductByStoreID(Product);
    if (!product) {
        Tip("Purchase_Fail");
        return;
    }
    engine::Ref<UILosePopup> self(this);
    product->Consumable(
        [self](const JArray& goods) {
            // A null or empty list of goods means the purchase failed. done_ is still false then,
            // so the other offers stay open.
            if (goods == nullptr || goods.Count() < 1) {
                Tip("Purchase_Fail");
                return;
            }
            // Paid for: credited even when the popup has gone meanwhile.
            GameServices::ItemPopup().Show(PurchaseGoods(), false, {});
            UILosePopup* popup = self.Get();
            // If another offer was taken meanwhile, the buyer still gets the goods above, but the
            // board is not reset a second time.
            if (!popup || popup->done_) return;
            popup->done_ = true;
            // Skips GiveKeepReward, so nothing flies and no extra rainbow breaker is given. It
            // still counts as a keep and raises the next coin price by 50.
            ResumeBoard(kPurchaseMoves);
            // The move is for playing: the popup must not stay over the board.
            popup->ClosePopup();
        },
        false);
}

void UILosePopup::ExitButtonClick() {
    if (done_) return;
    done_ = true;
    // Started before the close so that it runs before the popup's own destroy in the same frame: the
    // final-lose opener goes with this popup.
    StartCoroutine(OpenFinalLose(), "OpenFinalLose");
    ClosePopup();
}

// ---- the reward of a keep ---------------------------------------------------------------------------------

void UILosePopup::GiveKeepReward() {
    engine::Text* moves = BoardServices::UITop().movesText.Get();
    // Must be read before ResumeBoard at the end, which raises the count; read later, even the
    // first keep would look like a repeat.
    bool first = KeepNum() < 1;
    Booster* bar = Booster::instance();

    engine::GameObject* flying = nullptr;
    JustForGetCamera* holder = JustForGetCamera::Ins();
    engine::Canvas* canvas = holder ? holder->uiCanvas.Get() : nullptr;
    // The flight is decoration: without a template or a canvas it is left out, and the moves and
    // the breaker are still given. When there is a price label, the item sets off from it.
    if (flyPrefab && canvas) {
        flying = engine::Instantiate(flyPrefab, canvas->transform(), false);
        if (flying && keepCost) flying->transform()->SetPosition(keepCost->transform()->position());
    }
    std::vector<engine::Value> args;
    // The list holds pairs of a picture and the place it flies to. A first keep passes 5 with the
    // moves label; a later one adds 3 with the rainbow count, if the booster bar has one.
    if (moves) args = {engine::Value(kMovesPicture), engine::Value(moves->transform())};
    if (!first) {
        engine::Text* count = bar ? bar->rainbowAmount.Get() : nullptr;
        if (count) {
            args.push_back(engine::Value(kRainbowPicture));
            args.push_back(engine::Value(count->transform()));
        }
        GameData* data = GameData::Ins();
        // The stock is raised before the bar is refreshed, since ShowAmount is given the amount
        // read back from it.
        if (data) data->ChangeItem(RewardType::RainbowBreaker, 1);
        if (bar) {
            if (engine::Image* add = bar->addRainbow.Get()) add->gameObject()->SetActive(false);
            // The count shows with its holder, which the bar hides while none is owned.
            bar->ShowAmount(BOOSTER_TYPE::RAINBOW_BREAKER, data ? data->GetItemAmount(RewardType::RainbowBreaker) : 0);
        }
    }
    if (flying) {
        auto* fly = flying->GetComponent<ISimpleFlyItem>();
        if (fly && !args.empty()) fly->Fly(args);
        // Its icons hide as they land; the empty holder goes after them (at once when nothing can fly).
        engine::Destroy(flying, fly && !args.empty() ? kFlyCleanup : 0.0f);
    }
    ResumeBoard(kKeepMoves);
}

// The moves replace the count on the board rather than adding to it. Without a board it returns at
// once, and the keep is not counted.
void UILosePopup::ResumeBoard(int moves) {
    Board* board = Board::Ins();
    if (!board) return;
    board->moveLeft = moves;
    BoardServices::UITop().SetAddMoves(moves);
    board->state = GAME_STATE::WAITING_USER_SWAP;
    board->checkHintCall = 0;
    // Called once the state and the hint counter have been reset, so it starts from the resumed
    // board.
    board->Hint();
    if (GameData* data = GameData::Ins()) data->keepNum += 1;
}

void UILosePopup::ClosePopup() {
    // Relies on a Popup component on the same object; without one nothing closes.
    if (auto* popup = GetComponent<Popup>()) popup->Close();
}

// ---- tasks ------------------------------------------------------------------------------------------------

engine::Coroutine UILosePopup::OpenFinalLose() {
    co_await engine::WaitForSeconds(kFinalLoseDelay);
    // The opener is looked up after the wait and skipped if it no longer exists.
    if (PopupOpener* opener = finalLosePopup.Get()) opener->OpenPopup(false, true);
}

engine::Coroutine UILosePopup::bottomMove() {
    co_await engine::WaitForSeconds(kOfferDelay);
    // Tested after the wait, so the offer stays untouched where purchases are not supported.
    if (!GameServices::Client().Config().IsSupportIAP()) co_return;
    engine::GameObject* offer = bottomIap.Get();
    if (!offer) co_return;
    offer->SetActive(true);
    engine::Transform* t = offer->transform();
    // The offer's own height is kept as the target: it is put at height 0 with x and z unchanged,
    // then moved back up. OutBack overshoots the target a little before settling.
    engine::Vector3 place = t->position();
    t->SetPosition({place.x, 0, place.z});
    engine::Tweens::MoveY(t, place.y, kOfferRiseTime).SetEase(engine::Ease::OutBack);
}

// done_ is not registered because it is run-time state, and neither is OpenFinalLose, which
// ExitButtonClick starts directly.
void UILosePopup::Describe(engine::Reflect<UILosePopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("keepCost", &UILosePopup::keepCost)
        .Field("bottomIap", &UILosePopup::bottomIap)
        .Field("shopPopup", &UILosePopup::shopPopup)
        .Field("finalLosePopup", &UILosePopup::finalLosePopup)
        .Field("flyPrefab", &UILosePopup::flyPrefab)
        .Field("rainbow", &UILosePopup::rainbow)
        .Field("fiveMoves", &UILosePopup::fiveMoves)
        .Field("Product", &UILosePopup::Product);
    r.Method("KeepButtonClick", &UILosePopup::KeepButtonClick)
        .Method("WatchAd", &UILosePopup::WatchAd)
        .Method("BuyClick", &UILosePopup::BuyClick)
        .Method("ExitButtonClick", &UILosePopup::ExitButtonClick)
        .Method("OnShopGoodActive", &UILosePopup::OnShopGoodActive)
        .Method("bottomMove", &UILosePopup::bottomMove);
}
