// The video entries: the same rewarded-video pattern on each of them (no video, a video watched to its end,
// left early, answered without a status or with no object), the coin reward through the reward popup, the
// free-coins gate, and the cool-down button's countdown on the virtual clock and across a reopening.

#include <gtest/gtest.h>

#include <functional>

#include "framework/security/PlayerPrefsAES.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/map/AdButton.h"
#include "meta/map/AdComing.h"
#include "meta/map/MapScene.h"
#include "meta/map/WatchAdPopup.h"
#include "tests/meta/MetaPopupFixture.h"

namespace metapopups {
namespace {

// Runs every entry against the same table of video endings, so that a new entry or a new ending is
// one more row. The click starts a video if one is ready, Finish delivers its answer, and a frame
// later the reward popup has opened and credited the coins. The other tests follow what a watched
// video leaves behind: the closed gate for free coins and the stored watch time of the cool-down
// button. All of them share a MapScene made by the fixture, and time moves only through the
// harness.
struct VideoEnd {
    const char* name;
    bool ready;
    const char* answer;  // null: no object
    bool pays;
    const char* tip;
};
// Only the first ending pays. Where ready is false no video starts, so its answer is never
// delivered and the toast comes straight from the click.
const VideoEnd kEnds[] = {
    {"watched", true, R"({"Status": true})", true, ""},
    {"left early", true, R"({"Status": false})", false, "Watch the whole video to get the reward."},
    {"no status", true, R"({"Stat": true})", false, "Watch the whole video to get the reward."},
    {"not an object", true, nullptr, false, "Watch the whole video to get the reward."},
    {"no video", false, nullptr, false, "No video right now. Please try again later."},
};

// The click receives the fixture, because some entries must first build their own button or popup
// with its help, while the map's entries need only the scene.
struct Entry {
    const char* name;
    std::function<void(MetaPopupFixture&)> click;
    const char* event;  // reported on every click, or null
};

class VideoEntries : public MetaPopupFixture {
protected:
    // The entries reach the scene through MapScene::Ins(), so it has to exist and have had a frame
    // before the first click.
    VideoEntries() {
        map = engine::GameObject::Create("MapScene")->AddComponent<MapScene>();
        h.Step();
    }
    MapScene* map = nullptr;
};

TEST_F(VideoEntries, EveryEntryPaysTenCoinsOnlyForAVideoWatchedToItsEnd) {
    const Entry entries[] = {
        {"map free coins", [](MetaPopupFixture&) { MapScene::Ins()->WatchAdClick(); }, "首页激励广告"},
        {"map coin button without purchases", [](MetaPopupFixture&) { MapScene::Ins()->CoinButtonClick(); },
         nullptr},
        {"cool-down button",
         [](MetaPopupFixture& f) {
             // An earlier run that paid has stored its watch time, and a button made within 300 s
             // of it would still be cooling and ignore the click. Zero puts that time far in the
             // past.
             Tessel::Security::PlayerPrefsAES::SetLong(AdButton::WatchAdTime, 0);
             AdButton* b = engine::GameObject::Create("AdButton")->AddComponent<AdButton>();
             f.h.Step();
             b->AdBtnClick();
         },
         "首页激励广告"},
        {"watch-ad popup",
         [](MetaPopupFixture& f) {
             engine::GameObject* p = f.Open("Prefabs/Popups/WatchAdPopup", true, true);
             f.h.Step();
             p->GetComponent<WatchAdPopup>()->GoClick();
         },
         nullptr},
    };
    // Four entries with five endings give 20 runs in one fixture. The runs after a paid one follow
    // within seconds and still expect a video, so the map's click does not itself depend on the
    // gate for free coins.
    for (const Entry& e : entries)
        for (const VideoEnd& a : kEnds) {
            SCOPED_TRACE(std::string(e.name) + ", " + a.name);
            Data().SetAmount(RewardType::PlayCoin, 0);
            client.ads.ready = a.ready;
            // Drops requests left over from the run before, so that Finish answers the video of
            // this click.
            client.ads.pending.clear();
            // The counters grow over all runs, so each run compares with the values from just
            // before its click.
            const int shown = client.ads.shown, paused = music.paused, resumed = music.resumed;
            events.clear();
            e.click(*this);
            EXPECT_EQ(client.ads.shown, shown + (a.ready ? 1 : 0));
            if (a.ready) {
                EXPECT_EQ(client.ads.placements.back(), "");
                EXPECT_EQ(music.paused, paused + 1) << "the music pauses when the video starts";
                client.ads.Finish(a.answer ? Answer(a.answer) : JObject(nullptr));
                EXPECT_EQ(music.resumed, resumed + 1) << "and comes back whatever its end";
            }
            EXPECT_EQ(Tip(), a.tip);
            EXPECT_EQ(EventsNamed("首页激励广告").size(), e.event ? 1u : 0u)
                << "reported whether or not it pays";
            // The reward popup needs this frame; the coins are not yet credited when the video
            // ends.
            h.Step();
            EXPECT_EQ(Coins(), a.pays ? 10 : 0) << "credited when the reward popup opens";
            EXPECT_EQ(RewardPopup() != nullptr, a.pays);
            // Left open, it would be found by the next run's RewardPopup() and make an ending that
            // pays nothing look paid.
            if (engine::GameObject* reward = RewardPopup()) engine::DestroyImmediate(reward);
            h.RunFor(2.1);  // the toast and the popups go
        }
}

TEST_F(VideoEntries, TheFreeCoinsGateStaysClosedFor600SecondsAfterAVideo) {
    client.ads.ready = true;
    EXPECT_TRUE(Data().GetMapAdStatus());
    map->WatchAdClick();
    client.ads.Finish(Answer(R"({"Status": false})"));
    EXPECT_TRUE(Data().GetMapAdStatus()) << "a video left early opens no gate";
    map->WatchAdClick();
    client.ads.Finish(Answer(R"({"Status": true})"));
    EXPECT_FALSE(Data().GetMapAdStatus());
    // The edge is exact: after 599 s the gate is still closed, and with one more second, at 600,
    // it is open.
    h.SkipTime(599);
    EXPECT_FALSE(Data().GetMapAdStatus());
    h.SkipTime(1);
    EXPECT_TRUE(Data().GetMapAdStatus());
}

TEST_F(VideoEntries, TheCoolDownCountsFiveMinutesDownAndSurvivesAReopening) {
    client.ads.ready = true;
    // Builds a button with just the two parts it switches between. They are assigned before the
    // Step, so the button's first frame already finds them.
    auto open = [&] {
        AdButton* b = engine::GameObject::Create("AdButton")->AddComponent<AdButton>();
        engine::GameObject* text = engine::GameObject::Create("Time");
        b->timeText = engine::Ref<engine::Text>(text->AddComponent<engine::Text>());
        b->coin = engine::Ref<engine::GameObject>(engine::GameObject::Create("Coin"));
        h.Step();
        return b;
    };
    Data().SetAmount(RewardType::PlayCoin, 0);
    AdButton* button = open();
    EXPECT_TRUE(button->coin->activeSelf());
    EXPECT_FALSE(button->timeText->gameObject()->activeSelf());
    button->AdBtnClick();
    client.ads.Finish(Answer(R"({"Status": true})"));
    // The text is there as soon as the video ends, with no frame between: 300 s are 05:00.
    EXPECT_EQ(button->timeText->text, "05:00");
    EXPECT_FALSE(button->coin->activeSelf());
    button->AdBtnClick();
    EXPECT_EQ(client.ads.shown, 1) << "a click while cooling does nothing";
    h.RunFor(1.01);
    EXPECT_EQ(button->timeText->text, "04:59");
    // Moves the wall clock only; the text changes with the next tick. By then 1.01 + 98 + 1.01 =
    // 100.02 s have passed, which leaves 200 s or 03:20.
    h.SkipTime(98);
    h.RunFor(1.01);
    EXPECT_EQ(button->timeText->text, "03:20");

    // Shown again at T + 100: the countdown goes on from the stored watch time.
    engine::DestroyImmediate(button->gameObject());
    // A new object with no memory of the old one, so the same 03:20 can only come from the stored
    // time.
    button = open();
    EXPECT_EQ(button->timeText->text, "03:20");
    EXPECT_TRUE(button->timeText->gameObject()->activeSelf());
    // 100.02 + 198 + 1.01 = 299.03 s, so one second is left; the next tick passes 300 and brings
    // the coin back.
    h.SkipTime(198);
    h.RunFor(1.01);
    EXPECT_EQ(button->timeText->text, "00:01");
    EXPECT_FALSE(button->coin->activeSelf());
    h.RunFor(1.01);
    EXPECT_TRUE(button->coin->activeSelf()) << "ready again at T + 300";
    EXPECT_FALSE(button->timeText->gameObject()->activeSelf());
    EXPECT_EQ(Coins(), 10) << "one reward";
}

TEST_F(VideoEntries, TheNoticeBeforeAnAdvertClosesWhateverTheOutcomeAndPaysNothing) {
    for (const VideoEnd& a : kEnds) {
        SCOPED_TRACE(a.name);
        Data().SetAmount(RewardType::PlayCoin, 0);
        client.ads.ready = a.ready;
        engine::GameObject* notice = Open("Prefabs/Popups/AdComing", true, true);
        h.Step();
        // The Ref turns false once the popup is destroyed, whereas the plain pointer could not be
        // tested after that.
        engine::Ref<engine::GameObject> held(notice);
        notice->GetComponent<AdComing>()->OkClick();
        if (a.ready) {
            h.RunFor(0.6);
            EXPECT_TRUE(held) << "open while the advert shows";
            client.ads.Finish(a.answer ? Answer(a.answer) : JObject(nullptr));
        }
        // Once an advert has been shown there is no toast, even if it was left early, unlike at
        // the paying entries. Only a missing video is reported.
        EXPECT_EQ(Tip(), a.ready ? "" : a.tip);
        h.RunFor(0.6);
        EXPECT_FALSE(held);
        EXPECT_EQ(Coins(), 0);
        // Lets the toast of the last row go before the next one reads Tip().
        h.RunFor(2);
    }
}

}  // namespace
}  // namespace metapopups
