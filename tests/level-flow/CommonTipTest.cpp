// The toast: 0.2 s in, 1.2 s held, 0.6 s out, hidden at 2.0 s; a second toast restarts the whole showing
// from alpha 0 and the first one's hiding never runs; one instance per scene, reused.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "board/services/BoardServices.h"
#include "level-flow/CommonTip.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Ref;

struct CommonTipTest : ScreensFixture {
    static float Alpha() { return CommonTip::Ins()->CanvasGroup->alpha; }
    static bool Shown() { return CommonTip::Ins() && CommonTip::Ins()->gameObject()->activeSelf(); }
    static std::string Message() { return CommonTip::Ins()->Content->text; }
    // Tweens start in the frame after they are made: allow a frame or two around each moment.
    static constexpr double kSlack = 2.0 / 60;
};

TEST_F(CommonTipTest, ShowsUnderTheCanvasInFrontAndHidesAfterTwoSeconds) {
    GameObject::CreateWith<engine::RectTransform>("Board", canvas->transform());
    CommonTip::Show("Not enough coins");

    ASSERT_NE(CommonTip::Ins(), nullptr);
    engine::Transform* toast = CommonTip::Ins()->transform();
    EXPECT_EQ(toast->parent(), canvas->transform());
    EXPECT_EQ(CanvasChildren().back(), "CommonTip");
    EXPECT_EQ(toast->localPosition().x, 0);
    EXPECT_EQ(toast->localPosition().y, 0);
    EXPECT_EQ(toast->localScale().x, 1);
    EXPECT_EQ(Message(), "Not enough coins");
    EXPECT_EQ(Alpha(), 0);

    h.RunFor(0.1);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    h.RunFor(0.1 + kSlack);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    h.RunFor(1.2 - 0.1 - kSlack);  // 1.3 s: still held
    EXPECT_FLOAT_EQ(Alpha(), 1);
    h.RunFor(0.4);  // 1.7 s: fading out
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    h.RunFor(0.3 - kSlack - 1.0 / 60);  // just before 2.0 s
    EXPECT_TRUE(Shown());
    h.RunFor(2 * kSlack);
    EXPECT_FALSE(Shown());
    EXPECT_NE(CommonTip::Ins(), nullptr);  // hidden, not destroyed
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(CommonTipTest, ASecondToastRestartsAndTheFirstHidingNeverRuns) {
    CommonTip::Show("first");
    h.RunFor(1.0);
    Ref<CommonTip> tip = CommonTip::Ins();
    CommonTip::Show("second");
    EXPECT_EQ(CommonTip::Ins(), tip.Get());  // the same toast, reused
    EXPECT_EQ(Message(), "second");
    EXPECT_EQ(Alpha(), 0);

    h.RunFor(1.0 + kSlack);  // 2.0 s after the first: its hiding would have run by now
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    h.RunFor(0.9 - 2 * kSlack);  // 2.9 s: the second showing is fading out
    EXPECT_TRUE(Shown());
    EXPECT_GT(Alpha(), 0);
    h.RunFor(0.1 + 2 * kSlack);
    EXPECT_FALSE(Shown());
}

TEST_F(CommonTipTest, APausedGameHoldsTheToast) {
    CommonTip::Show("paused");
    h.RunFor(0.5);
    h.world().SetTimeScale(0);
    h.RunFor(3.0);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    h.world().SetTimeScale(1);
    h.RunFor(1.6);
    EXPECT_FALSE(Shown());
}

TEST_F(CommonTipTest, AHiddenToastIsShownAgainByTheNextShow) {
    CommonTip::Show("one");
    h.RunFor(2.2);
    ASSERT_FALSE(Shown());
    Ref<CommonTip> tip = CommonTip::Ins();
    CommonTip::Show("two");
    EXPECT_EQ(CommonTip::Ins(), tip.Get());
    EXPECT_TRUE(Shown());
    h.RunFor(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Message(), "two");
}

TEST_F(CommonTipTest, EachSceneMakesItsOwnToastUnderItsCanvas) {
    h.world().RegisterScene("Next", [] { MakeCanvas(); });
    CommonTip::Show("here");
    Ref<CommonTip> first = CommonTip::Ins();
    ASSERT_TRUE(h.LoadScene("Next"));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(CommonTip::Ins(), nullptr);

    CommonTip::Show("there");
    ASSERT_NE(CommonTip::Ins(), nullptr);
    EXPECT_EQ(CommonTip::Ins()->transform()->parent()->gameObject(), Find("Canvas"));
    EXPECT_EQ(Message(), "there");
}

TEST_F(CommonTipTest, TheBoardReachesTheToastThroughItsLocator) {
    BoardServices::CommonTip().Show("Vip_Play_Tip");
    ASSERT_NE(CommonTip::Ins(), nullptr);
    EXPECT_EQ(Message(), "Vip_Play_Tip");
}

TEST_F(CommonTipTest, AMissingTemplateIsLoggedAndShowsNothing) {
    UseTempResources();
    CommonTip::Show("lost");
    EXPECT_EQ(CommonTip::Ins(), nullptr);
    EXPECT_EQ(h.log().Count("Prefabs/CommonTip", engine::LogLevel::Error), 1);
    h.Step();
}

}  // namespace
}  // namespace screens
