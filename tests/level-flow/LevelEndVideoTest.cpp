// The coin video of the win and final-lose popups: no video, a video watched to its end, one left early or
// answered without a status; the music paused and resumed around it and the click reported either way.

#include <gtest/gtest.h>

#include "EndingsFixture.h"
#include "level-flow/FinalLosePopup.h"
#include "level-flow/UIWinPopup.h"

namespace endings {
namespace {

using engine::GameObject;

// One row is one way the offer can end. The answer is the JSON handed to the advert's callback; it
// is null exactly where ready is false, because then no callback is waiting.
struct VideoCase {
    const char* name;
    bool won;             // the win popup, else the final-lose popup
    bool ready;           // a video can be shown
    const char* answer;   // the video's end, or null when none is shown
    int coins;            // coins gained
    // Whether the advert button is still active afterwards: it goes once the coins are given and
    // stays while the player may try again.
    bool buttonStays;
    const char* tip;
};

class LevelEndVideo : public EndingsFixture, public ::testing::WithParamInterface<VideoCase> {};

// Drives either popup through the same steps. For WinWatched the coins go from 30 to 40, the
// button disappears and the toast names the 10 coins; for WinLeftEarly the coins stay at 30 and
// the button remains.
TEST_P(LevelEndVideo, GivesTenCoinsOnlyForAVideoWatchedToItsEnd) {
    const VideoCase& c = GetParam();
    BuildBoard();
    Data().SetAmount(RewardType::PlayCoin, 30);
    client.ads.ready = c.ready;
    GameObject* popup = Open(c.won ? "Prefabs/Popups/WinPopup" : "Prefabs/Popups/FinalLosePopup", false, true);
    ASSERT_NE(popup, nullptr);
    // The button is looked at after 1.5 seconds of play, and the asserts below need it to be
    // active together with its parents by then.
    h.RunFor(1.5);
    GameObject* adBtn = c.won ? popup->GetComponent<UIWinPopup>()->adBtn.Get()
                              : popup->GetComponent<FinalLosePopup>()->adBtn.Get();
    ASSERT_NE(adBtn, nullptr);
    ASSERT_TRUE(adBtn->activeInHierarchy());

    if (c.won)
        popup->GetComponent<UIWinPopup>()->WatchAdClick();
    else
        popup->GetComponent<FinalLosePopup>()->WatchADClick();
    EXPECT_EQ(client.ads.shown, c.ready ? 1 : 0);
    if (c.ready) {
        EXPECT_EQ(client.ads.placements, std::vector<std::string>{""});
        // The music is paused as soon as the video is shown and must not resume until the answer
        // arrives, so both counters are read before and after Finish.
        EXPECT_EQ(music.paused, 1);
        EXPECT_EQ(music.resumed, 0);
        h.Step(3);
        // The answer is delivered by hand after three frames, which stands for a video that runs
        // while the game keeps stepping.
        client.ads.Finish(Answer(c.answer));
        EXPECT_EQ(music.resumed, 1);
    }
    h.Step();
    EXPECT_EQ(Coins(), 30 + c.coins);
    EXPECT_EQ(adBtn->activeSelf(), c.buttonStays);
    EXPECT_EQ(Tip(), c.tip);
    // The click event is expected in every row, even when no video could be shown, and exactly
    // once.
    auto clicks = EventsNamed("结算激励广告点击");
    ASSERT_EQ(clicks.size(), 1u);
    // The flag is compared as text, so the capital letter in True and False is part of the
    // expected event.
    EXPECT_EQ(clicks[0].params, std::vector<std::string>{c.won ? "胜利=True" : "胜利=False"});
}

// The row with an empty object checks that a missing Status counts as a video not watched to its
// end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEndVideo,
    ::testing::Values(
        VideoCase{"WinNoVideo", true, false, nullptr, 0, true, "No video right now. Please try again later."},
        VideoCase{"WinWatched", true, true, R"({"Status": true})", 10, false, "You got 10 coins!"},
        VideoCase{"WinLeftEarly", true, true, R"({"Status": false})", 0, true,
                  "Watch the whole video to get the reward."},
        VideoCase{"WinNoStatus", true, true, R"({})", 0, true, "Watch the whole video to get the reward."},
        VideoCase{"LoseNoVideo", false, false, nullptr, 0, true, "No video right now. Please try again later."},
        VideoCase{"LoseWatched", false, true, R"({"Status": true})", 10, false, "You got 10 coins!"},
        VideoCase{"LoseLeftEarly", false, true, R"({"Status": false})", 0, true,
                  "Watch the whole video to get the reward."}),
    [](const auto& info) { return std::string(info.param.name); });

// The reward must not depend on the popup that asked for the video: the popup is gone when the
// answer arrives, yet the coins go from 0 to 10 and nothing is logged as an error.
TEST_F(EndingsFixture, AVideoThatEndsAfterTheSceneWentStillPaysItsCoins) {
    BuildBoard();
    Data().SetAmount(RewardType::PlayCoin, 0);
    client.ads.ready = true;
    GameObject* popup = Open("Prefabs/Popups/WinPopup", false, true);
    h.RunFor(1.5);
    popup->GetComponent<UIWinPopup>()->WatchAdClick();
    engine::Destroy(popup);
    // These frames let the destruction take effect before the callback runs.
    h.Step(2);
    client.ads.Finish(Answer(R"({"Status": true})"));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

}  // namespace
}  // namespace endings
