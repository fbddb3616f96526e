// The shipped Play scene around a small level: the board finds its camera, the in-level display and the
// target panel through the scene, and the display follows the board's moves, score, star bar and targets.

#include <gtest/gtest.h>

#include "app/RegisterAllTypes.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "engine/world/EffectPool.h"
#include "game-data/GameDataBoot.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/UITarget.h"
#include "level-flow/UITop.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/LevelText.h"
#include "tests/support/ShippedGame.h"

using namespace boardtest;

namespace {

// Works on the shipped scene and sends mouse input through its main camera, so a drag takes the
// same way from the screen to the board as a player's. The helpers need the scene to be loaded
// first.
struct PlayScene : ::testing::Test {
    engine::testing::Harness h;
    testsupport::ShippedGame game{h.world()};

    PlayScene() {
        GameDataBoot::EnsurePersistentObjects();
        h.Step();
    }

    // di and dj are offsets in cells from the centre of (i, j). Rows grow downward while y grows
    // upward, hence the minus sign: di = 0.8 lies 0.768 units below the centre. The point goes
    // from the board's space to the world and then to the screen.
    engine::Vector2 ScreenOf(Board* board, int i, int j, float di = 0, float dj = 0) {
        engine::Vector3 world = board->transform()->TransformPoint(
            board->NodeLocalPosition(i, j) + engine::Vector3(0.96f * dj, -0.96f * di, 0));
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Drag(Board* board, int i, int j, int di, int dj) {
        engine::InputDevice::MouseMove(ScreenOf(board, i, j));
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        // The pointer travels in three frames, to about 0.27, 0.53 and 0.8 of a cell, so the piece
        // sees a movement and not a jump. The product is a float before the division, so k / 3 is
        // never cut to a whole number.
        for (int k = 1; k <= 3; ++k) {
            engine::InputDevice::MouseMove(ScreenOf(board, i, j, 0.8f * di * k / 3, 0.8f * dj * k / 3));
            h.Step();
        }
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
};

}  // namespace

TEST_F(PlayScene, TheInLevelDisplayFollowsTheBoard) {
    const char* K = "yellow_rock_candy";
    std::string ceiling = std::string(K) + " " + K + " " + K + " " + K;
    LevelLayout layout{.items = {ceiling, "b g b r", "r b r g", "g r g r"}, .moves = 15};
    layout.targets[0] = "2,7,1";
    layout.targets[1] = "1,5000";
    // The run of three brings 30 points, halfway between the first two stars: (30 - 20) / (40 -
    // 20) = 0.5, the factor used for the bar below. A change of scoreItem would move this.
    layout.stars[0] = 20;
    layout.stars[1] = 40;
    layout.stars[2] = 60;
    LevelLoader::instance()->level = 6;  // a level without a tutorial step over the board
    ASSERT_TRUE(LevelLoader::instance()->LoadLevelFromText(LevelText(layout)));
    ASSERT_TRUE(h.LoadScene("Play")) << h.log().Dump();
    Board* board = Board::Ins();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10));
    UITop* display = UITop::Ins();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(board->UITop.Get(), display) << "the scene gives the board its display";
    auto* panel = dynamic_cast<UITarget*>(board->UITarget.Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(display->movesText->text, "15");
    EXPECT_EQ(panel->target1Amount->text, "7");

    // The green of (1, 1) trades places with the blue below it, and row 1 becomes blue, blue,
    // blue, red. Three blues take the target from 7 to 4.
    Drag(board, 1, 1, 1, 0);
    ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10));
    // The board can be idle while the display is still catching up, so the texts are read only
    // after this second.
    h.RunFor(1.0);  // the score counts up
    EXPECT_EQ(display->movesText->text, "14");
    EXPECT_EQ(display->scoreText->text, std::to_string(board->score));
    EXPECT_EQ(board->score, 3 * Configure::instance()->scoreItem);
    EXPECT_EQ(panel->target1Amount->text, std::to_string(board->target1Left)) << "each landed flight counted";
    EXPECT_EQ(board->target1Left, 4);
    // 30 points lie between the first and the second star.
    EXPECT_NEAR(display->progress, display->progress1 + 0.5f * (display->progress2 - display->progress1),
                0.01);
    EXPECT_TRUE(display->greeting1);
    EXPECT_FALSE(display->greeting2);
}
