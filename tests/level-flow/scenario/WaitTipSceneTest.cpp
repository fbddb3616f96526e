// The busy overlay as the shipped splash lays it out: on the boot menu's object (so it lies over every
// later scene), hidden at the start, and while shown a layer that takes the touches meant for the screen
// beneath it.

#include "client/ModMenu.h"
#include "client/services/WaitTip.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/localisation/LocalizedDict.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"

namespace {

using UI::WaitTip;

// Loads the splash through the harness and drives the overlay through Show, Hide and a second Show
// after the change to Map. One and the same tap on the centre is sent twice: under the shown
// overlay the scene must stay Splash, and after Hide it must lead to Map, which proves that the
// first tap really lay over the start button. The constructor sets process-wide state, so the
// destructor clears the language override and unloads the dictionary, or later tests would inherit
// them.
struct WaitTipScene : sceneflow::SceneFlow {
    WaitTipScene() {
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
        GameClient::ModMenu::passUpdateTime = 0;
    }
    ~WaitTipScene() override {
        engine::Device::SetSystemLanguage(std::nullopt);
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
    }
    // Press and release get a frame each. Without the Step between them the button would be up
    // again before a frame had seen it down.
    void TapCentre() {
        engine::InputDevice::MouseMove({540, 960});
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
};

TEST_F(WaitTipScene, TheOverlayLiesOverTheSplashAndTakesItsTouchesWhileShown) {
    ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
    h.Step(3);
    WaitTip* tip = WaitTip::Ins();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform()->parent(), GameClient::ModMenu::Ins()->transform()) << "on the boot menu";
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "hidden until the first Show";
    ASSERT_TRUE(tip->CanvasGroup);
    engine::Canvas* canvas = tip->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder, 0) << "above the screens";
    engine::Transform* dim = tip->transform()->Find("Dim");
    engine::Transform* spinner = tip->transform()->Find("Spinner");
    ASSERT_TRUE(dim && spinner);
    EXPECT_TRUE(dim->gameObject()->GetComponent<engine::Image>()->raycastTarget);

    WaitTip::Show();
    h.RunFor(1.2);
    EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 1);
    const float turned = spinner->localEulerAngles().z;
    h.RunFor(0.3);
    EXPECT_NE(spinner->localEulerAngles().z, turned) << "the spinner turns";
    TapCentre();
    h.RunFor(2);
    EXPECT_EQ(SceneName(), "Splash") << "the tap went to the overlay, not to the start button";

    WaitTip::Hide();
    TapCentre();
    // The scene's name alone is not enough to wait for: isLoading must clear too, so that the
    // second Show does not run during a transition.
    EXPECT_TRUE(h.RunUntil([this] { return SceneName() == "Map" && !SceneTransition::isLoading; }, 4));
    // An ASSERT, because the lines below go on using the old pointer.
    ASSERT_EQ(WaitTip::Ins(), tip) << "kept across the scene load";
    WaitTip::Show();
    h.RunFor(1.2);
    EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 1);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

}  // namespace
