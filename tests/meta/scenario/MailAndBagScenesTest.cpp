// Mail and the bag through the shipped scenes, headless: the returning player's gift mail made by the
// splash's game data after days away, its red dot on the map, its claim through the reward popup (with the
// video doubling) that empties the box and hides the dot for good, across a restart on the same data
// directory; the bag's slots of the kinds owned, its separators and its press tip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Client.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/mail/PlayerFlyBack.h"
#include "game-data/progress/GameData.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/MailInfoData.h"
#include "meta/daily/MainItemCell.h"
#include "meta/daily/Package.h"
#include "meta/daily/PackageItemCell.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/OffscreenShot.h"

namespace maptest {
namespace {

using engine::GameObject;
using Tessel::Localization::LocalizedUtil;

constexpr const char* kMail = "Canvas/MailPopup";
constexpr const char* kBag = "Canvas/PackagePopup";
constexpr const char* kDot = "Canvas/LeftBar/MailButton/RedPoint";

struct MailAndBag : MapFixture {
    MailAndBag() {
        PlayerFlyBack::ResetRun();
        MailInfoData::Clear();
    }
    ~MailAndBag() override {
        PlayerFlyBack::ResetRun();
        MailInfoData::Clear();
    }
    void ToTheMap() {
        Boot();
        if (HasFatalFailure()) return;
        OpenMap();
        h.RunFor(0.5);
    }
    /// Closes the game, lets `away` seconds pass and starts it again on the same data directory (the mail
    /// list lives on in memory as the next run would restore it), then opens the map.
    void Restart(double away = 0) {
        GameClient::Client::Ins()->RestartGame();
        h.Step();  // the old run is gone (its quit time stored), the splash is loaded
        h.SkipTime(away);
        h.Step(2);
        OpenMap();
        h.RunFor(0.5);
    }
    static int Owned(RewardType type) { return GameData::Ins()->GetItemAmount(type); }
};

TEST_F(MailAndBag, TheGiftMailOfAReturningPlayerIsClaimedOnceAndTheLastClaimHidesTheDot) {
    ToTheMap();
    EXPECT_FALSE(Shown(kDot)) << "a new player has no mail";
    Restart(4 * 86400.0);
    ASSERT_EQ(MailInfoData::GetMailListCount(), 1) << h.log().Dump();
    EXPECT_TRUE(Shown(kDot));

    Press("Canvas/LeftBar/MailButton");
    h.RunFor(0.6);
    ASSERT_TRUE(Shown(kMail));
    EXPECT_FALSE(Shown(std::string(kMail) + "/nothing"));
    GameObject* list = Find(std::string(kMail) + "/mailParent/MailScroll");
    ASSERT_NE(list, nullptr);
    std::vector<MainItemCell*> cells = list->GetComponentsInChildren<MainItemCell>(false);
    ASSERT_EQ(cells.size(), 1u) << "one cell for the one mail";
    MainItemCell* cell = cells[0];
    // The gift: two of each line breaker and the hammer.
    ASSERT_EQ(cell->items.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(cell->items[k]->gameObject()->activeSelf());
        EXPECT_NE(cell->items[k]->sprite, nullptr);
        EXPECT_EQ(cell->itemsCountsText[k]->text, "2");
    }
    testsupport::ShootAndCheck("popup_MailPopup");

    const int single = Owned(RewardType::SingleBreaker), row = Owned(RewardType::RowBreaker);
    cell->OnClaimClick();
    h.Step();
    EXPECT_EQ(MailInfoData::GetMailListCount(), 0);
    EXPECT_TRUE(Shown(std::string(kMail) + "/nothing")) << "the empty view";
    EXPECT_FALSE(Shown(std::string(kMail) + "/mailParent"));
    EXPECT_FALSE(Shown(kDot)) << "the last mail claimed hides the dot";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Canvas/GetItemPopup"); }, 1));
    EXPECT_TRUE(GetItemPopup::_showAd) << "a mail's reward offers the video doubling";
    h.RunFor(0.3);
    EXPECT_EQ(Owned(RewardType::SingleBreaker), single + 2);
    EXPECT_EQ(Owned(RewardType::RowBreaker), row + 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("MailCache", ""), "[]") << "the claim is stored at once";
    testsupport::ShootAndCheck("popup_MailPopup_empty");

    // The claim is stored: the next start finds no mail and no dot.
    Restart();
    EXPECT_EQ(MailInfoData::GetMailListCount(), 0);
    EXPECT_FALSE(Shown(kDot));
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(MailAndBag, TheBagShowsTheKindsOwnedWithTheirSeparators) {
    struct Row {
        const char* name;
        std::vector<RewardType> owned;
        bool line1, line2;
    } rows[] = {
        {"empty", {}, false, false},
        {"four kinds",
         {RewardType::SingleBreaker, RewardType::RowBreaker, RewardType::Coupon, RewardType::OvenBreaker},
         true,
         false},
        {"seven kinds",
         {RewardType::SingleBreaker, RewardType::RowBreaker, RewardType::ColumnBreaker,
          RewardType::RainbowBreaker, RewardType::OvenBreaker, RewardType::BeginFiveMoves,
          RewardType::Coupon},
         true,
         true},
    };
    ToTheMap();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (int t = 0; t < kRewardTypeCount; ++t) GameData::Ins()->SetAmount(static_cast<RewardType>(t), 0);
        GameData::Ins()->SetAmount(RewardType::PlayCoin, 500);  // coins are not in the bag
        for (RewardType t : r.owned) GameData::Ins()->SetAmount(t, 3);
        Press("Canvas/LeftBar/PackageButton");
        h.RunFor(0.6);
        ASSERT_TRUE(Shown(kBag));
        EXPECT_EQ(Shown(std::string(kBag) + "/nothing"), r.owned.empty());
        EXPECT_EQ(Shown(std::string(kBag) + "/package"), !r.owned.empty());
        EXPECT_EQ(Shown(std::string(kBag) + "/line1"), r.line1);
        EXPECT_EQ(Shown(std::string(kBag) + "/line2"), r.line2);
        if (!r.owned.empty()) {
            EXPECT_TRUE(Shown(std::string(kBag) + "/package/Coupon"));
            EXPECT_EQ(TextAt(std::string(kBag) + "/package/Coupon/Amount"), "+3");
            EXPECT_FALSE(Shown(std::string(kBag) + "/package/Begin Rainbow"));
        }
        if (r.owned.size() == 4) testsupport::ShootAndCheck("popup_PackagePopup");
        Press(std::string(kBag) + "/Close");
        h.RunFor(0.6);
    }
}

TEST_F(MailAndBag, PressingASlotShowsItsTipAboveItUntilTheRelease) {
    ToTheMap();
    GameData::Ins()->SetAmount(RewardType::RowBreaker, 2);
    Press("Canvas/LeftBar/PackageButton");
    h.RunFor(0.6);
    auto* tips = Find(std::string(kBag) + "/package")->GetComponent<PackageItemCell>();
    ASSERT_NE(tips, nullptr);
    struct Row {
        const char* slot;
        std::string text;
    } rows[] = {{"package/Row Breaker", LocalizedUtil::t("Bag_Row")}, {"package/Row Breaker/Icon", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        GameObject* pressed = Find(std::string(kBag) + "/" + r.slot);
        ASSERT_NE(pressed, nullptr);
        engine::PointerEventData data;
        data.pointerCurrentRaycast.gameObject = engine::Ref<GameObject>(pressed);
        tips->OnPointerDown(data);
        ASSERT_TRUE(Shown(std::string(kBag) + "/Tip"));
        EXPECT_EQ(TextAt(std::string(kBag) + "/Tip/Text"), r.text);
        const engine::Vector3 above = pressed->transform()->position() + engine::Vector3(0, 1.5f, 0);
        EXPECT_NEAR(Find(std::string(kBag) + "/Tip")->transform()->position().y, above.y, 1e-3);
        if (!r.text.empty()) testsupport::ShootAndCheck("popup_PackagePopup_tip");
        tips->OnPointerUp(data);
        EXPECT_FALSE(Shown(std::string(kBag) + "/Tip"));
    }
}

}  // namespace
}  // namespace maptest
