// What the desktop host shows of adverts: the advert panel that plays a video for 5 s or an interstitial
// for 3 s on the unscaled clock, its close button, the banner strip that takes no touches and the framed
// placeholders of area adverts.

#include <gtest/gtest.h>

#include "client/bridge/DesktopPanels.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/client/ClientFixture.h"

namespace {

using namespace GameClient;
using clienttest::ClientTest;
using Tessel::Data::Json::JObject;

// Orders adverts through the ads module and follows them by the panels found in the scene and by
// the callbacks' tallies. Each callback writes into an Answers by reference, so that object has to
// outlive any answer still to come. The finish tally keeps "no object" apart from "an object
// without a true Status", because unwatched adverts depend on that difference. Panels close within
// the call that ends them, while the finish after a close is read a frame later. The area tests
// trace a rectangle from screen pixels to fractions and back to anchors.
struct Answers {
    int starts = 0, finishes = 0;
    bool hadObject = false;
    bool status = false;
};

class DesktopAdvertTest : public ClientTest {
protected:
    // Replaces the whole settings object, so every field other than the video returns to its
    // default. It works on a running host and counts for the adverts shown after it.
    void UseVideo(const std::string& video) {
        DesktopHost::Settings s;
        s.video = video;
        host->SetSettings(s);
    }
    // Goes through the current client, so Boot must have run. A missing object and a missing
    // Status both leave the status false; hadObject tells them apart.
    void Video(Answers& a) {
        Client::Ins()->Ads().ShowVideo(
            "", [&a](const JObject&) { ++a.starts; },
            [&a](const JObject& o) {
                ++a.finishes;
                a.hadObject = o != nullptr;
                a.status = o != nullptr && o["Status"].OptBool(false);
            });
    }
    void Inter(Answers& a) {
        Client::Ins()->Ads().ShowInter(
            "start", [&a](const JObject&) { ++a.starts; },
            [&a](const JObject& o) {
                ++a.finishes;
                a.hadObject = o != nullptr;
            });
    }
    bool Shown(const std::string& path) { return h.Find(path) != nullptr; }
};

TEST_F(DesktopAdvertTest, AWatchedVideoPlaysFiveSecondsInTheAdvertPanel) {
    Boot();
    EXPECT_TRUE(Client::Ins()->Ads().IsVideoReady("")) << "the desktop's default is a video to watch";
    Answers a;
    Video(a);
    h.Step();
    EXPECT_EQ(a.starts, 1) << "the start is answered as the panel opens";
    EXPECT_TRUE(Shown("DesktopHost/Advert"));
    EXPECT_TRUE(Shown("DesktopHost/Advert/Close"));
    // One frame and 4.9 s are still short of the 5 s; the 0.2 s that follow carry the clock past
    // the end.
    h.RunFor(4.9);
    EXPECT_EQ(a.finishes, 0);
    EXPECT_TRUE(Shown("DesktopHost/Advert"));
    h.RunFor(0.2);
    EXPECT_EQ(a.finishes, 1);
    EXPECT_TRUE(a.status);
    EXPECT_FALSE(Shown("DesktopHost/Advert"));
    h.RunFor(6);
    EXPECT_EQ(a.finishes, 1) << "one answer only";
}

TEST_F(DesktopAdvertTest, TheAdvertCountsUnscaledTimeSoAPausedGameStillSeesItEnd) {
    Boot();
    Answers a;
    Video(a);
    engine::Time::SetTimeScale(0);
    h.RunFor(5.1);
    // Put back before the checks, since the scale is global and not part of the fixture.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(a.finishes, 1);
    EXPECT_TRUE(a.status);
}

TEST_F(DesktopAdvertTest, TheCloseButtonEndsTheVideoUnwatchedAtOnce) {
    Boot();
    Answers a;
    Video(a);
    h.RunFor(1);
    engine::GameObject* close = h.Find("DesktopHost/Advert/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->GetComponent<engine::Button>(), nullptr);
    close->GetComponent<engine::Button>()->Press();
    // No step lies between the press and this check: the panel goes during the press, and only the
    // answer waits for the next frame.
    EXPECT_FALSE(Shown("DesktopHost/Advert"));
    h.Step();
    EXPECT_EQ(a.finishes, 1);
    EXPECT_TRUE(a.hadObject);
    EXPECT_FALSE(a.status);
    // Runs to about 6 s after the opening, past the moment at which the video would have ended by
    // itself.
    h.RunFor(5);
    EXPECT_EQ(a.finishes, 1) << "the panel's own end never answers again";
}

TEST_F(DesktopAdvertTest, EachVideoSettingAnswersAsItSays) {
    // In the "none" row the video is not ready and never starts, yet the finish is still answered,
    // so a caller waiting for it is not left hanging. A skipped video does report a start, but
    // shows no panel and ends without a true Status.
    struct Row {
        const char* video;
        bool ready;
        int starts;
        bool panel;
        double wait;  // seconds until the finish is in
        bool status;
    } rows[] = {
        {"watch", true, 1, true, 5.05, true},
        {"skip", true, 1, false, 0.02, false},
        {"none", false, 0, false, 0.02, false},
    };
    Boot();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.video);
        UseVideo(r.video);
        EXPECT_EQ(Client::Ins()->Ads().IsVideoReady(""), r.ready);
        // Made anew for each row and gone at the end of it, which is why the row's wait must cover
        // the finish.
        Answers a;
        Video(a);
        h.Step();
        EXPECT_EQ(a.starts, r.starts);
        EXPECT_EQ(Shown("DesktopHost/Advert"), r.panel);
        h.RunFor(r.wait);
        EXPECT_EQ(a.finishes, 1);
        EXPECT_EQ(a.status, r.status);
    }
}

TEST_F(DesktopAdvertTest, AnInterstitialPlaysThreeSecondsWhenVideosAreWatched) {
    // Unlike a video, an interstitial under "none" gives no finish at all; its 3.5 s wait outlasts
    // the 3 s an advert would play. A beforeEnd of 0 skips the halfway check. For "watch", 2.9 s
    // is too early and 0.2 s more passes the end.
    struct Row {
        const char* video;
        int starts;
        bool panel;
        double beforeEnd, end;
        int finishes;
    } rows[] = {
        {"watch", 1, true, 2.9, 0.2, 1},
        {"skip", 1, false, 0, 0.02, 1},
        {"none", 0, false, 0, 3.5, 0},
    };
    Boot();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.video);
        UseVideo(r.video);
        Answers a;
        Inter(a);
        h.Step();
        EXPECT_EQ(a.starts, r.starts);
        EXPECT_EQ(Shown("DesktopHost/Advert"), r.panel);
        if (r.beforeEnd > 0) {
            h.RunFor(r.beforeEnd);
            EXPECT_EQ(a.finishes, 0);
        }
        h.RunFor(r.end);
        EXPECT_EQ(a.finishes, r.finishes);
        EXPECT_EQ(a.hadObject, r.finishes > 0);
    }
}

TEST_F(DesktopAdvertTest, ANewAdvertEndsTheOneStillPlayingAsClosed) {
    Boot();
    Answers first, second;
    Video(first);
    h.RunFor(1);
    Video(second);
    h.Step();
    EXPECT_EQ(first.finishes, 1);
    EXPECT_FALSE(first.status);
    // This stretch covers the second video's end and also the time at which the first would have
    // run out, so a timer left over from the first would raise its count to 2.
    h.RunFor(5.1);
    EXPECT_EQ(second.finishes, 1);
    EXPECT_TRUE(second.status);
    EXPECT_EQ(first.finishes, 1);
}

TEST_F(DesktopAdvertTest, TheBannerStripShowsAtTheFootAndTakesNoTouches) {
    Boot();
    // The raycast below is asked of the current event system, so one has to exist in the scene.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Client::Ins()->Ads().ShowBanner("");
    h.Step();
    engine::GameObject* strip = h.Find("DesktopHost/Banner");
    ASSERT_NE(strip, nullptr);
    engine::Vector3 corners[4];
    // Corner 0 is used as the lower left, 1 as the upper left and 2 as the upper right.
    engine::RectTransform::Of(strip->transform())->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, 0, 0.5) << "at the foot of the screen";
    EXPECT_NEAR(corners[2].x - corners[0].x, engine::Screen::width(), 0.5) << "as wide as the screen";
    EXPECT_GT(corners[1].y, 0);
    // The middle of the strip. The check for a height above zero comes first, because a flat strip
    // would be missed by the touch for the wrong reason.
    const engine::Vector2 inside{engine::Screen::width() * 0.5f, (corners[0].y + corners[1].y) * 0.5f};
    engine::RaycastResult hit = engine::EventSystem::current()->RaycastTop(inside);
    EXPECT_EQ(hit.gameObject.Get(), nullptr) << "a touch on the strip reaches what lies under it";

    Client::Ins()->Ads().HideBanner();
    EXPECT_FALSE(Shown("DesktopHost/Banner"));
    EXPECT_FALSE(host->bannerShown);
}

TEST_F(DesktopAdvertTest, AreaAdvertsShowAFrameOverTheirAreaUntilHidden) {
    Boot();
    auto* canvasRect = engine::GameObject::CreateWith<engine::RectTransform>("Area");
    auto* rect = engine::RectTransform::Of(canvasRect->transform());
    // With both anchors and the pivot at the lower left corner, the anchored position and the size
    // delta are plain pixel coordinates.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    // The lower right quarter of the screen, in screen pixels as an overlay canvas has them.
    const float w = static_cast<float>(engine::Screen::width()),
                ht = static_cast<float>(engine::Screen::height());
    rect->SetAnchoredPosition({w / 2, 0});
    rect->SetSizeDelta({w / 2, ht / 2});
    Client::Ins()->Ads().ShowBox(rect, nullptr, "map");
    EXPECT_EQ(host->record.back().name, "showBoxAds");
    // The four parts are left, top, width and height as fractions of the screen, with the top
    // counted downwards. The placed frame turns this upside down again: its lower anchor is 1 -
    // 0.5 - 0.5 = 0 and its upper one 1 - 0.5 = 0.5.
    EXPECT_EQ(std::get<std::string>(host->record.back().args[1]), "0.5|0.5|0.5|0.5");
    h.Step();
    engine::GameObject* frame = h.Find("DesktopHost/Box");
    ASSERT_NE(frame, nullptr);
    auto* placed = engine::RectTransform::Of(frame->transform());
    EXPECT_FLOAT_EQ(placed->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(placed->anchorMin().y, 0);
    EXPECT_FLOAT_EQ(placed->anchorMax().x, 1);
    EXPECT_FLOAT_EQ(placed->anchorMax().y, 0.5f);
    Client::Ins()->Ads().HideBox();
    EXPECT_FALSE(Shown("DesktopHost/Box"));
}

// Needs no client, hence the plain TEST. Sizes must be above zero and position plus size may not
// pass 1, so "0.5|0|0.6|1" fails with 1.1. The text must be used up exactly: a trailing bar or
// letter is refused, as are values that are not finite or, like 1e40, too large for a float.
TEST(DesktopPanelsArea, OnlyFourNumbersInsideTheScreenMakeAnArea) {
    struct Row {
        const char* area;
        bool ok;
    } rows[] = {
        {"0|0|1|1", true},    {"0.25|0.5|0.5|0.25", true}, {"0|0|0|1", false},
        {"0|0|1", false},     {"0|0|1|1|", false},         {"0|0|1|1|0", false},
        {"a|0|1|1", false},   {"0.5x|0|0.5|1", false},     {"|0|1|1", false},
        {"", false},          {"0.5|0|0.6|1", false},      {"-0.1|0|0.5|1", false},
        {"nan|0|1|1", false}, {"inf|0|1|1", false},        {"1e40|0|1|1", false},
    };
    for (const Row& r : rows) {
        float out[4];
        EXPECT_EQ(DesktopPanels::ParseArea(r.area, out), r.ok) << r.area;
    }
}

}  // namespace
