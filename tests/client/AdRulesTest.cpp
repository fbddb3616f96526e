// The rules around adverts: the interstitial cap of "InterAd", the house-ad hide window of "AdHideTime"
// across the week's end, ad removal per kind of advert and the screen-area text of a rectangle.

#include <gtest/gtest.h>

#include "client/modules/AdShowTime.h"
#include "client/services/CommonService.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

// The interstitial counts sit on the object behind CommonService::Instance(), not on the fixture,
// so TearDown empties them. Otherwise requests counted in one test could change which request
// passes in the next.
class AdRulesTest : public ClientTest {
protected:
    // Builds a new Settings each time, so a call replaces the whole set and leaves the fields
    // other than config at their defaults. The tests call it before Boot, so the client starts
    // with the configuration in place.
    void Configure(const std::string& native) {
        DesktopHost::Settings s;
        s.config = JObject::Parse(native);
        host->SetSettings(s);
    }
    /// Which of `count` requests of `placement` pass the cap, from 1.
    std::vector<int> Passing(const std::string& placement, int count) {
        // The numbers start from 1 in each call, but the service's own count is not reset here.
        // They therefore match the cap only when the previous requests ended exactly on a pass or
        // the counts were cleared.
        std::vector<int> passed;
        for (int i = 1; i <= count; ++i)
            if (CommonService::Instance().CheckInter(placement)) passed.push_back(i);
        return passed;
    }
    void TearDown() override { CommonService::Instance()._interCount.clear(); }
};

TEST_F(AdRulesTest, TheCapLetsEveryNthRequestOfAPlacementThrough) {
    // With "lose" at 3, requests 3 and 6 of 7 pass. A placement the object does not name falls
    // back to one in ten, so "start" passes at 10 and 20, and the text "3" is no number and gets
    // the same ten. An empty placement, a cap of 1 or 0, and no configuration at all hold nothing
    // back.
    struct Row {
        const char* interAd;  // null: the configuration has none
        const char* placement;
        int requests;
        std::vector<int> passed;
    } rows[] = {
        {R"({"lose": 3})", "lose", 7, {3, 6}}, {R"({"lose": 3})", "start", 20, {10, 20}},
        {R"({"lose": 3})", "", 3, {1, 2, 3}},  {R"({"lose": 1})", "lose", 3, {1, 2, 3}},
        {R"({"lose": 0})", "lose", 2, {1, 2}}, {R"({"lose": "3"})", "lose", 10, {10}},
        {nullptr, "lose", 3, {1, 2, 3}},
    };
    Boot();
    CommonService& service = CommonService::Instance();
    // The loop writes _interTargetCount by hand, so this request has to come first. A first
    // request inside the loop could put the host's configuration in place of the row's value.
    service.CheckInter("");  // follows this host from now on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.interAd ? r.interAd : "none") + " " + r.placement);
        // A null object means no InterAd at all and lets every request pass, unlike an object that
        // merely lacks the placement, which passes one in ten.
        service._interTargetCount = r.interAd ? JObject::Parse(r.interAd) : JObject(nullptr);
        // Several rows share "lose", and the first ends one request past its last pass. With that
        // one left over, a row with a cap of ten would pass its ninth request instead of its
        // tenth.
        service._interCount.clear();
        EXPECT_EQ(Passing(r.placement, r.requests), r.passed);
    }
}

TEST_F(AdRulesTest, InterAdIsReadFromTheConfigurationAndAnythingButAnObjectIsNone) {
    struct Row {
        const char* config;
        bool capped;
    } rows[] = {
        {R"({"InterAd": {"lose": 3}})", true},
        {R"({"InterAd": [3]})", false},
        {R"({"InterAd": "lose"})", false},
        {R"({})", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.config);
        Configure(r.config);
        Client* c = Boot();
        CommonService::Instance()._interCount.clear();
        // One request is enough to tell the cases apart: under a cap of 3 the first is held back,
        // without a cap it passes.
        EXPECT_EQ(CommonService::Instance().CheckInter("lose"), !r.capped);
        EXPECT_EQ(CommonService::Instance()._interTargetCount == nullptr, !r.capped);
        // Each row boots a client of its own, so the old one is removed at once rather than at the
        // end of a frame that this loop never runs.
        engine::DestroyImmediate(c->gameObject());
    }
}

TEST_F(AdRulesTest, AConfigurationUpdateTakesEffectAtTheNextRequestAndCountsStay) {
    Boot();
    EXPECT_EQ(Passing("lose", 2), (std::vector<int>{1, 2}));
    host->Emit("Config.Update", R"({"InterAd": {"lose": 3}})");
    // The update is an event from the host, so frames are run for it to arrive before the next
    // requests are made.
    h.Step(2);
    // The two requests made without a cap do not bring the first pass nearer: had they counted,
    // request 1 would have been the third and passed.
    EXPECT_EQ(Passing("lose", 6), (std::vector<int>{3, 6}));
    host->Emit("Config.Update", R"({"InterAd": {"lose": 2}})");
    h.Step(2);
    // The six requests before ended on a pass, and 6 is a multiple of both caps, so the new cap of
    // 2 starts level and passes 2 and 4.
    EXPECT_EQ(Passing("lose", 4), (std::vector<int>{2, 4}));
}

TEST_F(AdRulesTest, ThrottledAndRemovedInterstitialsNeverReachTheHost) {
    Configure(R"({"InterAd": {"lose": 2}})");
    Client* c = Boot();
    // Counts afresh on each call, so the same lambda can be asked after every step.
    auto sent = [&] { return std::count(host->calls.begin(), host->calls.end(), "showInterAds"); };
    CommonService::Instance().ShowInter("lose", nullptr, nullptr);
    EXPECT_EQ(sent(), 0);
    CommonService::Instance().ShowInter("lose", nullptr, nullptr);
    EXPECT_EQ(sent(), 1);
    c->IAP().isADRemoved = true;
    // Two requests are needed. The first would be held by the cap of 2 in any case; the second
    // gets past the cap, so ad removal alone keeps it from the host.
    CommonService::Instance().ShowInter("lose", nullptr, nullptr);
    CommonService::Instance().ShowInter("lose", nullptr, nullptr);
    EXPECT_EQ(sent(), 1) << "the count still moves, the request is withheld";
}

TEST_F(AdRulesTest, AdRemovalWithholdsBannersInterstitialsAndNativeAdvertsOnly) {
    Client* c = Boot();
    c->IAP().isADRemoved = true;
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Area");
    const engine::RectTransform* rect = engine::RectTransform::Of(go->transform());
    // Drops whatever booting sent, because the list is compared below in full and in order.
    host->calls.clear();
    c->Ads().ShowBanner("");
    // Goes to the adverts module directly, past the cap in CommonService, so ad removal is what
    // withholds it.
    c->Ads().ShowInter("start", nullptr, nullptr);
    c->Ads().ShowNative(rect, nullptr, "");
    c->Ads().ShowVideo("", nullptr, nullptr);
    c->Ads().ShowFloat(rect, nullptr, "");
    c->Ads().ShowBox(rect, nullptr, "");
    c->Ads().HideBanner();
    c->Ads().HideNative();
    c->Ads().HideFloat();
    c->Ads().HideBox();
    // The banner, interstitial and native requests are missing, while video, float and box adverts
    // still go out. The hide calls all arrive, so an advert already on screen can be taken down
    // after removal is bought.
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"showVideoAds", "showFloatAds", "showBoxAds", "hideBannerAds",
                                        "hideNativeAds", "hideFloatAds", "hideBoxAds"}));
}

TEST_F(AdRulesTest, AMissingRectangleIsLoggedAndSendsNothing) {
    Client* c = Boot();
    host->calls.clear();
    // This test does not set isADRemoved, so the missing rectangle is what stops the native advert
    // here, as the log line confirms.
    c->Ads().ShowNative(nullptr, nullptr, "");
    c->Ads().ShowFloat(nullptr, nullptr, "");
    c->Ads().ShowBox(nullptr, nullptr, "");
    EXPECT_TRUE(host->calls.empty());
    for (const char* line : {"[AdModule]:ShowNative Rect is NULL", "[AdModule]:ShowFloat Rect is NULL",
                             "[AdModule]:ShowBox Rect is NULL"})
        EXPECT_TRUE(h.log().Contains(line)) << line;
}

TEST_F(AdRulesTest, TheAreaTextOfARectangleOnAnOverlayCanvas) {
    const float w = static_cast<float>(engine::Screen::width()),
                ht = static_cast<float>(engine::Screen::height());
    // The text reads left, top, width and height as fractions of the screen, with the top measured
    // downwards although the rows measure upwards. In the last row the upper edge lies at a
    // quarter of the height, so the top is 1 - 0.25 = 0.75.
    struct Row {
        float x, y, width, height;  // screen pixels, from the bottom left
        const char* area;
    } rows[] = {
        {0, 0, w, ht, "0|0|1|1"},
        {0, ht / 2, w / 2, ht / 2, "0|0|0.5|0.5"},
        {w / 4, 0, w / 2, ht / 4, "0.25|0.75|0.5|0.25"},
    };
    for (const Row& r : rows) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Area");
        auto* rect = engine::RectTransform::Of(go->transform());
        // With both anchors and the pivot in the bottom left corner, the anchored position is that
        // corner and the size delta is the full size, so the row's pixels can be used unchanged.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({r.x, r.y});
        rect->SetSizeDelta({r.width, r.height});
        EXPECT_EQ(AdsModule::GetCornerInfo(*rect, nullptr), r.area);
    }
}

// ---- the hide window ------------------------------------------------------------------------------------

class HideWindowTest : public ::testing::Test {
protected:
    /// 2026-01-05 is a Monday; `day` 0 is Sunday 2026-01-11 so the week runs Monday to Sunday.
    void At(int day, int hour, int minute) {
        // Day 1 becomes the 5th and day 6 the 10th; Sunday, numbered 0, has to be moved to the
        // 11th to follow them.
        const int date = day == 0 ? 11 : 4 + day;
        // The same offset turns the local time into Unix seconds here and back again when the
        // window reads the clock, so the hour a row names is the hour the window sees.
        h.SetUnixSeconds(engine::DateTime::ToUnix(2026, 1, date, hour, minute, 0, kOffset));
        h.SetTimeZoneOffset(kOffset);
    }
    static constexpr int64_t kOffset = 8 * 3600;  // the zone is ours to choose; not the machine's
    engine::testing::Harness h;
};

TEST_F(HideWindowTest, HouseAdsHideInsideTheWindowOnTheDaysItNames) {
    // The first pair is the days, the second the hours, with the end hour left out: [9, 18] still
    // hides at 17:59 and shows at 18:00. Days may wrap, so [6, 1] covers Saturday, Sunday and
    // Monday. Reversed hours are not put in order: [22, 20] shows at 21:00, where a swapped pair
    // would hide.
    struct Row {
        const char* window;
        int day, hour, minute;
        bool show;
    } rows[] = {
        {"[[1, 5], [9, 18]]", 2, 8, 59, true},    {"[[1, 5], [9, 18]]", 2, 9, 0, false},
        {"[[1, 5], [9, 18]]", 2, 17, 59, false},  {"[[1, 5], [9, 18]]", 2, 18, 0, true},
        {"[[1, 5], [9, 18]]", 6, 12, 0, true},    {"[[1, 5], [9, 18]]", 5, 12, 0, false},
        {"[[6, 1], [0, 24]]", 6, 0, 0, false},    {"[[6, 1], [0, 24]]", 0, 23, 59, false},
        {"[[6, 1], [0, 24]]", 1, 12, 0, false},   {"[[6, 1], [0, 24]]", 2, 12, 0, true},
        {"[[6, 1], [0, 24]]", 5, 23, 59, true},   {"[[5, 1], [0, 24]]", 5, 0, 0, false},
        {"[[5, 1], [0, 24]]", 4, 23, 0, true},    {"[[2, 2], [10, 12]]", 2, 10, 0, false},
        {"[[2, 2], [10, 12]]", 2, 11, 59, false}, {"[[2, 2], [10, 12]]", 2, 12, 0, true},
        {"[[2, 2], [10, 12]]", 3, 10, 30, true},  {"[[3, 3], [20, 22]]", 3, 21, 59, false},
        {"[[3, 3], [22, 20]]", 3, 21, 0, true},   {"[[0, 0], [0, 24]]", 0, 5, 0, false},
    };
    for (const Row& r : rows) {
        At(r.day, r.hour, r.minute);
        AdShowTime window(JArray::Parse(r.window));
        EXPECT_TRUE(window.valid());
        EXPECT_EQ(window.IsShow(), r.show)
            << r.window << " day " << r.day << " " << r.hour << ":" << r.minute;
    }
}

TEST_F(HideWindowTest, AValueThatIsNotTwoPairsOfNumbersIsNoWindow) {
    // Tuesday noon lies inside [[1, 5], [9, 18]], so a near miss of that window, such as the one
    // with "9" as text, would hide the adverts if it were accepted.
    At(2, 12, 0);
    for (const char* value :
         {"[]", "[[1, 5]]", "[[1, 5], 9]", "[[1], [9, 18]]", "[[1, 5], [\"9\", 18]]", "[{\"a\": 1}, [9, 18]]",
          "[[1, 9], [0, 24]]", "[[-1, 5], [0, 24]]", "[null, null]"}) {
        AdShowTime window(JArray::Parse(value));
        EXPECT_FALSE(window.valid()) << value;
        // A malformed value hides nothing. Days must lie in 0 to 6, so 9 and -1 spoil the whole
        // window even though the hours are good.
        EXPECT_TRUE(window.IsShow()) << value;
    }
    AdShowTime absent(JArray(nullptr));
    EXPECT_TRUE(absent.IsShow());
}

TEST_F(HideWindowTest, TheWindowsDaysRunMondayFirstAndWrapOverTheWeeksEnd) {
    // The window's own days do not matter here. One object serves all rows, which also shows that
    // GetWeekDays replaces the list instead of adding to it.
    AdShowTime window(JArray::Parse("[[1, 5], [9, 18]]"));
    struct Row {
        int start, end;
        std::vector<int> days;
    } rows[] = {
        {1, 5, {1, 2, 3, 4, 5}}, {6, 1, {1, 6, 0}}, {0, 0, {0}},
        {5, 1, {1, 5, 6, 0}},    {2, 2, {2}},       {0, 1, {1, 0}},
    };
    for (const Row& r : rows) {
        window.GetWeekDays(r.start, r.end);
        // The order is compared too. It follows the week from Monday, not from the start day: 5 to
        // 1 gives 1, 5, 6, 0, with Sunday last.
        EXPECT_EQ(window.weekDays, r.days) << r.start << ".." << r.end;
    }
}

}  // namespace
