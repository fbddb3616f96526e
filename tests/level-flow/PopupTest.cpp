// The popup base: opening under the scene's canvas with the dimmed background drawn just behind the popup,
// closing by animation with both gone 0.5 s later, the in-level display's win background, and an opener
// that outlives its scene.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "framework/resources/UResources.h"
#include "level-flow/Popup.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/UITop.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Ref;

struct PopupTest : ScreensFixture {
    PopupOpener* MakeOpener(const std::string& templatePath = "Prefabs/Popups/PlainPopup",
                            GameObject* holder = nullptr) {
        if (!holder) holder = GameObject::Create("Opener");
        auto* opener = holder->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>(templatePath);
        EXPECT_TRUE(opener->popupPrefab) << templatePath;
        return opener;
    }
    /// A display with its win background, hidden, as the Play scene has it.
    UITop* MakeDisplay() {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("UITop", canvas->transform());
        auto* display = go->AddComponent<UITop>();
        GameObject* winBG = GameObject::CreateWith<engine::RectTransform>("WinBG", go->transform());
        winBG->SetActive(false);
        display->winBG = winBG;
        return display;
    }
    static engine::Image* BackgroundImage(const Popup& popup) {
        GameObject* bg = popup.m_background.Get();
        return bg ? bg->GetComponent<engine::Image>() : nullptr;
    }
};

TEST_F(PopupTest, OpensUnderTheCanvasWithItsBackgroundJustBehind) {
    GameObject* board = GameObject::CreateWith<engine::RectTransform>("Earlier", canvas->transform());
    (void)board;
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(true, true);

    GameObject* shown = opener->InsPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent(), canvas->transform());
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"Earlier", Popup::kBackgroundName, "PlainPopup"}));

    auto* popup = shown->GetComponent<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_addBg);
    engine::Image* image = BackgroundImage(*popup);
    ASSERT_NE(image, nullptr);
    auto* rect = static_cast<engine::RectTransform*>(image->transform());
    EXPECT_EQ(rect->sizeDelta().x, 2000);
    EXPECT_EQ(rect->sizeDelta().y, 3000);
    ASSERT_TRUE(image->sprite && image->sprite->texture);
    EXPECT_EQ(image->sprite->texture->width, 1);
    EXPECT_EQ(image->sprite->pixelsPerUnit, 1);
    // The one pixel is the popup's colour: 10/255 grey at 60 %.
    EXPECT_EQ(image->sprite->texture->GetPixel(0, 0), 0x0A0A0A99u);

    // The background fades in over 0.4 s of game time.
    EXPECT_EQ(image->crossFadeAlpha(), 0);
    h.RunFor(0.2);
    EXPECT_GT(image->crossFadeAlpha(), 0.2f);
    EXPECT_LT(image->crossFadeAlpha(), 0.8f);
    h.RunFor(0.25);
    EXPECT_FLOAT_EQ(image->crossFadeAlpha(), 1);

    // The template's animator starts in its opening state; the opener plays nothing itself.
    auto* animator = shown->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
}

TEST_F(PopupTest, CloseAnimatesFadesAndDestroysBothAfterHalfASecond) {
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(true, true);
    h.RunFor(0.5);
    Ref<GameObject> shown = opener->InsPopup();
    auto* popup = shown->GetComponent<Popup>();
    Ref<GameObject> background = popup->m_background;
    engine::Image* image = BackgroundImage(*popup);

    popup->Close();
    EXPECT_EQ(shown->GetComponent<engine::Animator>()->GetCurrentStateName(), "Close");
    h.RunFor(0.21);
    EXPECT_FLOAT_EQ(image->crossFadeAlpha(), 0);

    h.RunFor(0.5 - 0.21 - 2.0 / 60);
    EXPECT_TRUE(shown.IsValid());
    EXPECT_TRUE(background.IsValid());
    h.Step(3);
    EXPECT_FALSE(shown.IsValid());
    EXPECT_FALSE(background.IsValid());
    EXPECT_EQ(opener->InsPopup(), nullptr);
}

TEST_F(PopupTest, ClosingTwiceStillGoesOnceAfterHalfASecond) {
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(true, true);
    h.RunFor(0.5);
    Ref<GameObject> shown = opener->InsPopup();
    Ref<GameObject> background = shown->GetComponent<Popup>()->m_background;

    shown->GetComponent<Popup>()->Close();
    h.RunFor(0.1);
    shown->GetComponent<Popup>()->Close();  // the animator has left "Open": no second close animation
    EXPECT_EQ(shown->GetComponent<engine::Animator>()->GetCurrentStateName(), "Close");
    h.RunFor(0.4 - 2.0 / 60);
    EXPECT_TRUE(shown.IsValid());
    h.Step(3);
    EXPECT_FALSE(shown.IsValid());
    EXPECT_FALSE(background.IsValid());
    h.RunFor(0.5);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(PopupTest, ClosingRunsOnGameTimeAndWaitsWhileTheGameIsPaused) {
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(true, true);
    Ref<GameObject> shown = opener->InsPopup();
    h.world().SetTimeScale(0);
    shown->GetComponent<Popup>()->Close();
    h.RunFor(2.0);
    EXPECT_TRUE(shown.IsValid());
    h.world().SetTimeScale(1);
    h.RunFor(0.55);
    EXPECT_FALSE(shown.IsValid());
}

TEST_F(PopupTest, APopupWithoutAnimatorStillGoesAfterHalfASecond) {
    GameObject* live = GameObject::CreateWith<engine::RectTransform>("Bare", canvas->transform());
    auto* popup = live->AddComponent<Popup>();
    popup->Open(true);
    Ref<GameObject> background = popup->m_background;
    ASSERT_TRUE(background.IsValid());
    popup->Close();
    Ref<GameObject> self = live;
    h.RunFor(0.45);
    EXPECT_TRUE(self.IsValid());
    h.RunFor(0.1);
    EXPECT_FALSE(self.IsValid());
    EXPECT_FALSE(background.IsValid());
}

TEST_F(PopupTest, ABackgroundNeverOutlivesItsPopup) {
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(true, true);
    Ref<GameObject> shown = opener->InsPopup();
    Ref<GameObject> background = shown->GetComponent<Popup>()->m_background;
    engine::Destroy(shown.Get());  // gone without Close, as a caller may do
    h.Step(2);
    EXPECT_FALSE(background.IsValid());
}

// The in-level display's win background, by the opener's and the popup's own background choice.
struct WinBackgroundCase {
    const char* name;
    bool isAddBg, addWinBg;
    bool shownBefore;  // the win background's state before the popup opens
    bool afterOpen, afterClose;
};

class WinBackground : public PopupTest, public ::testing::WithParamInterface<WinBackgroundCase> {};

TEST_P(WinBackground, FollowsTheRulesOfOpenAndClose) {
    const WinBackgroundCase& c = GetParam();
    UITop* display = MakeDisplay();
    display->winBG->SetActive(c.shownBefore);
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(c.isAddBg, c.addWinBg);
    EXPECT_EQ(display->winBG->activeSelf(), c.afterOpen);
    h.RunFor(0.4);
    opener->InsPopup()->GetComponent<Popup>()->Close();
    EXPECT_EQ(display->winBG->activeSelf(), c.afterClose);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinBackground,
    ::testing::Values(
        // Nearly every popup: its own background; the display's one is never touched.
        WinBackgroundCase{"OwnBackgroundLeavesItHidden", true, true, false, false, false},
        WinBackgroundCase{"OwnBackgroundLeavesItShown", true, true, true, true, true},
        // Win and final lose: the display's background behind the popup, hidden again on close.
        WinBackgroundCase{"WinBackgroundShownThenHidden", false, true, false, true, false},
        // The reward popup shows nothing, but closing any popup without its own background hides it.
        WinBackgroundCase{"NoBackgroundStillHidesOnClose", false, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, WithoutADisplayTheWinBackgroundAsksNothing) {
    // The map has no in-level display: nothing extra is shown and nothing fails.
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(false, true);
    ASSERT_NE(opener->InsPopup(), nullptr);
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"PlainPopup"}));
    opener->InsPopup()->GetComponent<Popup>()->Close();
    h.RunFor(0.6);
    EXPECT_TRUE(CanvasChildren().empty());
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(PopupTest, OpeningAgainKeepsTheNewestInstance) {
    PopupOpener* opener = MakeOpener();
    opener->OpenPopup(true, true);
    Ref<GameObject> first = opener->InsPopup();
    opener->OpenPopup(true, true);
    Ref<GameObject> second = opener->InsPopup();
    EXPECT_TRUE(first.IsValid());
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{Popup::kBackgroundName, "PlainPopup",
                                                          Popup::kBackgroundName, "PlainPopup"}));
}

TEST_F(PopupTest, APersistentOpenerUsesTheCanvasOfTheNewScene) {
    // The scene of the fixture already has its canvas; two more scenes, each with its own.
    h.world().RegisterScene("First", [] { MakeCanvas(); });
    h.world().RegisterScene("Second", [] { MakeCanvas(); });
    GameObject* keeper = GameObject::Create("GameData");
    engine::DontDestroyOnLoad(keeper);
    PopupOpener* opener = MakeOpener("Prefabs/Popups/PlainPopup", keeper);

    ASSERT_TRUE(h.LoadScene("First"));
    opener->OpenPopup(true, true);
    engine::Transform* firstCanvas = opener->InsPopup()->transform()->parent();
    ASSERT_NE(firstCanvas, nullptr);
    EXPECT_EQ(firstCanvas->gameObject(), Find("Canvas"));

    ASSERT_TRUE(h.LoadScene("Second"));
    EXPECT_EQ(opener->InsPopup(), nullptr);  // went with its scene
    opener->OpenPopup(true, true);
    GameObject* shown = opener->InsPopup();
    ASSERT_NE(shown, nullptr);
    GameObject* secondCanvas = Find("Canvas");
    ASSERT_NE(secondCanvas, nullptr);
    EXPECT_EQ(shown->transform()->parent(), secondCanvas->transform());
    EXPECT_EQ(opener->m_canvas.Get(), secondCanvas->GetComponent<engine::Canvas>());
}

TEST_F(PopupTest, AnOpenerWithoutTemplateLogsAndCreatesNothing) {
    GameObject* holder = GameObject::Create("Opener");
    auto* opener = holder->AddComponent<PopupOpener>();
    opener->OpenPopup(true, true);
    EXPECT_EQ(opener->InsPopup(), nullptr);
    EXPECT_TRUE(CanvasChildren().empty());
    EXPECT_EQ(h.log().Count("no popup template", engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace screens
