// The bonus-time skip button: shown by the board when the moves left start turning into specials, with the
// booster bar moving out of view; a tap scores 180 for every move and special left, moves the star bar,
// ends bonus time at once (no star left flying) and opens the win popup.

#include <gtest/gtest.h>

#include "EndingsFixture.h"
#include "board/Item.h"
#include "board/services/BoardServices.h"
#include "level-flow/SkipSettlementBtn.h"
#include "level-flow/UIWinPopup.h"

namespace endings {
namespace {

using engine::GameObject;
using engine::Ref;

struct SkipTest : EndingsFixture {
    SkipSettlementBtn* skip = nullptr;
    GameObject* bottom = nullptr;
    PopupOpener* winOpener = nullptr;

    void MakeSkip() {
        GameObject* holder = GameObject::CreateWith<engine::RectTransform>("SkipSettlementBtn", canvas->transform());
        GameObject* button = GameObject::CreateWith<engine::RectTransform>("Skip", holder->transform());
        button->SetActive(false);
        bottom = GameObject::CreateWith<engine::RectTransform>("BoosterBar", canvas->transform());
        bottom->transform()->SetLocalPosition({0, -800, 0});
        skip = holder->AddComponent<SkipSettlementBtn>();
        skip->jumpGameBtn = button;
        skip->bottom = bottom;
    }
    /// The board's win popup opener with the shipped popup.
    void GiveTheBoardItsWinPopup() {
        winOpener = GameObject::Create("winPopup")->AddComponent<PopupOpener>();
        winOpener->popupPrefab = UResources::Load<engine::Template>("Prefabs/Popups/WinPopup");
        board->winPopup = winOpener;
    }
};

TEST_F(SkipTest, TheBoardReachesItAndItShowsTheButtonAndMovesTheBarAway) {
    MakeSkip();
    EXPECT_TRUE(BoardServices::HasSkipSettlementBtn());
    BoardServices::SkipSettlementBtn().SetButtonState(true);
    EXPECT_TRUE(skip->jumpGameBtn->activeSelf());
    h.RunFor(0.4);
    float halfway = bottom->transform()->localPosition().y;
    EXPECT_LT(halfway, -800);
    EXPECT_GT(halfway, -1500);
    h.RunFor(0.45);
    EXPECT_FLOAT_EQ(bottom->transform()->localPosition().y, -1500);

    BoardServices::SkipSettlementBtn().SetButtonState(false);
    EXPECT_FALSE(skip->jumpGameBtn->activeSelf());
    h.RunFor(0.9);
    EXPECT_FLOAT_EQ(bottom->transform()->localPosition().y, -1500);  // hiding leaves the bar where it is

    engine::Destroy(skip->gameObject());
    h.Step();
    EXPECT_FALSE(BoardServices::HasSkipSettlementBtn());
}

struct ScoreCase {
    const char* name;
    int moves;
    std::vector<std::string> rows;
    int added;
};
class SkipScore : public SkipTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(SkipScore, ScoresEveryMoveAndSpecialLeftThenOpensTheWinPopup) {
    const ScoreCase& c = GetParam();
    MakeSkip();
    BuildBoard(c.rows);
    GiveTheBoardItsWinPopup();
    board->score = 40;
    board->moveLeft = c.moves;
    board->state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    skip->SetButtonState(true);

    skip->OnClick();
    EXPECT_EQ(board->score, 40 + c.added);
    EXPECT_FLOAT_EQ(display->progress, 40 + c.added >= 300 ? 1.0f : display->progress);
    EXPECT_NE(winOpener->InsPopup(), nullptr);
    EXPECT_FALSE(skip->jumpGameBtn->activeSelf());
    auto skips = EventsNamed(GameClient::StatEvent::点击跳过.id());
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_TRUE(skips[0].params.empty());
    // The score label is left to the display's own count.
    EXPECT_NE(display->scoreText->text, std::to_string(40 + c.added));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkipScore,
    ::testing::Values(
        ScoreCase{"FourMovesThreeSpecials", 4,
                  {"b g o p r", "g blue_row_breaker p r b", "o p R b g", "p r b g o", "r b g o yellow_bomb_breaker"},
                  1260},
        ScoreCase{"MovesOnly", 2, {}, 360},
        ScoreCase{"NothingLeft", 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipTest, SkippingDuringBonusTimeStopsItWithNoStarLeftFlying) {
    MakeSkip();
    BuildBoard();
    GiveTheBoardItsWinPopup();
    board->moveLeft = 6;
    board->target1Left = 0;
    board->StartCoroutine(board->PreWinAutoPlay(), "PreWinAutoPlay");
    ASSERT_TRUE(h.RunUntil([&] { return skip->jumpGameBtn->activeSelf(); }, 3));
    EXPECT_EQ(board->state, GAME_STATE::PRE_WIN_AUTO_PLAYING);
    // A gold star on its way to a cookie.
    ASSERT_TRUE(h.RunUntil([&] { return board->tempStar.IsValid(); }, 1));
    Ref<GameObject> star = board->tempStar;
    int movesLeft = board->moveLeft;
    skip->OnClick();
    h.Step(2);
    EXPECT_FALSE(star.IsValid());
    EXPECT_NE(winOpener->InsPopup(), nullptr);
    h.RunFor(2);
    EXPECT_EQ(board->moveLeft, movesLeft);  // no more moves turn into stars
    EXPECT_FALSE(board->tempStar.IsValid());
    EXPECT_NE(board->state, GAME_STATE::WAITING_USER_SWAP);
}

}  // namespace
}  // namespace endings
