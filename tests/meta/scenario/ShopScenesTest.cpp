// The shop, the starter pack and the VIP button through the shipped scenes, headless, on the virtual clock
// and the desktop host: the cells filled from the build's product table in shop order, purchases through the
// sandbox dialog (Buy or Cancel) and the host's scripted answers, the ad removal and its restore, the pack's
// five videos across a restart on the same data directory, and the VIP flag from the host's subscription
// check. Screenshots of each popup are kept in the build tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Client.h"
#include "client/bridge/DesktopPanels.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Button.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/resources/ResManager.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Defines.h"
#include "game-data/progress/GameData.h"
#include "meta/daily/DailyRewards.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/settings/AnimatedButton.h"
#include "meta/shop/StarterpackBtn.h"
#include "meta/shop/VIPManager.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/OffscreenShot.h"
#include "ui/widgets/UIGreyOut.h"

namespace maptest {
namespace {

using engine::GameObject;
using Tessel::Data::Json::JObject;
using Tessel::Localization::LocalizedUtil;
using Tessel::Security::PlayerPrefsAES;

// Every shop path below is built on this prefix. The purchase dialog hangs under DesktopHost, not
// under Canvas, so it is looked up apart from the game's own popups.
constexpr const char* kShop = "Canvas/ShopPopup";
constexpr const char* kDialog = "DesktopHost/Purchase";

// The helpers share the fixture's host and its virtual clock, so timed effects such as popups,
// adverts and fading toasts move on only while h runs. Settings that are read at start, such as
// SupportIAP and the subscription, have to be given with Host before ToTheMap or Restart. The
// purchase answer may also be changed while the game runs.
struct ShopScenes : MapFixture {
    /// The desktop host's answers: purchases "ask" (the sandbox dialog), "buy" or "refuse"; purchases offered
    /// or not; the store's subscription active or not.
    void Host(const std::string& purchase, bool supportIAP = true, bool subscription = false) {
        // Starts from a copy of the current settings, so fields not named here keep their values.
        // The two defaulted arguments are written on each call as well: Host("buy") also switches
        // purchases on and the subscription off, whatever an earlier call had set.
        GameClient::DesktopHost::Settings s = host->settings();
        s.purchase = purchase;
        s.subscription = subscription;
        // Replaces the whole config object, so SupportIAP is its only key afterwards.
        s.config = JObject{{"SupportIAP", supportIAP}};
        host->SetSettings(s);
    }
    /// Boots and opens the map (the splash's client host reads the host's settings).
    void ToTheMap() {
        Boot();
        // A fatal gtest assertion returns only from the function it stands in. Without this check
        // a failed Boot would go on to open the map and bury the first error under later ones.
        if (HasFatalFailure()) return;
        h.RunFor(0.5);
        OpenMap();
        h.RunFor(0.5);
    }
    /// Closes the game and starts it again on the same data directory, then opens the map.
    void Restart() {
        // Passes through the splash again, so settings given to the host since the last start take
        // effect here. Objects found before the call belong to the old run and have to be looked
        // up again afterwards.
        GameClient::Client::Ins()->RestartGame();
        h.Step(3);  // the old run is gone, the splash has booted
        OpenMap();
        h.RunFor(0.5);
    }
    // Returns null when the popup is not there after 0.6 seconds. Callers assert on the result,
    // since each later path lies under it.
    GameObject* OpenShop() {
        Press("Canvas/RightBar/shopBtn");
        h.RunFor(0.6);
        return Find(kShop);
    }
    // Cells 0 to 4 lie on the first page and higher numbers on the second, so Cell(6,
    // "BuyBtn/Price") reads Canvas/ShopPopup/More/Cell6/BuyBtn/Price.
    std::string Cell(int k, const char* part) const {
        const std::string base =
            std::string(kShop) + (k < 5 ? "/Cells/Cell" : "/More/Cell") + std::to_string(k);
        return TextAt(base + "/" + part);
    }
    static int Coins() { return GameData::Ins()->GetPlayerCoin(); }
    static int Owned(RewardType type) { return GameData::Ins()->GetItemAmount(type); }
    /// Runs until the reward popup has credited its list.
    void RewardShown() {
        // The popup can be visible before the balances have changed, hence the further 0.3
        // seconds. A failure here ends only this helper, and the test's own comparisons still run.
        ASSERT_TRUE(h.RunUntil([&] { return Shown("Canvas/GetItemPopup"); }, 2)) << h.log().Dump();
        h.RunFor(0.3);
    }
    /// The shop's purchase events sent to the host for the product `id`.
    size_t EventsWith(const std::string& id) const {
        size_t n = 0;
        for (const auto& call : host->record) {
            // Calls of another name or with fewer than two arguments are passed over. std::get_if
            // gives null for a value of another type, so such a record is left uncounted and does
            // not throw.
            if (call.name != "reportEvent" || call.args.size() < 2) continue;
            const auto* event = std::get_if<std::string>(&call.args[0]);
            const auto* params = std::get_if<GameClient::HostMap>(&call.args[1]);
            if (!event || *event != "商店商品购买" || !params) continue;
            for (const auto& [key, value] : *params)
                if (const auto* text = std::get_if<std::string>(&value);
                    key == "产品ID" && text && *text == id)
                    ++n;
        }
        return n;
    }
    size_t HostCalls(const std::string& name) const {
        // Counts exact names over the host's whole call list. Tests use it to show that a request
        // did or did not reach the store.
        return static_cast<size_t>(std::count(host->calls.begin(), host->calls.end(), name));
    }
};

TEST_F(ShopScenes, TheShopShowsTheTableInShopOrderWithItsPricesAndCoins) {
    Host("ask");
    ToTheMap();
    ASSERT_NE(OpenShop(), nullptr) << h.log().Dump();
    struct Row {
        int cell;
        const char* price;
        const char* amount;  // empty: the cell shows its own label
    } rows[] = {{0, "$ 0.99", "*500"},  {1, "$ 1.99", "*1200"},   {2, "$ 4.99", "*2600"},
                {3, "$ 9.99", "*5500"}, {4, "$ 19.99", "*12000"}, {5, "$ 2.99", ""},
                {6, "$ 6.99", ""},      {7, "$ 2.99", ""}};
    // The range is half open: check(0, 5) covers cells 0 to 4 and check(5, 8) covers cells 5 to 7.
    // The trace names the cell in a failure, as all rows share the same expectations.
    auto check = [&](int from, int to) {
        for (const Row& r : rows) {
            if (r.cell < from || r.cell >= to) continue;
            SCOPED_TRACE(r.cell);
            EXPECT_EQ(Cell(r.cell, "BuyBtn/Price"), r.price);
            // Looks at the first character, which is the terminator for an empty string. Cells 5
            // to 7 therefore have only their price compared.
            if (*r.amount) {
                EXPECT_EQ(Cell(r.cell, "Amount"), r.amount);
            }
        }
    };
    check(0, 5);
    EXPECT_FALSE(Shown(std::string(kShop) + "/More/Cell5")) << "the rest waits behind More offers";
    testsupport::ShootAndCheck("popup_ShopPopup");
    Press(std::string(kShop) + "/Cells/go");
    check(5, 8);
    EXPECT_TRUE(Shown(std::string(kShop) + "/More/ResumeButton"));
    EXPECT_FALSE(Shown(std::string(kShop) + "/Cells/go"));
    testsupport::ShootAndCheck("popup_ShopPopup_more");
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(ShopScenes, ChineseShowsYuanPrices) {
    for (const char* lang : {"zh", "zht"}) {
        SCOPED_TRACE(lang);
        // The language is stored before the game boots, so the start that follows already finds
        // it. The second pass boots once more with the other language.
        PlayerPrefsAES::SetString("lang", lang);
        Host("ask");
        ToTheMap();
        ASSERT_NE(OpenShop(), nullptr);
        // The first piece is the UTF-8 form of the fullwidth yen sign. The literal is split
        // because a hex escape takes in all hex digits after it: joined, "\xA5" and "6" would be
        // read as the single escape \xA56.
        EXPECT_EQ(Cell(0, "BuyBtn/Price"),
                  "\xEF\xBF\xA5"
                  "6");
        EXPECT_EQ(Cell(4, "BuyBtn/Price"),
                  "\xEF\xBF\xA5"
                  "128");
        EXPECT_EQ(Cell(0, "Amount"), "*500");
        if (std::string(lang) == "zh") {
            Press(std::string(kShop) + "/Cells/go");
            testsupport::ShootAndCheck("popup_ShopPopup_zh");
        }
    }
}

TEST_F(ShopScenes, ACoinPackIsPaidOnlyWhenTheDialogSaysBuy) {
    Host("ask");
    ToTheMap();
    ASSERT_NE(OpenShop(), nullptr);
    // Balances are compared with this starting value, so the test does not depend on what a new
    // player owns.
    const int before = Coins();
    Press(std::string(kShop) + "/Cells/Cell1/BuyBtn");
    ASSERT_TRUE(h.RunUntil([&] { return Shown(kDialog); }, 1)) << "the sandbox asks";
    testsupport::ShootAndCheck("shop_purchase_dialog");
    Press(std::string(kDialog) + "/Cancel");
    // Kept short so that the toast is still on screen when it is read.
    h.RunFor(0.1);
    EXPECT_EQ(Toast(), LocalizedUtil::t("Purchase_Fail"));
    EXPECT_FALSE(Shown("Canvas/GetItemPopup"));
    EXPECT_EQ(Coins(), before);

    h.RunFor(2.5);  // the toast has faded
    Press(std::string(kShop) + "/Cells/Cell1/BuyBtn");
    ASSERT_TRUE(h.RunUntil([&] { return Shown(kDialog); }, 1));
    Press(std::string(kDialog) + "/Buy");
    RewardShown();
    EXPECT_EQ(Coins(), before + 1200) << "the pack's coins, in one reward cell";
    // The cancelled press counts too: one cancel and one purchase make 2. The event therefore
    // tells of a press on the product, not of a payment.
    EXPECT_EQ(EventsWith("buy_gold_002"), 2u) << "each press reports the product";
}

TEST_F(ShopScenes, ScriptedAnswersPayTheBundleOrFailWithTheTip) {
    struct Row {
        const char* purchase;
        bool paid;
    } rows[] = {{"refuse", false}, {"buy", true}};
    Host("refuse");
    ToTheMap();
    ASSERT_NE(OpenShop(), nullptr);
    Press(std::string(kShop) + "/Cells/go");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.purchase);
        // The answer changes while the shop stays open, and the next purchase already gets the new
        // one. No dialog is involved, since only "ask" brings it up.
        Host(r.purchase);
        // Read again for each row, so the paid row is measured from the balances the refused row
        // left.
        const int coins = Coins(), single = Owned(RewardType::SingleBreaker),
                  row = Owned(RewardType::RowBreaker), rainbow = Owned(RewardType::RainbowBreaker);
        Press(std::string(kShop) + "/More/Cell6/BuyBtn");  // the bundle of multiple 2
        h.RunFor(0.5);
        if (!r.paid) {
            EXPECT_EQ(Toast(), LocalizedUtil::t("Purchase_Fail"));
            EXPECT_EQ(Coins(), coins);
            // Lets the failure toast fade before the next row presses the same button.
            h.RunFor(2.5);
            continue;
        }
        RewardShown();
        EXPECT_EQ(Coins(), coins + 200);
        EXPECT_EQ(Owned(RewardType::SingleBreaker), single + 4);
        EXPECT_EQ(Owned(RewardType::RowBreaker), row + 4);
        EXPECT_EQ(Owned(RewardType::RainbowBreaker), rainbow + 4);
    }
}

TEST_F(ShopScenes, TheAdRemovalStaysOwnedGreyedAndRestoresOnlyWhatIsNotOwned) {
    Host("buy");
    ToTheMap();
    ASSERT_NE(OpenShop(), nullptr);
    Press(std::string(kShop) + "/Cells/go");
    // This pointer serves only until the first Restart. The later checks find the button again in
    // the new run's popup.
    GameObject* remove = Find(std::string(kShop) + "/More/Cell7/BuyBtn");
    ASSERT_NE(remove, nullptr);
    remove->GetComponent<AnimatedButton>()->InvokeOnClickAction();
    h.RunFor(0.2);
    // The removal is held in two places, the client's running state and the stored preference.
    // Both are checked because the later part of the test clears only the stored one and lets a
    // restart rebuild the other.
    EXPECT_TRUE(GameClient::Client::Ins()->IAP().isADRemoved);
    EXPECT_TRUE(PlayerPrefsAES::GetBool(Configure::IS_REMOVE_AD, false));
    EXPECT_FALSE(remove->GetComponent<AnimatedButton>()->interactable);
    EXPECT_TRUE(TesselUI::UIGreyOut::IsGrey(
        Find(std::string(kShop) + "/More/Cell7/BuyBtn/Back")->GetComponent<engine::Image>()));

    // Owned already: nothing to restore, and the store is not asked.
    Press(std::string(kShop) + "/More/ResumeButton");
    EXPECT_EQ(Toast(), LocalizedUtil::t("RESTORE_NONE"));
    EXPECT_EQ(HostCalls("restore"), 0u);
    EXPECT_TRUE(PlayerPrefsAES::GetBool(GameClient::Defines::HasResumed, false));

    // A new installation on the same sandbox record: the restore gives the ad removal back, once.
    PlayerPrefsAES::SetBool(Configure::IS_REMOVE_AD, false);
    // The press above set this flag although nothing was restored, so it is cleared together with
    // the ad removal to look like a first start. The host's purchase record is left alone, which
    // is what the restore then finds.
    PlayerPrefsAES::SetBool(GameClient::Defines::HasResumed, false);
    Restart();
    EXPECT_FALSE(GameClient::Client::Ins()->IAP().isADRemoved);
    ASSERT_NE(OpenShop(), nullptr);
    Press(std::string(kShop) + "/Cells/go");
    Press(std::string(kShop) + "/More/ResumeButton");
    h.RunFor(0.2);
    // The count runs across the restart: the first press added none and this one adds one.
    EXPECT_EQ(HostCalls("restore"), 1u);
    EXPECT_EQ(Toast(), LocalizedUtil::t("RESUME_PURCHASES"));
    EXPECT_TRUE(PlayerPrefsAES::GetBool(Configure::IS_REMOVE_AD, false));
    EXPECT_FALSE(Shown(std::string(kShop) + "/More/ResumeButton"))
        << "restored once, the button goes for good";
    EXPECT_FALSE(
        Find(std::string(kShop) + "/More/Cell7/BuyBtn")->GetComponent<AnimatedButton>()->interactable);

    // Every later opening greys the ad removal and keeps the restore button away.
    Restart();
    ASSERT_NE(OpenShop(), nullptr);
    Press(std::string(kShop) + "/Cells/go");
    EXPECT_FALSE(Shown(std::string(kShop) + "/More/ResumeButton"));
    EXPECT_FALSE(
        Find(std::string(kShop) + "/More/Cell7/BuyBtn")->GetComponent<AnimatedButton>()->interactable);
}

TEST_F(ShopScenes, WithoutPurchasesTheShopAndVipButtonsHideAndThePackIsEarnedByVideos) {
    // Both choices are made before the map opens. With purchases off the gift button leads to
    // StarterpackPopup, with purchases on to StarterpackPopupIap.
    Host("ask", false);
    Videos("watch");
    ToTheMap();
    EXPECT_FALSE(Shown("Canvas/RightBar/shopBtn"));
    EXPECT_FALSE(Shown("Canvas/RightBar/VipButton"));
    ASSERT_TRUE(Shown("Canvas/RightBar/giftBtn")) << "the pack is offered until it is obtained";

    // Four videos, each counted and stored at its end.
    Press("Canvas/RightBar/giftBtn");
    h.RunFor(0.6);
    ASSERT_TRUE(Shown("Canvas/StarterpackPopup")) << "the video variant";
    // The text carries the videos still to watch, five less those counted. After the first video
    // it is 4, after the fourth it is 1.
    EXPECT_EQ(TextAt("Canvas/StarterpackPopup/Times"), LocalizedUtil::t("StartPack_Times_Tip", {5}));
    testsupport::ShootAndCheck("popup_StarterpackPopup");
    for (int k = 1; k <= 4; ++k) {
        Press("Canvas/StarterpackPopup/goBtn");
        // Waits for the advert to appear before waiting for it to go. Waiting only for its absence
        // would succeed at once, before the video had started.
        ASSERT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Advert") != nullptr; }, 1));
        ASSERT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Advert") == nullptr; }, 7));
        h.RunFor(0.2);
        EXPECT_EQ(GameData::Ins()->StartPackNum(), k);
        EXPECT_EQ(TextAt("Canvas/StarterpackPopup/Times"), LocalizedUtil::t("StartPack_Times_Tip", {5 - k}));
    }

    // After a restart the counter shows one more, and the fifth video pays the configured pack.
    Restart();
    ASSERT_TRUE(Shown("Canvas/RightBar/giftBtn"));
    Press("Canvas/RightBar/giftBtn");
    h.RunFor(0.6);
    EXPECT_EQ(TextAt("Canvas/StarterpackPopup/Times"), LocalizedUtil::t("StartPack_Times_Tip", {1}));
    const int coins = Coins(), rainbow = Owned(RewardType::RainbowBreaker);
    Press("Canvas/StarterpackPopup/goBtn");
    // Absence alone would be true before the advert starts, so the count is part of the condition.
    // It is still 4 at that moment and becomes 5 only once the last video has been credited.
    ASSERT_TRUE(h.RunUntil(
        [&] { return Find("DesktopHost/Advert") == nullptr && GameData::Ins()->StartPackNum() == 5; }, 8));
    RewardShown();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Owned(RewardType::RainbowBreaker), rainbow + 2) << "the configured pack";
    EXPECT_TRUE(PlayerPrefsAES::GetBool(GameClient::Defines::hadAlreadyPayStarterpack, false));
    EXPECT_FALSE(Shown("Canvas/RightBar/giftBtn"));

    // Obtained for good, also once purchases are switched on.
    Host("ask", true);
    Restart();
    EXPECT_FALSE(Shown("Canvas/RightBar/giftBtn"));
    EXPECT_TRUE(Shown("Canvas/RightBar/shopBtn"));
}

TEST_F(ShopScenes, ThePurchasedPackPaysTheFixedPackAfterBuyAndNothingAfterCancel) {
    Host("ask");
    ToTheMap();
    Press("Canvas/RightBar/giftBtn");
    h.RunFor(0.6);
    ASSERT_TRUE(Shown("Canvas/StarterpackPopupIap")) << "the purchase variant";
    testsupport::ShootAndCheck("popup_StarterpackPopupIap");
    Press("Canvas/StarterpackPopupIap/StartPackBtn");
    ASSERT_TRUE(h.RunUntil([&] { return Shown(kDialog); }, 1));
    Press(std::string(kDialog) + "/Cancel");
    h.RunFor(0.1);
    EXPECT_EQ(Toast(), LocalizedUtil::t("Purchase_Fail"));
    // A cancelled purchase leaves the pack unobtained and its popup open, so the same button can
    // be pressed again below.
    EXPECT_FALSE(PlayerPrefsAES::GetBool(GameClient::Defines::hadAlreadyPayStarterpack, false));

    const int coins = Coins();
    std::vector<int> before;
    // Relies on the breakers holding the values 0 to 3 in RewardType. Another entry placed among
    // them would change what this loop and the one below compare.
    for (int t = 0; t < 4; ++t) before.push_back(Owned(static_cast<RewardType>(t)));
    Press("Canvas/StarterpackPopupIap/StartPackBtn");
    ASSERT_TRUE(h.RunUntil([&] { return Shown(kDialog); }, 1));
    Press(std::string(kDialog) + "/Buy");
    RewardShown();
    EXPECT_EQ(Coins(), coins + 100);
    for (int t = 0; t < 4; ++t)  // the four breakers, 2 each
        EXPECT_EQ(Owned(static_cast<RewardType>(t)), before[static_cast<size_t>(t)] + 2) << t;
    EXPECT_TRUE(PlayerPrefsAES::GetBool(GameClient::Defines::hadAlreadyPayStarterpack, false));
    EXPECT_FALSE(Shown("Canvas/RightBar/giftBtn"));
    // The popup outlasts the reward for a moment, so its closing is checked only after another
    // second.
    h.RunFor(1);
    EXPECT_FALSE(Shown("Canvas/StarterpackPopupIap")) << "the popup closes";
}

TEST_F(ShopScenes, ABuildWithoutProductsShowsNoCellAndEveryPurchaseFailsWithItsTip) {
    // The host would accept any order, so a failed purchase in this test comes from the empty
    // product list and not from the store's answer.
    Host("buy");
    Videos("none");
    ToTheMap();
    // A build whose product list is empty, as the client's first form has it.
    auto empty = std::make_shared<engine::TextAsset>();
    // The cached table has to be replaced before the products are read again. The assertion below
    // makes sure that the list really came out empty, since the rest of the test would otherwise
    // exercise a normal shop.
    ResManager::Ins()->CachedObjects["OfflineIAP"] = empty;
    GameClient::Client::Ins()->IAP().UpdateProducts(nullptr);
    ASSERT_EQ(GameClient::Client::Ins()->IAP().productListLength(), 0);

    ASSERT_NE(OpenShop(), nullptr);
    Press(std::string(kShop) + "/Cells/go");
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE(Shown(std::string(kShop) + (k < 5 ? "/Cells/Cell" : "/More/Cell") + std::to_string(k)))
            << k;
    Press(std::string(kShop) + "/More/ResumeButton");
    EXPECT_EQ(Toast(), LocalizedUtil::t("RESTORE_ABNORMAL")) << "no ad removal to restore";
    testsupport::ShootAndCheck("popup_ShopPopup_empty");
    Press(std::string(kShop) + "/Close");
    h.RunFor(0.6);
    // After the shop closes, the watch-advert popup has to be closed as well before the gift
    // button is pressed. The wait also lets the restore toast fade, so the one read later belongs
    // to the purchase.
    Press("Canvas/WatchAdPopup/Close");
    h.RunFor(2.5);

    // The pack's purchase has no product: the tip, nothing obtained, no host call.
    Press("Canvas/RightBar/giftBtn");
    h.RunFor(0.6);
    ASSERT_TRUE(Shown("Canvas/StarterpackPopupIap"));
    Press("Canvas/StarterpackPopupIap/StartPackBtn");
    h.RunFor(0.2);
    EXPECT_EQ(Toast(), LocalizedUtil::t("Purchase_Fail"));
    EXPECT_EQ(HostCalls("order"), 0u);
    EXPECT_FALSE(PlayerPrefsAES::GetBool(GameClient::Defines::hadAlreadyPayStarterpack, false));
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(ShopScenes, APackVideoThatIsNotThereOrNotWatchedCountsNothing) {
    struct Row {
        const char* video;
        const char* tip;
    } rows[] = {{"none", "WatchAd_NoVideo"}, {"skip", "Watch_Ad_Not_Complete"}};
    Host("ask", false);
    ToTheMap();
    Press("Canvas/RightBar/giftBtn");
    h.RunFor(0.6);
    ASSERT_TRUE(Shown("Canvas/StarterpackPopup"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.video);
        Videos(r.video);
        Press("Canvas/StarterpackPopup/goBtn");
        // Takes whichever toast comes first, so the previous row's has to be gone by now. The wait
        // at the end of the loop sees to that, otherwise "skip" would read the tip left by "none".
        ASSERT_TRUE(h.RunUntil([&] { return !Toast().empty(); }, 2));
        EXPECT_EQ(Toast(), LocalizedUtil::t(r.tip));
        EXPECT_EQ(GameData::Ins()->StartPackNum(), 0);
        h.RunFor(2.5);
    }
}

TEST_F(ShopScenes, TheVipFlagFollowsTheStoresSubscriptionAndHidesTheButton) {
    struct Row {
        bool subscription;
        bool vip;
    } rows[] = {{false, false}, {true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.subscription);
        Host("ask", true, r.subscription);
        // The first pass has no client yet and boots. Later passes restart, which makes the client
        // read the changed subscription.
        if (GameClient::Client::Ins())
            Restart();
        else
            ToTheMap();
        EXPECT_EQ(VIPManager::Ins()->isVip(), r.vip);
        EXPECT_EQ(Shown("Canvas/RightBar/VipButton"), !r.vip);
    }
    // One check for each of the two starts is the least expected. More are allowed, so the test
    // does not fix how often the client asks.
    EXPECT_GE(HostCalls("checkSubscription"), 2u);
}

TEST_F(ShopScenes, AnActiveSubscriptionDoublesTheSignInReward) {
    struct Row {
        bool subscription;
        int amount, paid;
    } rows[] = {{true, 50, 100}, {true, 200, 400}, {false, 50, 50}};
    // The last row goes back to no subscription after two with one, so the doubling has to end
    // with it: 50 pays 100 as a subscriber and 50 without.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.amount) + (r.subscription ? " VIP" : ""));
        Host("ask", true, r.subscription);
        if (GameClient::Client::Ins())
            Restart();
        else
            ToTheMap();
        ASSERT_EQ(VIPManager::Ins()->isVip(), r.subscription);
        // Fetched in each pass, because the object of the run before a restart is no longer the
        // current one.
        DailyRewards* signIn = DailyRewards::instance();
        ASSERT_NE(signIn, nullptr);
        // The key is the text of the index given to getReward below. The entry is put in by hand
        // so that the amount is known and does not depend on the configured rewards.
        signIn->makeList.Add("0", JObject{{"itemId", 8}, {"amount", r.amount}});
        const Tessel::Data::Json::JArray list = signIn->getReward(0);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0]["amount"].OptInt(0), r.paid);
    }
}

TEST_F(ShopScenes, TheVipPopupShowsThePriceAndTellsASubscriberSo) {
    Host("ask");
    ToTheMap();
    Press("Canvas/RightBar/VipButton");
    h.RunFor(0.6);
    ASSERT_TRUE(Shown("Canvas/VIPPopup"));
    const std::string label = TextAt("Canvas/VIPPopup/TrialBtn/Text");
    EXPECT_NE(label.find("$2.99"), std::string::npos) << label;
    // A leftover placeholder would mean that the price was never put into the translated text. The
    // VIP texts write the price without the space that the shop's cells have.
    EXPECT_EQ(label.find("{0}"), std::string::npos) << label;
    EXPECT_NE(TextAt("Canvas/VIPPopup/LongText").find("$2.99"), std::string::npos);
    testsupport::ShootAndCheck("popup_VIPPopup");
    Press("Canvas/VIPPopup/TrialBtn");
    EXPECT_EQ(Toast(), "") << "not a subscriber: the trial button buys nothing";
    // Makes the player a subscriber without asking the store. The button on the map hides at once
    // while the open popup stays, so the same trial button can be pressed again and now answers
    // with the tip.
    VIPManager::Ins()->SubscriptionInTheTime();
    EXPECT_FALSE(Shown("Canvas/RightBar/VipButton"));
    Press("Canvas/VIPPopup/TrialBtn");
    EXPECT_EQ(Toast(), LocalizedUtil::t("Vip_Already"));
}

}  // namespace
}  // namespace maptest
