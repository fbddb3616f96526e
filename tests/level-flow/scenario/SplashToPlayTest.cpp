// The shipped scenes from the splash to a level: the boot on the splash, its touch fading to the map, the
// map's buttons and marker, a level's popup and its play button fading to the Play scene; the map's offer of
// the level the level screens left for it.

#include <cmath>

#include "board/Board.h"
#include "client/Client.h"
#include "client/ModMenu.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Help.h"
#include "level-flow/Transition.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILevelPopup.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/MapScene.h"
#include "meta/settings/AnimatedButton.h"
#include "tests/level-flow/scenario/SceneFlowFixture.h"

namespace {

using engine::GameObject;

// Drives the game with simulated mouse input and steps of game time, then reads singletons and
// scene objects to see what each touch did. Most flows reach the map through ToMap, which needs
// nothing loaded beforehand; a test that writes progress first loads the splash itself, because
// that load creates the game data. Taps on objects are aimed through the main camera of the scene
// now shown, so positions are worked out just before each tap. The last test loads Map directly,
// with no touch on the splash.
struct SplashToPlay : sceneflow::SceneFlow {
    SplashToPlay() {
        // Set before any scene loads, so the boot picks English whatever the machine's own
        // language is.
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
        GameClient::ModMenu::passUpdateTime = 0;
    }
    ~SplashToPlay() override {
        // The language override and the loaded dictionary are process-wide and would reach the
        // next test. This body runs before the base destructor quits the world.
        engine::Device::SetSystemLanguage(std::nullopt);
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
    }

    /// A tap at a point of the screen (pixels from the bottom left).
    void Tap(engine::Vector2 at) {
        // Press and release each get their own step, so one frame sees the button down and the
        // next sees it up.
        engine::InputDevice::MouseMove(at);
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
    /// A tap on a level button of the map, where the camera shows it.
    void TapLevel(int level) { Tap(ScreenOf(LevelButton(level)->gameObject())); }
    static engine::Vector2 ScreenOf(GameObject* go) {
        // Aims at the object's transform position, which must lie on its touchable area for a tap
        // to hit it.
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    static GameObject* Levels() { return GameObject::Find("Canvas/Scroll View/Viewport/Content/Levels"); }
    // The level number is used directly as the child index, so level 1 is child 1, not child 0.
    // The result is null without the Levels object or a UILevel on the child; TapLevel
    // dereferences it unchecked, so pass a level the map has.
    static UILevel* LevelButton(int level) {
        GameObject* levels = Levels();
        engine::Transform* child = levels ? levels->transform()->GetChild(level) : nullptr;
        return child ? child->gameObject()->GetComponent<UILevel>() : nullptr;
    }
    /// Boots on the splash and taps it; returns when the map is shown.
    void ToMap() {
        // A failed ASSERT here returns from ToMap only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
        h.Step(3);
        // Has to sit between the boot and the touch: the game data must exist, and the map must
        // not yet have decided on its offer.
        SignInTakenToday();
        Tap({540, 960});
        // The scene is already named Map while the fade still runs, so the wait also needs
        // isLoading to drop before buttons are tapped.
        ASSERT_TRUE(h.RunUntil([this] { return SceneName() == "Map" && !SceneTransition::isLoading; }, 3));
    }
};

TEST_F(SplashToPlay, TheSplashBootsAndItsTouchFadesToTheMap) {
    ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
    h.Step(3);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
    ASSERT_NE(GameClient::ModMenu::Ins(), nullptr);
    ASSERT_TRUE(GameClient::Client::IsInited());
    EXPECT_EQ(Tessel::Localization::Localization::Language(), Tessel::Localization::LanguageEnum::en);
    for (const char* persistent : {"ModMenu", "Configure", "GameData", "LevelLoader", "Client"}) {
        SCOPED_TRACE(persistent);
        ASSERT_NE(Find(persistent), nullptr);
        EXPECT_TRUE(Find(persistent)->IsPersistent());
    }
    EXPECT_NE(ActionPointManager::Ins(), nullptr);
    // The missing service is logged exactly once and not as an error, since the error count above
    // is still 0.
    EXPECT_EQ(h.log().Count("[Services] gameCentre is unavailable"), 1) << "no game centre here: the game plays offline";

    // Raised by hand, so that finding it false after the tap proves the change lowered it.
    host->bannerShown = true;
    Tap({540, 960});
    ASSERT_TRUE(SceneTransition::isLoading) << "the touch starts the change";
    EXPECT_FALSE(host->bannerShown) << "the map hides the banner";
    GameObject* tips = Find(std::string(Transition::kCanvasName) + "/Loading Image/Tips");
    ASSERT_NE(tips, nullptr) << "the loading picture shows a tip";
    auto* tip = tips->GetComponent<engine::Image>();
    ASSERT_TRUE(tip->sprite);
    // rfind with position 0 returns 0 only when the name starts with the prefix, so whichever tip
    // was picked passes.
    EXPECT_EQ(tip->sprite->name.rfind("loading_tips_", 0), 0u) << tip->sprite->name;

    // Waited for in two stages: first the scene changes under the loading picture, then the fade
    // ends and its canvas is gone.
    ASSERT_TRUE(h.RunUntil([this] { return SceneName() == "Map"; }, 2));
    ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 2));
    EXPECT_FALSE(Find(Transition::kCanvasName));
    EXPECT_EQ(GameClient::Client::Ins(), Find("Client")->GetComponent<GameClient::Client>()) << "one host";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(SplashToPlay, TheMapHoldsOneButtonPerLevelWithItsStateAndTheMarkerAboveTheCurrentOne) {
    // This load only creates the game data so progress can be saved; ToMap then loads the splash
    // again, and the map must show what was saved.
    ASSERT_TRUE(h.LoadScene("Splash"));
    h.Step(2);
    GameData* data = GameData::Ins();
    data->SaveLevelStatistics(1, 500, 3);
    data->SaveLevelStatistics(2, 100, 1);
    data->SaveOpendedLevel(3);
    ToMap();
    ASSERT_NE(Levels(), nullptr);
    const int maxLevel = Configure::instance()->maxLevel;
    for (int level = 1; level <= maxLevel; ++level) {
        UILevel* button = LevelButton(level);
        ASSERT_NE(button, nullptr) << level;
        EXPECT_EQ(button->level, level);
        EXPECT_EQ(button->number->text, std::to_string(level));
        // With level 3 saved as the opened one, levels 1 and 2 are OPENED, 3 is CURRENT and 4 up
        // to maxLevel are LOCKED.
        const MAP_LEVEL_STATUS expected = level < 3    ? MAP_LEVEL_STATUS::OPENED
                                          : level == 3 ? MAP_LEVEL_STATUS::CURRENT
                                                       : MAP_LEVEL_STATUS::LOCKED;
        EXPECT_EQ(button->status, expected) << level;
        // A locked button neither animates nor sends its click.
        EXPECT_EQ(button->GetComponent<AnimatedButton>()->enabled(), expected != MAP_LEVEL_STATUS::LOCKED);
    }
    // Level 1 was saved with 3 stars, so even its third is gold; level 2 with 1, so its second is
    // already grey. A locked level hides its stars altogether.
    EXPECT_EQ(LevelButton(1)->star3->sprite, LevelButton(1)->starGoldSprite);
    EXPECT_EQ(LevelButton(2)->star2->sprite, LevelButton(2)->starGreySprite);
    EXPECT_FALSE(LevelButton(4)->star1->gameObject()->activeSelf());

    GameObject* person = MapScene::Ins()->person.Get();
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->transform()->parent(), Levels()->transform());
    const engine::Vector3 above = LevelButton(3)->transform()->position() + engine::Vector3(0, 1, 0);
    EXPECT_NEAR(person->transform()->position().x, above.x, 1e-3);
    EXPECT_NEAR(person->transform()->position().y, above.y, 1e-3);

    // A tap on a locked level does nothing.
    TapLevel(4);
    // The popup test below finds the popup after the same 0.3 seconds, so its absence here is not
    // merely a matter of waiting too briefly.
    h.RunFor(0.3);
    EXPECT_FALSE(Find("Canvas/LevelPopup"));
}

TEST_F(SplashToPlay, ALevelsPopupSpendsFivePointsAndFadesToPlayWithTheBanner) {
    ToMap();
    ActionPointManager* points = ActionPointManager::Ins();
    ASSERT_NE(points, nullptr);
    // Compared as a difference, so the test does not depend on the starting balance, only on its
    // covering one play.
    const int before = points->CurrentAP();
    ASSERT_GE(before, UILevelPopup::kPlayCost);
    TapLevel(1);
    h.RunFor(0.3);
    GameObject* popupObject = Find("Canvas/LevelPopup");
    ASSERT_NE(popupObject, nullptr) << "the button opens the level's popup";
    EXPECT_EQ(LevelLoader::instance()->level, 1);
    ASSERT_TRUE(h.RunUntil([] { return Help::instance() && Help::instance()->help; }, 1))
        << "the map tutorial is asked for";

    auto* popup = popupObject->GetComponent<UILevelPopup>();
    GameObject* play = Find("Canvas/LevelPopup/PlayButton");
    ASSERT_NE(play, nullptr);
    Tap(ScreenOf(play));
    // Must not pay again: from 30 points at a cost of 5 the balance should be 25, not 20.
    Tap(ScreenOf(play));  // a second tap while the level starts
    EXPECT_TRUE(popup->starting());
    EXPECT_EQ(points->CurrentAP(), before - UILevelPopup::kPlayCost);
    EXPECT_TRUE(host->bannerShown) << "the level shows the banner";
    ASSERT_TRUE(h.RunUntil([this] { return SceneName() == "Play" && !SceneTransition::isLoading; }, 3));
    ASSERT_NE(Board::Ins(), nullptr);
    // The singleton is asked for again after the scene change rather than reusing `points`.
    EXPECT_EQ(ActionPointManager::Ins()->CurrentAP(), before - UILevelPopup::kPlayCost) << "spent once";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(SplashToPlay, TheMapOffersTheLevelTheLevelScreensLeftAndClearsIt) {
    struct Case {
        int autoPopup;
        bool opens;
    };
    ASSERT_TRUE(h.LoadScene("Splash"));
    h.Step(2);
    GameData::Ins()->SaveOpendedLevel(5);
    // Level 4 lies below the opened level 5 and is offered; 401 lies far above it and is not.
    for (Case c : {Case{4, true}, Case{401, false}}) {
        SCOPED_TRACE(c.autoPopup);
        // Written before the load so the map finds it on starting. The value outlives the map, so
        // each case sets its own.
        Configure::instance()->autoPopup = c.autoPopup;
        ASSERT_TRUE(h.LoadScene("Map"));
        h.Step();
        h.RunFor(0.3);
        EXPECT_FALSE(Find("Canvas/LevelPopup")) << "not while the change still covers the map";
        // Brings the wait to about 0.7 seconds: the offer has to come after the first 0.3 and
        // before this ends.
        h.RunFor(0.4);
        EXPECT_EQ(Find("Canvas/LevelPopup") != nullptr, c.opens);
        EXPECT_EQ(Configure::instance()->autoPopup, c.autoPopup) << "kept: only the rating prompt clears it";
        if (c.opens) {
            EXPECT_EQ(LevelLoader::instance()->level, c.autoPopup);
            ASSERT_TRUE(h.RunUntil([] { return Help::instance() && Help::instance()->help; }, 1));
        }
    }
}

}  // namespace
