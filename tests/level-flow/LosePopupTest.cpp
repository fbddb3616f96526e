// The out-of-moves popup: the price that rises by 50 with every keep, keeping for coins (five moves, from the
// second keep a rainbow breaker shown on the booster bar), too few coins, the video, the purchase, giving up
// into the final-lose popup, and the purchase offer that rises only where purchases are offered. Each offer
// acts once.

#include <gtest/gtest.h>

#include "EndingsFixture.h"
#include "level-flow/Booster.h"
#include "level-flow/FinalLosePopup.h"
#include "level-flow/UILosePopup.h"

namespace endings {
namespace {

using engine::GameObject;
using engine::Ref;

// Adds to the endings fixture a lost board, a booster bar with a rainbow button, and checks for
// how the popup hands the game back. A test calls Lose, sets amounts and services, and then calls
// OpenLose.
struct LosePopupTest : EndingsFixture {
    Booster* bar = nullptr;
    PopupOpener* opener = nullptr;

    /// A board whose moves ran out, as the cascade leaves it, and a booster bar with its rainbow button.
    void Lose() {
        BuildBoard();
        GameObject* barObject = GameObject::CreateWith<engine::RectTransform>("BoosterBar", canvas->transform());
        GameObject* button = GameObject::CreateWith<engine::RectTransform>("Rainbow", barObject->transform());
        // The amount sits inside a holder of its own, because the bar shows or hides the holder
        // and RainbowHolder finds it as the text's parent.
        GameObject* holder = GameObject::CreateWith<engine::RectTransform>("AmountHolder", button->transform());
        GameObject* amount = GameObject::CreateWith<engine::RectTransform>("Amount", holder->transform());
        GameObject* add = GameObject::CreateWith<engine::RectTransform>("Add", button->transform());
        bar = barObject->AddComponent<Booster>();
        bar->rainbowAmount = amount->AddComponent<engine::Text>();
        bar->addRainbow = add->AddComponent<engine::Image>();
        h.Step();  // the bar sets itself up for the level
        // The lost state goes in after the bar's first frame. Moves, state and display are set
        // together because a keep has to restore all three.
        board->moveLeft = 0;
        board->state = GAME_STATE::OPENING_POPUP;
        display->moves = 0;
    }
    // Opens the shipped popup and remembers its opener. Keep count, coins and purchase settings
    // that the popup shows must be in place before this call.
    UILosePopup* OpenLose() {
        GameObject* popup = Open("Prefabs/Popups/LosePopup", true, true, &opener);
        h.Step();  // its first frame
        return popup ? popup->GetComponent<UILosePopup>() : nullptr;
    }
    GameObject* RainbowHolder() const { return bar->rainbowAmount->transform()->parent()->gameObject(); }
    /// The board handed back to the player with `moves` moves.
    void ExpectResumed(int moves) {
        EXPECT_EQ(board->moveLeft, moves);
        EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_EQ(board->checkHintCall, 0);
        EXPECT_EQ(display->moves, moves);
    }
    // Runs 0.55 seconds, enough for a closing popup to be destroyed, and then asks the reference.
    // The clock moves on even when the popup stays.
    bool Gone(const Ref<GameObject>& popup) {
        h.RunFor(0.55);
        return !popup.IsValid();
    }
};

// ---- the price and the marks ----

struct PriceCase {
    // How often the player has already kept going, and the price in coins that should then be
    // shown.
    int keepNum, price;
    bool rainbowMark;
};
class LosePrice : public LosePopupTest, public ::testing::WithParamInterface<PriceCase> {};

// The price is 900 plus 50 for every keep so far: with 4 keeps, 900 + 200 = 1100. The rainbow mark
// appears from a count of 1, which is the second keep.
TEST_P(LosePrice, RisesByFiftyWithEveryKeepAndShowsTheRainbowFromTheSecond) {
    Lose();
    Data().keepNum = GetParam().keepNum;
    UILosePopup* lose = OpenLose();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->extraCost(), GetParam().keepNum * 50);
    EXPECT_EQ(lose->keepCost->text, std::to_string(GetParam().price));
    EXPECT_EQ(lose->rainbow->activeSelf(), GetParam().rainbowMark);
    EXPECT_TRUE(lose->fiveMoves->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, LosePrice,
                         ::testing::Values(PriceCase{0, 900, false}, PriceCase{1, 950, true},
                                           PriceCase{4, 1100, true}));

// ---- keeping for coins ----

TEST_F(LosePopupTest, TwoKeepsForCoinsCostThePriceThenFiftyMoreAndTheSecondAddsARainbow) {
    Lose();
    // Enough for both keeps with 7 left over, so a wrong price or a double charge shows in the
    // remainder.
    Data().SetAmount(RewardType::PlayCoin, 900 + 950 + 7);
    Data().SetAmount(RewardType::RainbowBreaker, 0);
    ASSERT_FALSE(RainbowHolder()->activeSelf());  // locked on this level: the bar hid the count

    UILosePopup* lose = OpenLose();
    // A reference that turns invalid when the object is destroyed; a plain pointer could not be
    // asked afterwards.
    Ref<GameObject> first = lose->gameObject();
    lose->KeepButtonClick();
    lose->KeepButtonClick();  // a second tap while it closes
    // One charge of 900 leaves 957; the second tap took nothing.
    EXPECT_EQ(Coins(), 950 + 7);
    EXPECT_EQ(Data().keepNum, 1);
    EXPECT_EQ(Data().GetItemAmount(RewardType::RainbowBreaker), 0);
    ExpectResumed(5);
    // One click and one payment sound, in that order, also show that the second tap was dropped
    // before it made a sound.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"ButtonClick", "CoinPay"}));
    EXPECT_TRUE(Gone(first));

    // Out of moves again: the second keep.
    board->moveLeft = 0;
    board->state = GAME_STATE::OPENING_POPUP;
    display->moves = 0;
    lose = OpenLose();
    EXPECT_EQ(lose->keepCost->text, "950");
    EXPECT_TRUE(lose->rainbow->activeSelf());
    Ref<GameObject> second = lose->gameObject();
    lose->KeepButtonClick();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Data().keepNum, 2);
    // The first keep added no rainbow breaker and the second adds exactly one.
    EXPECT_EQ(Data().GetItemAmount(RewardType::RainbowBreaker), 1);
    ExpectResumed(5);
    // The bar shows the new rainbow, with its holder, and no "+".
    EXPECT_TRUE(RainbowHolder()->activeSelf());
    EXPECT_EQ(bar->rainbowAmount->text, "1");
    EXPECT_FALSE(bar->addRainbow->gameObject()->activeSelf());
    EXPECT_TRUE(Gone(second));
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

struct ShortCase {
    const char* name;
    // Whether the shop popup is expected to open.
    bool supportIAP;
    bool shopOpens;
    const char* tip;
};
class LoseShortOfCoins : public LosePopupTest, public ::testing::WithParamInterface<ShortCase> {};

// One coin short of the price. With purchases on offer the shop opens without a toast; without
// them the toast explains. Either way coins, keep count and board stay as they were.
TEST_P(LoseShortOfCoins, OpensTheShopOrSaysSoAndChangesNothingElse) {
    const ShortCase& c = GetParam();
    Lose();
    client.config.supportIAP = c.supportIAP;
    Data().SetAmount(RewardType::PlayCoin, 899);
    UILosePopup* lose = OpenLose();
    // The shop is replaced by a plain popup, since the test asks whether something opens and not
    // what it contains.
    lose->shopPopup->popupPrefab = UResources::Load<engine::Template>("Prefabs/Popups/PlainPopup");
    lose->KeepButtonClick();
    EXPECT_EQ(lose->shopPopup->InsPopup() != nullptr, c.shopOpens);
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(Coins(), 899);
    EXPECT_EQ(Data().keepNum, 0);
    EXPECT_EQ(board->moveLeft, 0);
    EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
    // The marks are already hidden; the popup stays.
    EXPECT_FALSE(lose->fiveMoves->activeSelf());
    EXPECT_FALSE(lose->rainbow->activeSelf());
    // Longer than a closing popup needs to vanish, so a popup still active here was not closing.
    h.RunFor(0.6);
    EXPECT_TRUE(lose->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoseShortOfCoins,
                         ::testing::Values(ShortCase{"WithPurchases", true, true, ""},
                                           ShortCase{"WithoutPurchases", false, false, "Not enough coins!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the video ----

struct LoseVideoCase {
    const char* name;
    bool ready;
    const char* answer;  // null: no video shown
    bool kept;
    const char* tip;
};
class LoseVideo : public LosePopupTest, public ::testing::WithParamInterface<LoseVideoCase> {};

// Only an answer with a true Status resumes the game with five moves. No video, or one left early,
// leaves the board lost, the keep count at 0 and the popup open.
TEST_P(LoseVideo, AWatchedVideoGivesFiveMovesAndNothingElseDoes) {
    const LoseVideoCase& c = GetParam();
    Lose();
    client.ads.ready = c.ready;
    UILosePopup* lose = OpenLose();
    Ref<GameObject> popup = lose->gameObject();
    lose->WatchAd();
    if (c.answer) {
        EXPECT_EQ(music.paused, 1);
        client.ads.Finish(Answer(c.answer));
        EXPECT_EQ(music.resumed, 1);
    }
    EXPECT_EQ(Tip(), c.tip);
    // The event belongs to the reward, not to the tap, so it is missing when the video was left
    // early.
    EXPECT_EQ(EventsNamed("步数不足看广告").size(), c.kept ? 1u : 0u);
    if (c.kept) {
        ExpectResumed(5);
        // A keep by video counts like one for coins, so it raises the price of the next keep to
        // 950.
        EXPECT_EQ(Data().keepNum, 1);
        EXPECT_TRUE(lose->fiveMoves->activeSelf());  // this road leaves the marks
        EXPECT_TRUE(Gone(popup));
    } else {
        EXPECT_EQ(board->moveLeft, 0);
        EXPECT_EQ(Data().keepNum, 0);
        EXPECT_FALSE(Gone(popup));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoseVideo,
    ::testing::Values(
        LoseVideoCase{"NoVideo", false, nullptr, false, "No video right now. Please try again later."},
        LoseVideoCase{"Watched", true, R"({"Status": true})", true, ""},
        LoseVideoCase{"LeftEarly", true, R"({"Status": false})", false, "Watch the whole video to get the reward."}),
    [](const auto& info) { return std::string(info.param.name); });

// Giving up settles the popup's outcome first, so a full watch that arrives while it closes
// changes neither the moves nor the keep count.
TEST_F(LosePopupTest, AVideoEndingAfterGivingUpGivesNoMoves) {
    Lose();
    client.ads.ready = true;
    UILosePopup* lose = OpenLose();
    lose->WatchAd();
    lose->ExitButtonClick();
    client.ads.Finish(Answer(R"({"Status": true})"));
    EXPECT_EQ(board->moveLeft, 0);
    EXPECT_EQ(Data().keepNum, 0);
}

// ---- the purchase ----

struct BuyCase {
    const char* name;
    // Whether the shop knows the product; without it there is nothing to deliver and the purchase
    // fails at once.
    bool product;
    const char* goods;  // the delivered list; null: absent
    bool delivered;
};
class LoseBuy : public LosePopupTest, public ::testing::WithParamInterface<BuyCase> {};

// A purchase counts as delivered when the goods list is present and not empty. An unknown product,
// an absent list and an empty list all end in the same toast, with the popup still open.
TEST_P(LoseBuy, ADeliveredPurchaseCreditsTheBoostersAndGivesOneMove) {
    const BuyCase& c = GetParam();
    Lose();
    if (c.product) client.iap.product = std::make_shared<FakeProduct>();
    UILosePopup* lose = OpenLose();
    Ref<GameObject> popup = lose->gameObject();
    lose->BuyClick();
    EXPECT_EQ(client.iap.asked, std::vector<std::string>{"product_play_1"});
    if (c.product) {
        ASSERT_EQ(client.iap.product->online, std::vector<bool>{false});
        client.iap.product->Deliver(c.goods ? JArray::Parse(c.goods) : JArray(nullptr));
    }
    if (c.delivered) {
        // The boosters credited are the popup's own set, five each of items 4 and 3, not the
        // delivered list, which holds one item 8.
        EXPECT_EQ(items.shown, std::vector<std::string>{R"([{"itemId":4,"amount":5},{"itemId":3,"amount":5}])"});
        // A purchase hands the board back with one move, where coins and the video give five.
        ExpectResumed(1);
        EXPECT_EQ(Data().keepNum, 1);
        EXPECT_EQ(Tip(), "");
        // The move is for playing: the popup does not stay over the board.
        EXPECT_TRUE(Gone(popup));
    } else {
        EXPECT_TRUE(items.shown.empty());
        EXPECT_EQ(board->moveLeft, 0);
        EXPECT_EQ(Data().keepNum, 0);
        EXPECT_EQ(Tip(), "The purchase didn't go through. Please try again.");
        EXPECT_FALSE(Gone(popup));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoseBuy,
    ::testing::Values(BuyCase{"NoProduct", false, nullptr, false}, BuyCase{"Refused", true, nullptr, false},
                      BuyCase{"NothingDelivered", true, "[]", false},
                      BuyCase{"Delivered", true, R"([{"itemId": 8, "amount": 1}])", true}),
    [](const auto& info) { return std::string(info.param.name); });

// What was paid for is credited even though the popup has gone; the move and the keep count are
// left out because the game was already given up.
TEST_F(LosePopupTest, APurchaseDeliveredAfterGivingUpIsStillCreditedButPlaysNoMove) {
    Lose();
    client.iap.product = std::make_shared<FakeProduct>();
    UILosePopup* lose = OpenLose();
    lose->BuyClick();
    lose->ExitButtonClick();
    h.RunFor(0.6);
    client.iap.product->Deliver(JArray::Parse(R"([{"itemId": 8, "amount": 1}])"));
    EXPECT_EQ(items.shown.size(), 1u);
    EXPECT_EQ(board->moveLeft, 0);
    EXPECT_EQ(Data().keepNum, 0);
}

// ---- giving up ----

TEST_F(LosePopupTest, GivingUpClosesItAndOpensTheFinalLosePopupHalfASecondLater) {
    Lose();
    UILosePopup* lose = OpenLose();
    Ref<GameObject> popup = lose->gameObject();
    // Counts the final-lose popups directly under the canvas, looking it up afresh on every call,
    // so a second one would be noticed.
    auto finalLoses = [] {
        int n = 0;
        for (engine::Transform* t : engine::GameObject::Find("Canvas")->transform()->children())
            if (t->gameObject()->GetComponent<FinalLosePopup>()) ++n;
        return n;
    };
    // The first tap decides. The repeated tap must not open a second final popup, and the late
    // keep must not revive the board.
    lose->ExitButtonClick();
    lose->ExitButtonClick();  // a second tap while it closes
    lose->KeepButtonClick();  // and a late keep
    // At 0.45 seconds the final popup is still to come; at 0.55 it is there and the first popup is
    // gone.
    h.RunFor(0.45);
    EXPECT_EQ(finalLoses(), 0);
    h.RunFor(0.1);
    EXPECT_EQ(finalLoses(), 1);
    EXPECT_FALSE(popup.IsValid());
    // Another second would reveal a second popup that the repeated tap had put off.
    h.RunFor(1.0);
    EXPECT_EQ(finalLoses(), 1);
    EXPECT_EQ(board->moveLeft, 0);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

// ---- the purchase offer ----

struct OfferCase {
    bool supportIAP, shown;
};
class LoseOffer : public LosePopupTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(LoseOffer, RisesIntoPlaceOnItsOwnOnlyWherePurchasesAreOffered) {
    Lose();
    client.config.supportIAP = GetParam().supportIAP;
    UILosePopup* lose = OpenLose();
    ASSERT_FALSE(lose->bottomIap->activeSelf());
    h.RunFor(0.3);  // the popup's opening scale is over
    // The resting height is read while the panel is still hidden and has not been moved. Read
    // during the opening scale, the position would be distorted.
    float place = lose->bottomIap->transform()->position().y;
    // The template's cue started bottomMove as the popup showed.
    h.RunFor(0.15);
    EXPECT_FALSE(lose->bottomIap->activeSelf());
    h.RunFor(0.15);
    EXPECT_EQ(lose->bottomIap->activeSelf(), GetParam().shown);
    if (!GetParam().shown) return;
    // Shortly after it appears the panel is still more than one unit below its place, which shows
    // that it travels and does not just pop up there.
    EXPECT_LT(lose->bottomIap->transform()->position().y, place - 1);  // on its way up from 0
    h.RunFor(0.85);
    EXPECT_NEAR(lose->bottomIap->transform()->position().y, place, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoseOffer, ::testing::Values(OfferCase{false, false}, OfferCase{true, true}));

}  // namespace
}  // namespace endings
