// House ads in TV mode on the shipped splash against the loopback service: the claim flow, a claimed ad
// fetched anew, a claim that grants nothing, the element of the ad's type, the close button after 3 s, the
// cached picture fetched once, and fetch failures (refusal, not JSON, HTTP 500, the 20 s time-out) that
// end in a toast and onReward(false). Outside TV mode nothing happens.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/modules/AdsModule.h"
#include "client/services/WaitTip.h"
#include "tests/client/scenario/AccountScenarioFixture.h"

namespace accounttest {
namespace {

using testsupport::AccountFault;
using testsupport::LoopbackAccountServer;

struct HouseAdTest : AccountScenario {
    std::vector<bool> rewards;

    void BootTV() {
        GameClient::ClientConfig::CommandLineTVMode = true;
        Boot();
        ASSERT_TRUE(Settle());
    }
    GameClient::AdsModule& Ads() { return GameClient::Client::Ins()->Ads(); }
    void ShowAd() {
        Ads().ShowPalloAd([this](bool granted) { rewards.push_back(granted); });
        h.Step();
        Settle();
        h.Step(2);
    }
    size_t Fetches() const { return server.Requests(LoopbackAccountServer::kGetAd).size(); }
    size_t Claims() const { return server.Requests(LoopbackAccountServer::kGetReward).size(); }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeSelf(); }
};

TEST_F(HouseAdTest, OutsideTVModeNothingIsFetchedOrShown) {
    Boot();
    ASSERT_TRUE(Settle());
    ShowAd();
    EXPECT_EQ(Fetches(), 0u);
    EXPECT_EQ(AdDialog(), nullptr);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(Ads().IsPalloAdReady());
}

TEST_F(HouseAdTest, TheClaimFlowGrantsOnceClosesAndFetchesAnew) {
    BootTV();
    EXPECT_EQ(Fetches(), 1u);  // the first fetch at start
    ASSERT_NE(Ads().PalloAdInfo(), nullptr);
    EXPECT_TRUE(Ads().IsPalloAdReady());  // no hide window configured
    ShowAd();
    GameClient::PalloAdDialog* dialog = AdDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Fetches(), 1u);  // an unclaimed current ad opens at once
    EXPECT_TRUE(Active(dialog->goInstall));
    EXPECT_FALSE(Active(dialog->goView));
    ASSERT_NE(dialog->img->texture, nullptr);
    EXPECT_EQ(dialog->img->texture->width, 8);
    // The code of the ad's address, a square of whole 20-pixel modules.
    ASSERT_NE(dialog->QRCode->texture, nullptr);
    EXPECT_EQ(dialog->QRCode->texture->width, dialog->QRCode->texture->height);
    EXPECT_GE(dialog->QRCode->texture->width, 580);
    EXPECT_EQ(dialog->QRCode->texture->width % 20, 0);

    Press(dialog->gameObject(), "GetReward");
    ASSERT_TRUE(Settle());
    h.Step();
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(AdDialog(), nullptr);
    EXPECT_EQ(Claims(), 1u);
    auto claim = server.Requests(LoopbackAccountServer::kGetReward)[0].Form();
    EXPECT_EQ(claim["adv_id"], "7");
    EXPECT_EQ(claim["udid"], GameClient::NativeModule::GetDeviceID());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 2u);  // the close asked for a fresh ad

    // The service remembers the claim: the fresh ad comes back claimed, and showing fetches once more.
    ASSERT_TRUE(Ads().PalloAdInfo()->IsRewarded);
    ShowAd();
    EXPECT_EQ(Fetches(), 3u);
    dialog = AdDialog();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->gameObject(), "GetReward");
    EXPECT_EQ(Toast(), GameClient::PalloAdDialog::kClaimed);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_NE(AdDialog(), nullptr);
}

TEST_F(HouseAdTest, AClaimThatGrantsNothingKeepsTheDialogOpen) {
    server.SetClaimReward(false);
    BootTV();
    ShowAd();
    ASSERT_NE(AdDialog(), nullptr);
    Press(AdDialog()->gameObject(), "GetReward");
    ASSERT_TRUE(Settle());
    h.Step();
    EXPECT_EQ(rewards, std::vector<bool>{false});
    ASSERT_NE(AdDialog(), nullptr);
    EXPECT_TRUE(AdDialog()->info->IsRewarded);
}

TEST_F(HouseAdTest, AViewAdShowsOnlyItsViewElement) {
    testsupport::HouseAd ad;
    ad.type = 2;
    server.SetAd(ad);
    BootTV();
    ShowAd();
    ASSERT_NE(AdDialog(), nullptr);
    EXPECT_FALSE(Active(AdDialog()->goInstall));
    EXPECT_TRUE(Active(AdDialog()->goView));
}

TEST_F(HouseAdTest, TheCloseButtonShowsThreeSecondsAfterOpening) {
    BootTV();
    ShowAd();
    GameClient::PalloAdDialog* dialog = AdDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Active(dialog->btnBack));
    h.RunFor(2.8);
    EXPECT_FALSE(Active(dialog->btnBack));
    h.RunFor(0.3);
    ASSERT_TRUE(Active(dialog->btnBack));
    Press(dialog->gameObject(), "btnBack");
    EXPECT_EQ(AdDialog(), nullptr);
    EXPECT_TRUE(rewards.empty());  // a close is no answer
}

TEST_F(HouseAdTest, ThePictureIsFetchedOnceAndThenReadFromItsCache) {
    BootTV();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ShowAd();
        ASSERT_NE(AdDialog(), nullptr);
        ASSERT_NE(AdDialog()->img->texture, nullptr);
        GameClient::ModMenu::Ins()->Back(false);
        h.Step();
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(server.PictureFetches(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(h.dataDir() / "ADImages"));
}

TEST_F(HouseAdTest, AFailedFetchShowsItsErrorAndAnswersFalse) {
    struct Case {
        const char* name;
        AccountFault fault;
        std::string toast;  // empty: any text
        double seconds = 3;
    };
    const std::vector<Case> cases = {
        {"refused with code 0", AccountFault::Refuse, "no ad today"},
        {"not JSON", AccountFault::NotJson, "返回值为空"},
        {"HTTP 500", AccountFault::Http500, ""},
        {"stalled", AccountFault::Hold, "TimeOut", 21},
    };
    server.SetFault(LoopbackAccountServer::kGetAd, AccountFault::Refuse, "no ad today", 0);
    BootTV();
    ASSERT_EQ(Ads().PalloAdInfo(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewards.clear();
        server.SetFault(LoopbackAccountServer::kGetAd, c.fault, "no ad today", 0);
        Ads().ShowPalloAd([this](bool granted) { rewards.push_back(granted); });
        h.RunUntil([&] { return !rewards.empty(); }, c.seconds);
        EXPECT_EQ(rewards, std::vector<bool>{false});
        EXPECT_EQ(AdDialog(), nullptr);
        if (c.toast.empty()) {
            EXPECT_NE(Toast(), "");
        } else {
            EXPECT_EQ(Toast(), c.toast);
        }
        EXPECT_FALSE(UI::WaitTip::Ins()->gameObject()->activeSelf());
        server.Release();
    }
}

}  // namespace
}  // namespace accounttest
