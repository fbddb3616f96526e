// The booster purchase popup on its own (no board): what each kind offers, a purchase with and without
// enough coins, the shop or the tip, and the one-second block of repeated clicks.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "engine/ui/Button.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/resources/UResources.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/LString.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/UIBoosterPopup.h"

namespace screens {
namespace {

using engine::GameObject;
using Tessel::Localization::LocalizedUtil;

/// An opener that only counts its openings (the shop).
class CountingOpener : public IPopupOpener {
public:
    // Counts the calls to OpenPopup whatever their arguments are. One shop serves a whole test, so
    // a test with several cases has to set this back to 0 itself.
    int opened = 0;
    void OpenPopup(bool, bool) override { ++opened; }
    // Nothing is ever instantiated here, so there is no popup to hand out.
    GameObject* InsPopup() const override { return nullptr; }
};

class ConfigWithPurchases : public IClientConfig {
public:
    bool IsSupportIAP() const override { return true; }
};
// Registering this host is how a test moves from the tip to the shop when coins run short, because
// its config reports that purchases are supported.
class HostWithPurchases : public IClientHost {
public:
    ConfigWithPurchases config;
    IClientConfig& Config() override { return config; }
};

// Holds the opener, the counting shop and the host. The host is not registered by the constructor,
// so a test runs without purchase support unless it registers the host itself.
struct UIBoosterPopupTest : ScreensFixture {
    PopupOpener* opener = nullptr;
    CountingOpener* shop = nullptr;

    // The order matters: texts and persistent objects come first and get a frame, because Data()
    // and Tuning() dereference those objects and the popup needs them when it opens.
    UIBoosterPopupTest() {
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
        LString::Load_ClientScriptText();
        GameDataBoot::EnsurePersistentObjects();
        h.Step();
        opener = GameObject::Create("BoosterPopupOpener")->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>(UIBoosterPopup::kTemplatePath);
        shop = GameObject::Create("Shop")->AddComponent<CountingOpener>();
    }
    // The registry was given the address of a member, so the entry has to go before the member
    // does. A destructor body runs before the members are destroyed, which gives that order.
    ~UIBoosterPopupTest() override { GameServices::Unregister<IClientHost>(&host); }

    // Dereferenced without a null check, so this and Tuning() are usable only after the
    // constructor has made the persistent objects.
    static GameData& Data() { return *GameData::Ins(); }
    static Configure& Tuning() { return *Configure::instance(); }

    /// Opens the popup for `kind`, as the bar and the pre-level popup do, and lets it start.
    UIBoosterPopup* Open(BOOSTER_TYPE kind) {
        // The kind travels through the shared game data, not through an argument of OpenPopup, so
        // it must be set before the popup opens.
        Data().NowBoosterType = kind;
        opener->OpenPopup(true, true);
        GameObject* shown = opener->InsPopup();
        EXPECT_NE(shown, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so a failure is
        // recorded here and null is returned. Callers therefore assert on the result before using
        // it.
        UIBoosterPopup* popup = shown ? shown->GetComponent<UIBoosterPopup>() : nullptr;
        EXPECT_NE(popup, nullptr);
        // Replaced before the step, so the popup already has the counting shop when that frame
        // runs.
        if (popup) popup->shopPopup = shop;
        h.Step();
        return popup;
    }
    // A tip object that is hidden but still holds an old text counts as no tip and gives the empty
    // string.
    static std::string Tip() {
        return CommonTip::Ins() && CommonTip::Ins()->gameObject()->activeSelf()
                   ? CommonTip::Ins()->Content->text
                   : std::string();
    }

    HostWithPurchases host;
};

struct KindRow {
    BOOSTER_TYPE kind;
    RewardType item;
    // Pointers to members let a constant table name the price fields, while the values are read
    // and written on the live Configure through Tuning().*row.cost1.
    int Configure::*cost1;
    int Configure::*cost2;
};
const KindRow kRows[] = {
    {BOOSTER_TYPE::SINGLE_BREAKER, RewardType::SingleBreaker, &Configure::singleBreakerCost1,
     &Configure::singleBreakerCost2},
    {BOOSTER_TYPE::COLUMN_BREAKER, RewardType::ColumnBreaker, &Configure::columnBreakerCost1,
     &Configure::columnBreakerCost2},
    {BOOSTER_TYPE::ROW_BREAKER, RewardType::RowBreaker, &Configure::rowBreakerCost1,
     &Configure::rowBreakerCost2},
    {BOOSTER_TYPE::RAINBOW_BREAKER, RewardType::RainbowBreaker, &Configure::rainbowBreakerCost1,
     &Configure::rainbowBreakerCost2},
    {BOOSTER_TYPE::OVEN_BREAKER, RewardType::OvenBreaker, &Configure::ovenBreakerCost1,
     &Configure::ovenBreakerCost2},
    {BOOSTER_TYPE::BEGIN_FIVE_MOVES, RewardType::BeginFiveMoves, &Configure::beginFiveMovesCost1,
     &Configure::beginFiveMovesCost2},
    {BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, RewardType::BeginRainbow, &Configure::beginRainbowCost1,
     &Configure::beginRainbowCost2},
    {BOOSTER_TYPE::BEGIN_BOMB_BREAKER, RewardType::BeginBombBreaker, &Configure::beginBombBreakerCost1,
     &Configure::beginBombBreakerCost2},
};

TEST_F(UIBoosterPopupTest, EachKindShowsItsOwnPricesNameAndPicture) {
    // Distinct prices per kind and package, so a kind reading another kind's row shows a wrong number.
    int n = 0;
    // The first row gets 101 and 505, the second 111 and 515, the last 171 and 575. No number
    // repeats, so mixing up the two packages shows as well. All prices are written before the
    // first popup opens.
    for (const KindRow& row : kRows) {
        Tuning().*row.cost1 = 101 + 10 * n;
        Tuning().*row.cost2 = 505 + 10 * n;
        ++n;
    }
    Tuning().package1Amount = 2;
    Tuning().package2Amount = 7;
    std::vector<std::string> titles;
    for (const KindRow& row : kRows) {
        SCOPED_TRACE(EnumName(row.kind));
        UIBoosterPopup* popup = Open(row.kind);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->booster, row.kind);
        EXPECT_EQ(popup->cost1->text, std::to_string(Tuning().*row.cost1));
        EXPECT_EQ(popup->cost2->text, std::to_string(Tuning().*row.cost2));
        EXPECT_EQ(popup->_amount1, 2);
        EXPECT_EQ(popup->_amount2, 7);
        EXPECT_EQ(popup->title->text, LocalizedUtil::t(RewardTypeName(row.item)));
        // The check above would also pass if the lookup merely returned its key, so the title must
        // differ from the key too.
        EXPECT_NE(popup->title->text, RewardTypeName(row.item))
            << "the name is looked up, not shown as a key";
        EXPECT_NE(popup->boosterImg->sprite, nullptr);
        titles.push_back(popup->title->text);
        // Removing the popup and running a frame keeps one kind's popup from being present when
        // the next one opens.
        engine::Destroy(popup->gameObject());
        h.Step();
    }
    // std::unique only finds equal neighbours, so the titles are sorted first. It returns the end
    // iterator exactly when nothing was dropped.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(std::unique(titles.begin(), titles.end()), titles.end()) << "every kind has its own name";
}

TEST_F(UIBoosterPopupTest, AKindThatSellsNothingShowsTheTipAndTakesNoCoins) {
    Data().SetAmount(RewardType::PlayCoin, 5000);
    UIBoosterPopup* popup = Open(BOOSTER_TYPE::NONE);
    ASSERT_NE(popup, nullptr);
    // The tip is already up after opening, before any click. The text is compared literally, not
    // through LocalizedUtil.
    EXPECT_EQ(Tip(), "GameData中未赋值");
    popup->BuyButtonClick(1);
    popup->BuyButtonClick(2);
    EXPECT_EQ(Data().GetPlayerCoin(), 5000);
}

TEST_F(UIBoosterPopupTest, APurchaseTakesThePriceAndAddsThePackage) {
    struct Case {
        BOOSTER_TYPE kind;
        RewardType item;
        int package;
        int coins, owned;
        bool iap;
        // expected
        int coinsAfter, ownedAfter;
        bool closes, tip, shopOpened;
    };
    Tuning().rowBreakerCost1 = 150;
    Tuning().rowBreakerCost2 = 650;
    Tuning().beginRainbowCost1 = 200;
    Tuning().beginRainbowCost2 = 850;
    Tuning().package1Amount = 1;
    Tuning().package2Amount = 5;
    using B = BOOSTER_TYPE;
    using R = RewardType;
    // Row breaker, package 2: 1000 - 650 = 350 coins, and 0 + 5 = 5 items. Rainbow, package 1,
    // with 2 held: 900 - 200 = 700 coins, and 2 + 1 = 3 items. The last two rows are one coin
    // short of 650 and differ only in purchase support.
    const Case cases[] = {
        {B::ROW_BREAKER, R::RowBreaker, 2, 1000, 0, false, 350, 5, true, false, false},
        {B::ROW_BREAKER, R::RowBreaker, 1, 150, 0, false, 0, 1, true, false, false},  // exactly the price
        {B::BEGIN_RAINBOW_BREAKER, R::BeginRainbow, 2, 900, 0, false, 50, 5, true, false, false},
        // A count the player already holds is kept.
        {B::BEGIN_RAINBOW_BREAKER, R::BeginRainbow, 1, 900, 2, false, 700, 3, true, false, false},
        // Too few coins: nothing is taken, the popup stays; the tip, or the shop where purchases exist.
        {B::ROW_BREAKER, R::RowBreaker, 2, 649, 0, false, 649, 0, false, true, false},
        {B::ROW_BREAKER, R::RowBreaker, 2, 649, 0, true, 649, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind) + " package " + std::to_string(c.package) + " coins " +
                     std::to_string(c.coins));
        // Set in both directions for each case, so that the outcome does not depend on the order
        // of the rows.
        if (c.iap)
            GameServices::Register<IClientHost>(&host);
        else
            GameServices::Unregister<IClientHost>(&host);
        Data().SetAmount(R::PlayCoin, c.coins);
        Data().SetAmount(c.item, c.owned);
        shop->opened = 0;
        // The tip can outlast the case that raised it, and its text would then be taken for this
        // case's result.
        if (CommonTip::Ins()) CommonTip::Ins()->gameObject()->SetActive(false);
        UIBoosterPopup* popup = Open(c.kind);
        ASSERT_NE(popup, nullptr);
        // The popup may be destroyed while time runs below. The Ref can be asked whether its
        // object still lives, which the raw popup pointer cannot.
        engine::Ref<GameObject> shown = popup->gameObject();
        popup->BuyButtonClick(c.package);
        EXPECT_EQ(Data().GetPlayerCoin(), c.coinsAfter);
        EXPECT_EQ(Data().GetItemAmount(c.item), c.ownedAfter);
        // Comparing the two booleans also proves that the tip is absent in the cases that do not
        // expect it.
        EXPECT_EQ(Tip() == LocalizedUtil::t("Gold_Not_Enough"), c.tip);
        EXPECT_EQ(shop->opened, c.shopOpened ? 1 : 0);
        // Coins and items are checked right after the click, but closing takes time, so the
        // popup's end is checked only after this wait.
        h.RunFor(0.6);
        EXPECT_EQ(!shown.IsValid(), c.closes) << "the popup closes after a purchase only";
        // After a refused purchase the popup is still open and must be removed by hand before the
        // next case.
        if (shown) engine::Destroy(shown.Get());
        h.Step();
    }
}

TEST_F(UIBoosterPopupTest, ASecondClickWithinASecondIsIgnoredEvenAfterAFailure) {
    GameServices::Register<IClientHost>(&host);
    Tuning().singleBreakerCost1 = 100;
    Data().SetAmount(RewardType::PlayCoin, 50);
    UIBoosterPopup* popup = Open(BOOSTER_TYPE::SINGLE_BREAKER);
    ASSERT_NE(popup, nullptr);
    // 50 coins do not cover the price of 100, so this click fails and opens the shop, yet it still
    // starts the block.
    popup->BuyButtonClick(1);
    EXPECT_EQ(shop->opened, 1);
    // Enough coins now, but the click comes within the second: ignored.
    Data().SetAmount(RewardType::PlayCoin, 500);
    h.RunFor(0.9);
    popup->BuyButtonClick(1);
    EXPECT_EQ(Data().GetPlayerCoin(), 500);
    EXPECT_EQ(Data().GetItemAmount(RewardType::SingleBreaker), 0);
    h.RunFor(0.2);
    // Now 1.1 s after the first click. The ignored click at 0.9 s did not start a new block, or
    // this one would be refused too. It pays 500 - 100 = 400.
    popup->BuyButtonClick(1);
    EXPECT_EQ(Data().GetPlayerCoin(), 400);
    EXPECT_EQ(Data().GetItemAmount(RewardType::SingleBreaker), Tuning().package1Amount);
}

TEST_F(UIBoosterPopupTest, TheTemplateBindsItsButtons) {
    Data().SetAmount(RewardType::PlayCoin, 1000);
    Tuning().ovenBreakerCost2 = 850;
    UIBoosterPopup* popup = Open(BOOSTER_TYPE::OVEN_BREAKER);
    ASSERT_NE(popup, nullptr);
    engine::Ref<GameObject> shown = popup->gameObject();
    // Found by its path in the scene, so renaming the popup, the package or the button in the
    // template breaks this lookup. Pressing the real button tests the template's binding, which
    // calling BuyButtonClick would bypass. 1000 - 850 leaves 150 coins.
    GameObject* buy2 = GameObject::Find("Canvas/BoosterPopup/Package2/Buy");
    ASSERT_NE(buy2, nullptr);
    buy2->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Data().GetPlayerCoin(), 150);
    EXPECT_EQ(Data().GetItemAmount(RewardType::OvenBreaker), Tuning().package2Amount);
    h.RunFor(0.6);
    EXPECT_FALSE(shown.IsValid());

    // A fresh popup is needed because the purchase closed the first one. This one is closed
    // without buying, so the balance stays at 150.
    popup = Open(BOOSTER_TYPE::OVEN_BREAKER);
    ASSERT_NE(popup, nullptr);
    shown = popup->gameObject();
    GameObject* close = GameObject::Find("Canvas/BoosterPopup/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    h.RunFor(0.6);
    EXPECT_FALSE(shown.IsValid()) << "the close button closes the popup";
    EXPECT_EQ(Data().GetPlayerCoin(), 150);
}

}  // namespace
}  // namespace screens
