// The Play scene's holder of the board camera, the UI canvas and the two masks: the scene sets all four.

#include "board/services/JustForGetCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game-data/GameDataBoot.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"

using sceneflow::SceneFlow;

// Boots the persistent objects itself instead of going through the splash, loads Play and reads
// the holder through its singleton, then loads Play once more to check that the singleton is still
// set.
TEST_F(SceneFlow, ThePlaySceneSetsEveryFieldOfItsCameraHolder) {
    GameDataBoot::EnsurePersistentObjects();
    h.Step();
    ASSERT_TRUE(h.LoadScene("Play")) << h.log().Dump();
    JustForGetCamera* holder = JustForGetCamera::Ins();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->mainCamera.Get(), engine::Camera::main());
    ASSERT_NE(holder->uiCanvas.Get(), nullptr);
    EXPECT_EQ(holder->uiCanvas->gameObject()->name, "Canvas");
    ASSERT_NE(holder->propMask.Get(), nullptr);
    ASSERT_NE(holder->ThunderMask.Get(), nullptr);
    EXPECT_FALSE(holder->propMask->activeSelf()) << "the masks wait hidden";
    EXPECT_FALSE(holder->ThunderMask->activeSelf());
    // The second load replaces the scene the first holder came from, so `holder` is not used past
    // this line and Ins() is asked again.
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_NE(JustForGetCamera::Ins(), nullptr) << "the holder of the new scene registers";
}
