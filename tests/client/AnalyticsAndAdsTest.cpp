// Analytics events reach the desktop host as maps of names to texts or numbers; adverts and purchases
// answer as the desktop host does (without a video ready, a video asked for anyway ends not watched).

#include <gtest/gtest.h>

#include "client/services/CommonService.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/config/Configure.h"
#include "game-data/data/GameEnums.h"
#include "game-data/events/StatEvent.h"
#include "game-data/services/GameServices.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

// Makes the std::string explicitly, so the expected value is held as text whatever else a bare
// character pointer could convert to.
HostValue Text(const char* s) {
    return HostValue(std::string(s));
}

TEST_F(ClientTest, ParametersTravelAsTextsOrNumbersAndEverythingElseAsItsText) {
    Boot();
    // Each row fires one event and names the id and the map the host must receive. The id is
    // spelled out separately because it can differ from the member's name, as in the row without
    // parameters.
    struct Row {
        const char* what;
        std::function<void()> fire;
        const char* id;
        HostMap sent;
    } rows[] = {
        {"a level starts",
         [] {
             StatEvent::等级.Trigger({{"等级", "12"}});
         },
         "等级",
         {{"等级", Text("12")}}},
        {"a win",
         [] {
             StatEvent::等级胜负.Trigger({{"等级", std::string("12_胜利")}});
         },
         "等级胜负",
         {{"等级", Text("12_胜利")}}},
        {"a bool becomes True or False",
         [] {
             StatEvent::结算激励广告点击.Trigger({{"胜利", true}});
         },
         "结算激励广告点击",
         {{"胜利", Text("True")}}},
        {"false",
         [] {
             StatEvent::设置_背景音乐.Trigger({{"开启", false}});
         },
         "设置_背景音乐",
         {{"开启", Text("False")}}},
        {"numbers stay numbers",
         [] {
             // Whole and fractional numbers alike arrive as doubles. 1 << 40 is 1099511627776,
             // well below 2^53, so the conversion loses nothing.
             StatEvent::每日任务各个任务.Trigger(
                 {{"PassLelve", 1}, {"ratio", 0.25}, {"big", int64_t{1} << 40}});
         },
         "每日任务各个任务",
         {{"PassLelve", HostValue(1.0)}, {"ratio", HostValue(0.25)}, {"big", HostValue(1099511627776.0)}}},
        {"an enum value becomes its member name",
         [] {
             StatEvent::商店商品购买.Trigger({{"kind", RewardType::PlayCoin}});
         },
         "商店商品购买",
         {{"kind", Text("PlayCoin")}}},
        {"no parameters: an empty map", [] { StatEvent::点击跳过.Trigger(); }, "点击跳过特效", {}},
        {"VipClub", [] { StatEvent::VipClub.Trigger(StatEvent::Params{}); }, "VipClub", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Removes events from booting and from the row before, so the count of one below belongs
        // to this row alone.
        host->events.clear();
        r.fire();
        // Has to be an ASSERT: the lines after it index the first event, which would be out of
        // bounds on an empty list.
        ASSERT_EQ(host->events.size(), 1u);
        EXPECT_EQ(host->events[0].id, r.id);
        EXPECT_EQ(host->events[0].params, r.sent);
    }
}

TEST_F(ClientTest, WithoutAHostAnalyticsEventsAreDropped) {
    // There is no Boot here, so nothing connects the event to the fixture's host; the call must
    // simply return.
    StatEvent::等级.Trigger({{"等级", "1"}});
    EXPECT_TRUE(host->events.empty());
}

TEST_F(ClientTest, WithNoVideoReadyAVideoAskedForAnywayEndsNotWatched) {
    DesktopHost::Settings none;
    none.video = "none";
    // Set before Boot, so the client starts against a host that has no video.
    host->SetSettings(none);
    Client* c = Boot();
    IAdsModule& ads = GameServices::Client().Ads();
    // The game reaches the very module the client owns through its interface. The cast gives both
    // pointers the same type before they are compared.
    EXPECT_EQ(&ads, static_cast<IAdsModule*>(&c->Ads()));
    EXPECT_FALSE(ads.IsVideoReady(""));
    int starts = 0, finishes = 0;
    // Starts as true, so the false expected at the end can only have been written by the callback.
    bool status = true;
    ads.ShowVideo(
        "", [&](const JObject&) { ++starts; },
        [&](const JObject& o) {
            ++finishes;
            // A null answer and one without "Status" both count as not watched.
            status = o != nullptr && o["Status"].OptBool(false);
        });
    // The answer is not given inside ShowVideo but on the next frame, so a caller can finish its
    // own work before the callback runs.
    EXPECT_EQ(finishes, 0);
    h.Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(status);
}

TEST_F(ClientTest, BannersAndInterstitialsAreWithheldOnceAdRemovalIsOwned) {
    Client* c = Boot();
    c->Ads().ShowBanner("");
    EXPECT_TRUE(host->bannerShown);
    c->Ads().HideBanner();
    EXPECT_FALSE(host->bannerShown);
    CommonService::Instance().ShowInter("lose", nullptr, nullptr);
    EXPECT_TRUE(h.log().Contains("[lose] => ShowInter"));
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showInterAds"), 1);

    // Sets the flag on the client's module directly; the next line checks that the game sees it
    // through its own interface.
    c->IAP().isADRemoved = true;
    EXPECT_TRUE(GameServices::Client().IAP().IsADRemoved());
    c->Ads().ShowBanner("");
    // The banner was hidden before the flag was set, so it would be shown again here if the
    // request had reached the host.
    EXPECT_FALSE(host->bannerShown);
    GameServices::Common().ShowInter("lose", nullptr, nullptr);
    // Still the one request from before. No InterAd cap is configured in this test, so the cap
    // cannot be the reason.
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showInterAds"), 1);
    c->Ads().HideBanner();
    EXPECT_EQ(host->calls.back(), "hideBannerAds") << "hiding always reaches the host";
}

TEST_F(ClientTest, TheAdRemovalFlagIsReadWhenThePurchaseModuleIsReady) {
    // Stored before Boot because the module takes the flag over while it gets ready; this test
    // does not set it on the module itself.
    Tessel::Security::PlayerPrefsAES::SetBool(Configure::IS_REMOVE_AD, true);
    Client* c = Boot();
    EXPECT_TRUE(c->IAP().isADRemoved);
}

TEST_F(ClientTest, PurchasesFailWithoutPayOrdersAndTheProductTableIsEmpty) {
    Client* c = Boot();
    int refreshed = 0;
    GameServices::Client().IAP().UpdateProducts([&] { ++refreshed; });
    // The refresh is answered although there is nothing to list, and within the call, as no frame
    // is run. The next line shows that a null callback is accepted.
    EXPECT_EQ(refreshed, 1);
    GameServices::Client().IAP().UpdateProducts(nullptr);
    EXPECT_EQ(c->IAP().productListLength(), 0);
    EXPECT_EQ(GameServices::Client().IAP().FindProductByStoreID("product_play_1"), nullptr);
    IAPProduct product;
    bool answered = false;
    product.Consumable(
        [&](const JArray& goods) {
            answered = true;
            // Null goods are how a failed purchase is reported; the callback still runs, so a
            // waiting caller is released.
            EXPECT_EQ(goods, nullptr);
        },
        false);
    // No frame is run in between, so the purchase is answered before Consumable returns.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(GameServices::Client().Config().IsSupportIAP());
}

}  // namespace
