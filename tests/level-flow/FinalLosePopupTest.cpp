// The final-lose popup: the score counted up in a second, the interstitial for players without VIP, the
// report, and the two ways back to the map (the same level's popup opening by itself, or none).

#include <gtest/gtest.h>

#include "EndingsFixture.h"
#include "level-flow/FinalLosePopup.h"

namespace endings {
namespace {

using engine::GameObject;

// Opens the shipped final-lose popup on a built board and checks it from outside, through its
// text, the fakes' records and the shared tuning. The board must be built, and its score and the
// VIP flag set, before the popup opens. A frame is then stepped before anything is read.
// `OpenFinalLose` passes on a null when the popup or its component is missing.
struct FinalLosePopupTest : EndingsFixture {
    FinalLosePopup* OpenFinalLose() {
        GameObject* popup = Open("Prefabs/Popups/FinalLosePopup", false, true);
        return popup ? popup->GetComponent<FinalLosePopup>() : nullptr;
    }
};

TEST_F(FinalLosePopupTest, CountsTheScoreUpInASecondAndReportsTheLoss) {
    BuildBoard();
    board->score = 845;
    FinalLosePopup* lose = OpenFinalLose();
    ASSERT_NE(lose, nullptr);
    h.Step();
    std::vector<int> shown;
    for (int frame = 0; frame < 70; ++frame) {
        shown.push_back(std::stoi(lose->ScoreText->text));
        h.Step();
    }
    for (size_t k = 1; k < shown.size(); ++k) EXPECT_LE(shown[k - 1], shown[k]);
    // The integer half is 422 and the tolerance 50.7, so the text must read between 372 and 472
    // here. Together with the check at index 55 this rules out a count that jumps to the end or
    // finishes early.
    EXPECT_NEAR(shown[30], 845 / 2, 845 * 0.06);
    EXPECT_LT(shown[55], 845);
    EXPECT_EQ(shown.back(), 845);
    auto reports = EventsNamed("等级胜负");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].params, std::vector<std::string>{"等级=7_失败"});
}

struct InterCase {
    bool vip;
    std::vector<std::string> inters;
};
class FinalLoseInter : public FinalLosePopupTest, public ::testing::WithParamInterface<InterCase> {};

TEST_P(FinalLoseInter, AsksForTheLoseInterstitialUnlessVip) {
    BuildBoard();
    vip.vip = GetParam().vip;
    OpenFinalLose();
    h.Step();
    EXPECT_EQ(common.inters, GetParam().inters);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinalLoseInter,
                         ::testing::Values(InterCase{false, {"lose"}}, InterCase{true, {}}));

struct BackCase {
    const char* name;
    bool tryAgain;
    int autoPopup;
};
class FinalLoseBack : public FinalLosePopupTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(FinalLoseBack, GoesBackToTheMapWithTheLevelToOpen) {
    BuildBoard();
    // 99 is a value neither button leaves behind, so each one has to write `autoPopup` itself.
    // Exit's expected 0 could otherwise pass on a field that was never touched.
    Tuning().autoPopup = 99;
    FinalLosePopup* lose = OpenFinalLose();
    h.Step();
    ASSERT_TRUE(lose->toMap);
    EXPECT_EQ(lose->toMap->scene, "Map");
    if (GetParam().tryAgain)
        lose->TryAgainClick();
    else
        lose->ExitClick();
    EXPECT_EQ(Tuning().autoPopup, GetParam().autoPopup);
    EXPECT_EQ(audio.played, std::vector<std::string>{"ButtonClick"});
    EXPECT_TRUE(SceneTransition::isLoading);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinalLoseBack,
                         ::testing::Values(BackCase{"TryAgain", true, EndingsFixture::kLevel},
                                           BackCase{"Exit", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace endings
