// The win popup: the stars one by one with their sounds and bursts, the buttons and the count-up, the coins
// of a first three-star result, the new-best mark, the report, the next button's coins and the level the
// map opens next, and the varying button order.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EndingsFixture.h"
#include "engine/core/Random.h"
#include "level-flow/UIWinPopup.h"

namespace endings {
namespace {

using engine::GameObject;

// Used only as the unit of tolerance for measured times: a part may show up to two and a half of
// these away from its expected moment.
constexpr double kFrame = 1.0 / 60;

struct WinPopupTest : EndingsFixture {
    UIWinPopup* OpenWin() {
        GameObject* popup = Open("Prefabs/Popups/WinPopup", false, true);
        return popup ? popup->GetComponent<UIWinPopup>() : nullptr;
    }
};

// ---- stars, buttons and the first three-star coins ----

struct StarsCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    int star, oldStar;
    bool vip;
    // The gain expected over the starting 100 coins; 0 also means that both coin marks must stay
    // hidden.
    int coinsPaid;
    const char *nextCoinLabel, *rewardLabel;  // the template's texts unless VIP
};

class WinStars : public WinPopupTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(WinStars, ShowOneByOneThenTheButtonsAndPayTheFirstThreeStarCoins) {
    const StarsCase& c = GetParam();
    BuildBoard();
    board->score = 420;
    board->star = c.star;
    board->oldStar = c.oldStar;
    vip.vip = c.vip;
    Data().SetAmount(RewardType::PlayCoin, 100);

    UIWinPopup* win = OpenWin();
    ASSERT_NE(win, nullptr);
    double opened = engine::Time::timeAsDouble();
    // When each part first shows, in seconds after the popup opened.
    std::map<std::string, double> firstShown;
    // Keeps only the first sighting, so a part that stays active or is shown again does not move
    // its recorded time.
    auto watch = [&](const std::string& name, bool shown) {
        if (shown && !firstShown.count(name)) firstShown[name] = engine::Time::timeAsDouble() - opened;
    };
    // Two seconds of frames, well past the last expected event, the third star at 1.1 s, so a part
    // missing from the map really never showed.
    for (int frame = 0; frame < 120; ++frame) {
        h.Step();
        watch("star1", win->star1->gameObject()->activeSelf());
        watch("star2", win->star2->gameObject()->activeSelf());
        watch("star3", win->star3->gameObject()->activeSelf());
        watch("btns", win->btns->activeSelf());
        watch("score", win->scoreText->gameObject()->activeSelf());
    }

    // The buttons come with the second star, or with the first star's moment when fewer than two
    // were won. With three stars the order is 0.5 s, 0.8 s together with the buttons, then 0.8 +
    // 0.3 = 1.1 s.
    double buttons = c.star >= 2 ? 0.8 : 0.5;
    std::vector<std::string> sounds;
    auto near = [&](const char* part, double at) {
        // A failed ASSERT leaves only this lambda, so the remaining parts are still checked; it
        // also keeps the lookup below from inserting a zero time for a missing part.
        ASSERT_TRUE(firstShown.count(part)) << part << " never showed";
        EXPECT_NEAR(firstShown[part], at, 2.5 * kFrame) << part;
    };
    if (c.star >= 1) near("star1", 0.5);
    if (c.star >= 2) near("star2", 0.8);
    if (c.star >= 3) near("star3", buttons + 0.3);
    near("btns", buttons);
    near("score", buttons);
    for (int n = 1; n <= 3; ++n) {
        // Checks both directions: a won star must have shown, and one not won must have stayed
        // hidden for the whole run.
        EXPECT_EQ(firstShown.count("star" + std::to_string(n)) > 0, n <= c.star) << "star " << n;
        if (n <= c.star) sounds.push_back("Star" + std::to_string(n));
        // Each shown star carries its burst.
        engine::Image* star = n == 1 ? win->star1.Get() : n == 2 ? win->star2.Get() : win->star3.Get();
        EXPECT_EQ(star->transform()->childCount() > 0, n <= c.star) << "burst of star " << n;
    }
    // Compares the whole list, so a repeated, extra or misordered sound fails too; without stars
    // nothing may have played.
    EXPECT_EQ(audio.played, sounds);

    EXPECT_EQ(Coins(), 100 + c.coinsPaid);
    EXPECT_EQ(win->nextCoin->activeSelf(), c.coinsPaid > 0);
    EXPECT_EQ(win->reward->activeSelf(), c.coinsPaid > 0);
    // The labels are checked even while hidden: a VIP repeating three stars still expects the
    // template's "2", as the VIP text comes only with a payment.
    EXPECT_EQ(win->nextCoinT->text, c.nextCoinLabel);
    EXPECT_EQ(win->rewardCoin->text, c.rewardLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinStars,
    ::testing::Values(StarsCase{"NoStar", 0, 0, false, 0, "2", "x2"},
                      StarsCase{"OneStar", 1, 0, false, 0, "2", "x2"},
                      StarsCase{"TwoStars", 2, 1, false, 0, "2", "x2"},
                      StarsCase{"FirstThreeStars", 3, 2, false, 2, "2", "x2"},
                      StarsCase{"FirstThreeStarsVip", 3, 0, true, 10, "10", "x10"},
                      StarsCase{"ThreeStarsAgain", 3, 3, false, 0, "2", "x2"},
                      StarsCase{"ThreeStarsAgainVip", 3, 3, true, 0, "2", "x2"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the score ----

TEST_F(WinPopupTest, TheScoreCountsUpInWholeNumbersToTheExactScore) {
    BuildBoard();
    board->score = 1237;
    board->star = 1;
    UIWinPopup* win = OpenWin();
    h.Step();  // its first frame hides the label
    ASSERT_TRUE(h.RunUntil([&] { return win->scoreText->gameObject()->activeSelf(); }, 2));
    std::vector<int> shown;
    // The count-up lasts 90 frames, so index 80 is still on its way, at about 1237 * 81 / 90 =
    // 1113, and the last of the 100 samples lies past the end.
    for (int frame = 0; frame < 100; ++frame) {
        h.Step();
        shown.push_back(std::stoi(win->scoreText->text));
    }
    for (size_t k = 1; k < shown.size(); ++k) EXPECT_LE(shown[k - 1], shown[k]) << "frame " << k;
    // Linear over 1.5 s: half way after 0.75 s.
    EXPECT_NEAR(shown[44], 1237 / 2, 1237 * 0.05);
    EXPECT_LT(shown[80], 1237);
    EXPECT_EQ(shown.back(), 1237);
}

// The mark needs a strictly higher score: 300 against an old 299 shows it, an equal 300 does not.
struct RecordCase {
    int oldScore, score;
    bool shown;
};
class NewRecord : public WinPopupTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(NewRecord, ShowsOnlyForAScoreAboveTheOldBest) {
    BuildBoard();
    board->oldScore = GetParam().oldScore;
    board->score = GetParam().score;
    UIWinPopup* win = OpenWin();
    h.Step();
    EXPECT_EQ(win->newRecord->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewRecord,
                         ::testing::Values(RecordCase{0, 300, true}, RecordCase{299, 300, true},
                                           RecordCase{300, 300, false}, RecordCase{500, 300, false}));

TEST_F(WinPopupTest, ReportsTheWonLevel) {
    BuildBoard();
    OpenWin();
    h.Step();
    auto reports = EventsNamed("等级胜负");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].params, std::vector<std::string>{"等级=7_胜利"});
}

// ---- next ----

TEST_F(WinPopupTest, NextPaysItsCoinsOnceAndTheMapOpensTheNextLevel) {
    BuildBoard();
    Data().SetAmount(RewardType::PlayCoin, 50);
    UIWinPopup* win = OpenWin();
    h.Step();
    // No frame passes between the three calls, so the guard against paying again must hold at
    // once; three payments would give 56 instead of 52.
    win->MapAutoPopup();
    win->MapAutoPopup();  // taps while the scene fades out
    win->MapAutoPopup();
    EXPECT_EQ(Coins(), 52);
    EXPECT_EQ(Tuning().autoPopup, kLevel + 1);
}

TEST_F(WinPopupTest, TheVideoButtonIsFirstOrSecondAtRandom) {
    BuildBoard();
    std::set<int> places;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        // Seeded before the popup opens, so its button order depends on this seed and the test
        // repeats exactly.
        engine::Random::Look().Seed(seed);
        UIWinPopup* win = OpenWin();
        h.Step();
        places.insert(win->adBtn->transform()->GetSiblingIndex());
        engine::Destroy(win->gameObject());
        h.Step();
    }
    // Equality asks for both places across the sixteen seeds and also rejects any third one.
    EXPECT_EQ(places, (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace endings
