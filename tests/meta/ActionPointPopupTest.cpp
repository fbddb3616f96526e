// The action-point popup: its texts follow the points and the regeneration clock, the coin offers pay and
// grant (points beyond the cap, or one more infinite period), and the video offer follows the rewarded-video
// pattern with six videos a day, refilled on the first opening of a later day.

#include <gtest/gtest.h>

#include "framework/security/PlayerPrefsAES.h"
#include "meta/map/ActionPointPopup.h"
#include "meta/settings/AnimatedButton.h"
#include "tests/meta/MetaPopupFixture.h"
#include "ui/widgets/UIGreyOut.h"

namespace metapopups {
namespace {

using Tessel::Security::PlayerPrefsAES;

// 2026-12-30 00:00:00 UTC.
constexpr int64_t kMidnight = 1798588800;

// Opens the popup over a real points manager, presses its offers through OnClickGetAP and compares
// points, coins, toast, event and stored counters with tables of expected results. The rows of a
// table share one fixture, so each row first sets the state it depends on and closes its popup at
// the end. The parameterised cases below get a fresh fixture each. For a video the press only
// starts it; the outcome arrives when the test calls Finish on the fake adverts.
class APPopup : public MetaPopupFixture {
protected:
    // With a zero offset the local day starts at kMidnight itself, which the day rows at the end
    // count from.
    APPopup() { h.SetTimeZoneOffset(0); }
    // The Step gives the new popup a frame before its texts are read. A missing prefab is recorded
    // as a failure and comes back as null, so callers can stop with an ASSERT.
    ActionPointPopup* OpenPopup() {
        engine::GameObject* popup = Open("Prefabs/Popups/ActionPointPopup", true, true);
        EXPECT_NE(popup, nullptr);
        h.Step();
        return popup ? popup->GetComponent<ActionPointPopup>() : nullptr;
    }
    // Destroys at once instead of going through the popup's own closing. The caller's pointer is
    // dead afterwards and must be assigned again before use.
    void Close(ActionPointPopup* popup) {
        engine::DestroyImmediate(popup->gameObject());
        h.Step();
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // Both signs are required, the grey look and a button that no longer reacts, so a button that
    // only looks disabled does not count.
    static bool VideoGrey(ActionPointPopup* popup) {
        engine::GameObject* button = popup->WatchADButton.Get();
        return TesselUI::UIGreyOut::IsGrey(button->GetComponent<engine::Image>()) &&
               !button->GetComponent<AnimatedButton>()->interactable;
    }
    // Sets an absolute value by adding the difference: from 30 to 10 it adds -20. The first
    // argument is false because the regeneration mode would refuse to go above 30 or to take
    // points away from a fuller bar.
    void SetPoints(int points) { Points().AddAP(false, points - Points().CurrentAP(), false); }
};

TEST_F(APPopup, TheTextsFollowThePointsAndTheClock) {
    SetPoints(30);
    ActionPointPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->aPText), "30/30");
    EXPECT_FLOAT_EQ(popup->slider->value, 1);
    EXPECT_EQ(Text(popup->growthTimeText), "+1 in 00:00") << "at the cap";
    EXPECT_EQ(Text(popup->timestext), "6") << "the first opening ever";
    // The open popup must follow this change by itself, since the texts are read again without a
    // frame between. The last argument is true, so a whole period of 420 s starts now.
    Points().AddAP(false, -5, true);
    EXPECT_EQ(Text(popup->aPText), "25/30");
    EXPECT_FLOAT_EQ(popup->slider->value, 25.0f / 30);
    // Just over one second, enough for one tick: 420 - 1 = 419 s, shown as 06:59.
    h.RunFor(1.02);
    EXPECT_EQ(Text(popup->growthTimeText), "+1 in 06:59");
    // The ticker runs on game time; a wall clock that ran ahead makes the point overdue, never "59:59".
    h.SkipTime(600);
    h.RunFor(1.02);
    // About 419 s were left and 601 s have gone by, so the point is some 180 s overdue and the
    // text is held at zero.
    EXPECT_EQ(Text(popup->growthTimeText), "+1 in 00:00");
}

// The rows fix the prices: offer 1 takes 110 coins for 10 points (500 to 390), offer 2 takes 200
// for 20, and offer 4 takes 300 for 1800 s without limits. One coin short, 199 for offer 2,
// changes neither coins nor points.
TEST_F(APPopup, CoinOffersPayAndGrant) {
    struct Row {
        const char* what;
        int offer;
        int coins, points;
        bool infinite;  // a period runs before
        int coinsAfter, pointsAfter;
        int64_t infiniteAfter;
        const char* tip;
    } rows[] = {
        {"ten at 28", 1, 500, 28, false, 390, 38, 0, ""},
        {"beyond the cap", 2, 200, 30, false, 0, 50, 0, ""},
        {"too few coins", 2, 199, 30, false, 199, 30, 0, "Not enough coins!"},
        {"an infinite period", 4, 300, 10, false, 0, 10, 1800, ""},
        {"one more period", 4, 1000, 10, true, 700, 10, 3600, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Data().SetAmount(RewardType::PlayCoin, r.coins);
        SetPoints(r.points);
        Points().SetIsInfiniteAP(false);
        // An earlier row may have left seconds on the infinite clock, which would be added to this
        // row's result.
        Points().RemainInfiniteTime = 0;
        // This call starts a period of 1800 s, so the purchase in the last row extends it to 3600
        // instead of starting afresh.
        if (r.infinite) Points().SetIsInfiniteAP(true);
        ActionPointPopup* popup = OpenPopup();
        popup->OnClickGetAP(r.offer);
        EXPECT_EQ(Coins(), r.coinsAfter);
        EXPECT_EQ(Points().CurrentAP(), r.pointsAfter);
        EXPECT_EQ(Points().RemainInfiniteTime, r.infiniteAfter);
        EXPECT_EQ(Tip(), r.tip);
        // The event counts presses, not purchases: the row with too few coins expects it as well.
        EXPECT_EQ(EventsNamed("每种体力药水").size(), 1u);
        events.clear();
        Close(popup);
        // Otherwise the row after the refused purchase would still read its toast where it expects
        // none.
        h.RunFor(2.1);  // the toast goes
    }
}

// One way a rewarded video can end. The points field also serves as the flag for success: non-zero
// means that the daily counter must have dropped from 6 to 5.
struct VideoCase {
    const char* name;
    bool ready;
    const char* answer;  // null: absent, not an object
    int points;          // granted
    const char* tip;
};

class APPopupVideo : public APPopup, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(APPopupVideo, OnlyAVideoWatchedToItsEndGrantsAndCounts) {
    const VideoCase& c = GetParam();
    SetPoints(10);
    Data().SetAmount(RewardType::PlayCoin, 0);
    client.ads.ready = c.ready;
    ActionPointPopup* popup = OpenPopup();
    popup->OnClickGetAP(ActionPointPopup::kVideoOffer);
    EXPECT_EQ(client.ads.shown, c.ready ? 1 : 0);
    if (c.ready) {
        EXPECT_EQ(client.ads.placements, std::vector<std::string>{""});
        EXPECT_EQ(music.paused, 1);
        // Two frames pass with the video open, so the answer arrives later than the press, not
        // inside it.
        h.Step(2);
        // A null answer is passed on as a JObject without content, which the popup has to treat
        // like a video left early.
        client.ads.Finish(c.answer ? Answer(c.answer) : JObject(nullptr));
        EXPECT_EQ(music.resumed, 1) << "the music comes back whatever the end";
    }
    EXPECT_EQ(Points().CurrentAP(), 10 + c.points);
    EXPECT_EQ(Text(popup->timestext), c.points ? "5" : "6");
    // The stored counter is checked besides the text, because the next opening starts from it. The
    // default of -1 would expose a key that was never written.
    EXPECT_EQ(PlayerPrefsAES::GetInt(ActionPointPopup::WATCHADTIMES, -1), c.points ? 5 : 6);
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(Coins(), 0) << "the video offer costs nothing";
}

// In NoStatus the key differs only in its first letter. Keys are compared with their case, so it
// counts as missing and grants nothing, although its value is true.
INSTANTIATE_TEST_SUITE_P(
    Answers, APPopupVideo,
    ::testing::Values(
        VideoCase{"Watched", true, R"({"Status": true})", 5, ""},
        VideoCase{"LeftEarly", true, R"({"Status": false})", 0, "Watch the whole video to get the reward."},
        VideoCase{"NoStatus", true, R"({"status": true})", 0, "Watch the whole video to get the reward."},
        VideoCase{"NotAnObject", true, nullptr, 0, "Watch the whole video to get the reward."},
        VideoCase{"NoVideo", false, nullptr, 0, "No video right now. Please try again later."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(APPopup, SixVideosADayAndANewDayAtMidnight) {
    client.ads.ready = true;
    // 20:00, late enough to be an ordinary evening and far enough from midnight for six videos a
    // minute apart to stay within the day.
    h.SetUnixSeconds(kMidnight + 20 * 3600);
    ActionPointPopup* popup = OpenPopup();
    EXPECT_FALSE(VideoGrey(popup));
    for (int k = 0; k < 6; ++k) {
        h.SkipTime(60);
        popup->OnClickGetAP(ActionPointPopup::kVideoOffer);
        client.ads.Finish(Answer(R"({"Status": true})"));
    }
    EXPECT_EQ(Text(popup->timestext), "0");
    EXPECT_TRUE(VideoGrey(popup));
    // Read after the loop, so that only the extra video can make a difference to the comparison
    // below.
    const int points = Points().CurrentAP();
    // A second video that ends after the last one grants nothing.
    popup->OnClickGetAP(ActionPointPopup::kVideoOffer);
    client.ads.Finish(Answer(R"({"Status": true})"));
    EXPECT_EQ(Points().CurrentAP(), points);
    Close(popup);

    struct Row {
        const char* what;
        // What counts is the calendar day, not the time between. 23:59 to 00:01 is only 120 s but
        // crosses 86400 and refills to 6; 00:01 to 23:59:59 is 86339 s within one day and leaves
        // 0.
        int64_t lastVideo, reopen;  // seconds after midnight
        int left;
    } rows[] = {
        {"the same evening", 23 * 3600 + 59 * 60, 23 * 3600 + 59 * 60 + 30, 0},
        {"a video at 23:59, open at 00:01", 23 * 3600 + 59 * 60, 86400 + 60, 6},
        {"open just before midnight", 60, 86399, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Counter, last video and clock are all set before the popup opens, because the refill is
        // decided on opening. The clock is set to an absolute time, so the third row moves it back
        // by 61 s.
        PlayerPrefsAES::SetInt(ActionPointPopup::WATCHADTIMES, 0);
        PlayerPrefsAES::SetLong(ActionPointPopup::LastWatchAD, kMidnight + r.lastVideo);
        h.SetUnixSeconds(kMidnight + r.reopen);
        popup = OpenPopup();
        EXPECT_EQ(Text(popup->timestext), std::to_string(r.left));
        EXPECT_EQ(VideoGrey(popup), r.left == 0);
        Close(popup);
    }
}

}  // namespace
}  // namespace metapopups
