// The tutorial controller and its step popups without a board: which step each level shows and when, what
// hides or ends a tutorial, the help-shown list, the map's begin steps, the step buttons and the touches they
// take, and the scale of a step on the tall board camera. The shipped step templates are used throughout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/services/BoardServices.h"
#include "board/services/JustForGetCamera.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Help.h"
#include "level-flow/HelpPopup.h"
#include "tests/level-flow/ScreensFixture.h"

namespace {

// Drives the tutorial controller as the board, the map and the step buttons would, and reads the
// results from its children, its `step` and `help` fields and the saved help-shown list. The level
// must be set before `MakeHelp`, because the controller decides on its first frame whether that
// level has a tutorial. `Show` or `ShowOnMap` then adds step popups as children, and the popups'
// buttons act back on the controller and on the global touch flag. Only one controller can live at
// a time, so each loop destroys its own before the next round. Saved progress is kept between
// rounds of a test.
struct HelpFixture : screens::ScreensFixture {
    HelpFixture() {
        GameDataBoot::EnsurePersistentObjects();
        h.Step();  // the loader takes the opened level on its first frame
    }

    static void SetLevel(int level) { LevelLoader::instance()->level = level; }
    static GameData& Data() { return *GameData::Ins(); }

    /// A tutorial controller under the canvas, after its first frame.
    Help* MakeHelp(bool onMap = false) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Help");
        object->transform()->SetParent(canvas->transform(), false);
        Help* help = object->AddComponent<Help>();
        // Set before the first frame runs, since that frame already depends on it: on level 6 a
        // board controller switches itself off there, while one on the map stays active.
        help->onMap = onMap;
        h.Step();
        return help;
    }
    static std::vector<std::string> StepNames(const Help* help) {
        std::vector<std::string> names;
        // Earlier steps remain children after a later one is shown, so this list grows in the
        // order of showing rather than naming just the current step.
        for (engine::Transform* t : help->transform()->children()) names.push_back(t->gameObject()->name);
        return names;
    }
};

TEST_F(HelpFixture, EachLevelShowsItsStepsInTurnAndEntersTheLevelWhereTheTableSays) {
    struct Case {
        int level;
        std::vector<std::string> shown;  // by successive Show calls, "" where a call shows nothing
        std::vector<int> steps;          // `step` after each call
        int enteredAfter;                // the call (1-based) after which the level is in the list; 0: never
    };
    // The number in a template's name is not always the counter: level 3's third call shows "Step
    // 5" while `step` becomes 3, and a fourth call shows nothing and leaves it at 3. For level 2,
    // entered after call 3, the list must say no after calls 1 and 2 and yes after call 3.
    const std::vector<Case> cases = {
        {1, {"Level 1 Step 1", ""}, {1, 1}, 0},  // the next button shows Step 2
        {2, {"Level 2 Step 1", "Level 2 Step 2", "Level 2 Step 3"}, {1, 2, 3}, 3},
        {3, {"Level 3 Step 1", "Level 3 Step 2", "Level 3 Step 5", ""}, {1, 2, 3, 3}, 0},
        {4, {"Level 4 Step 1", "Level 4 Step 2", "Level 4 Step 3"}, {1, 2, 3}, 3},
        {5, {"Level 5 Step 1", "Level 5 Step 2"}, {1, 2}, 2},
        {7, {"Level 7 Step 1"}, {1}, 1},
        {12, {"Level 12 Step 1"}, {1}, 1},  // a second Show finds it entered and ends it
        {20, {"Level 20 Step 1"}, {1}, 1},
        {61, {"Level 61 Step 1"}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetLevel(c.level);
        Help* help = MakeHelp();
        ASSERT_TRUE(help->help) << "a tutorial level sets help on its first frame";
        std::vector<std::string> expected;
        for (size_t k = 0; k < c.shown.size(); ++k) {
            help->Show();
            if (!c.shown[k].empty()) expected.push_back(c.shown[k]);
            EXPECT_EQ(StepNames(help), expected) << "after call " << k + 1;
            EXPECT_EQ(help->step, c.steps[k]) << "after call " << k + 1;
            // The list is asked about the current level, so level 2 having been entered does not
            // make level 3 count as shown. With `enteredAfter` at 0 the expected value is false
            // after each call.
            EXPECT_EQ(Data().GetHelpShow(), c.enteredAfter != 0 && static_cast<int>(k) + 1 >= c.enteredAfter)
                << "after call " << k + 1;
            if (!c.shown[k].empty()) {
                EXPECT_EQ(help->current->name, c.shown[k]);
            }
        }
        EXPECT_TRUE(help->gameObject()->activeSelf()) << "Show ends nothing while the level is not entered";
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, APassedOrShownLevelEndsTheTutorialAtTheFirstShow) {
    struct Case {
        const char* what;
        int level, opened;
        bool shownBefore;
    };
    for (const Case& c : std::vector<Case>{{"below the opened level", 2, 3, false},
                                           {"in the help-shown list", 12, 12, true},
                                           {"entered on an earlier try", 4, 4, true}}) {
        SCOPED_TRACE(c.what);
        Data().SaveOpendedLevel(c.opened);
        SetLevel(c.level);
        // Enters whichever level is current, so it has to follow `SetLevel`. It also has to come
        // before `Show`, which is where the list is looked up.
        if (c.shownBefore) Data().SaveHelpShow();
        Help* help = MakeHelp();
        help->Show();
        EXPECT_TRUE(StepNames(help).empty());
        EXPECT_FALSE(help->help);
        EXPECT_FALSE(help->gameObject()->activeSelf());
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, ALevelWithoutATutorialEndsOnItsFirstFrame) {
    for (int level : {6, 8, 10, 23}) {
        SetLevel(level);
        Help* help = MakeHelp();
        EXPECT_FALSE(help->help) << level;
        EXPECT_FALSE(help->gameObject()->activeSelf()) << level;
        engine::DestroyImmediate(help->gameObject());
    }
    // Level 6 has just ended a board controller on its first frame, so here only `onMap` can
    // account for the object staying active.
    SetLevel(6);
    Help* map = MakeHelp(true);
    EXPECT_TRUE(map->gameObject()->activeSelf()) << "the map's controller waits for ShowOnMap";
}

TEST_F(HelpFixture, HideHidesTheStepAndEndsSingleActionTutorials) {
    struct Case {
        int level, step;
        bool hidesStep, ends;
    };
    // The step matters as well as the level: on level 12, hiding step 1 keeps the tutorial going,
    // while hiding step 2 ends it. Level 20 ends without hiding the step object itself, and levels
    // 301 and 371 ignore the call altogether.
    const std::vector<Case> cases = {
        {1, 2, true, false},   {2, 1, true, false},  {5, 1, true, false},   {7, 1, true, true},
        {12, 1, true, false},  {12, 2, true, true},  {25, 2, true, true},   {20, 1, false, true},
        {41, 1, false, true},  {141, 1, true, true}, {301, 1, false, false}, {371, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " step " + std::to_string(c.step));
        SetLevel(c.level);
        Help* help = MakeHelp();
        // An empty object takes the place of a real step, so any pair of level and step can be set
        // directly without calling `Show` up to it.
        auto* shown = engine::GameObject::CreateWith<engine::RectTransform>("a step");
        shown->transform()->SetParent(help->transform(), false);
        help->current = shown;
        help->step = c.step;
        help->Hide();
        // `activeSelf` is the object's own flag and does not follow its parent. That is why level
        // 20's step still counts as active under a controller that has been switched off.
        EXPECT_EQ(shown->activeSelf(), !c.hidesStep);
        EXPECT_EQ(help->gameObject()->activeSelf(), !c.ends);
        EXPECT_EQ(help->help, !c.ends);
        EXPECT_EQ(help->step, c.ends ? 0 : c.step);
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, ASwapGivenBackEndsOnlyTheTutorialsOfLevelsTwoAndThree) {
    for (int level : {1, 2, 3, 4, 5}) {
        SetLevel(level);
        Help* help = MakeHelp();
        // One `Show` puts every level at step 1, so a tutorial that goes on reads 1 below and one
        // that was ended reads 0.
        help->Show();
        help->HideOnSwapBack();
        bool ends = level == 2 || level == 3;
        EXPECT_EQ(help->gameObject()->activeSelf(), !ends) << level;
        EXPECT_EQ(help->step, ends ? 0 : 1) << level;
        EXPECT_FALSE(Data().GetHelpShow()) << "a tutorial cut short is not entered";
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, TheMapShowsTheBeginStepsOfLevelsTenTwentyAndTwentyThree) {
    struct Case {
        int level;
        const char* shown;
        bool entered;
    };
    // Level 20's begin step must not enter the level in the list. The level has a step on the
    // board too, and `Show` would find it entered and end the tutorial before showing that one.
    for (const Case& c : std::vector<Case>{{10, "Level 10 Begin Step 1", true},
                                           {20, "Level 20 Begin Step 1", false},
                                           {23, "Level 23 Begin Step 1", true},
                                           {11, "", false}}) {
        SCOPED_TRACE(c.level);
        Data().SaveOpendedLevel(c.level);
        SetLevel(c.level);
        Help* help = MakeHelp(true);
        // Starts out true so that the check after `SelfDisactive` shows the flag being cleared.
        // Otherwise it could pass on a flag that was false all along.
        help->help = true;
        help->ShowOnMap();
        help->ShowOnMap();  // a second call at step 1 does nothing
        std::vector<std::string> expected;
        // Tests the first character, so the empty string of level 11 stands for no step.
        if (*c.shown) expected.push_back(c.shown);
        EXPECT_EQ(StepNames(help), expected);
        EXPECT_EQ(Data().GetHelpShow(), c.entered);
        EXPECT_EQ(help->step, *c.shown ? 1 : 0);
        if (*c.shown) {
            engine::Vector3 at = help->current->transform()->position();
            EXPECT_NEAR(at.x, 0, 1e-4);
            EXPECT_NEAR(at.y, 0, 1e-4);
            EXPECT_NEAR(at.z, 0, 1e-4);
            help->SelfDisactive();
            EXPECT_FALSE(help->help);
            EXPECT_FALSE(help->gameObject()->activeSelf());
        }
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, ASecondControllerDestroysItsOwnObjectAndTheBoardReachesTheFirst) {
    SetLevel(2);
    Help* first = MakeHelp();
    // Held by reference because the object is expected to destroy itself during the next step,
    // after which a plain pointer could not be asked anything.
    engine::Ref<engine::GameObject> second(engine::GameObject::CreateWith<engine::RectTransform>("Help 2"));
    second->AddComponent<Help>();
    h.Step();
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(Help::instance(), first);
    ASSERT_TRUE(BoardServices::HasHelp());
    // Goes through the board's service instead of the `Help` pointer, showing that the surviving
    // first controller is still the one registered after the second has gone.
    BoardServices::Help().Show();
    EXPECT_EQ(BoardServices::Help().step(), 1);
    EXPECT_TRUE(BoardServices::Help().help());
    EXPECT_TRUE(BoardServices::Help().IsObjectActive());
    engine::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(BoardServices::HasHelp()) << "the board falls back to no tutorial";
    EXPECT_EQ(Help::instance(), nullptr);
}

TEST_F(HelpFixture, TheNextButtonShowsStepTwoOnlyOnLevelsOneAndThirteenAtStepOne) {
    struct Case {
        int level, step;
        bool shows;
    };
    for (const Case& c : std::vector<Case>{{1, 1, true}, {13, 1, true}, {1, 2, false}, {2, 1, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " step " + std::to_string(c.step));
        SetLevel(c.level);
        Help* help = MakeHelp();
        help->Show();
        // Kept aside because `help->current` moves on to step 2 when the button works, and the old
        // step must still be checked for being hidden.
        engine::GameObject* first = help->current.Get();
        ASSERT_NE(first, nullptr);
        // Overrides the counter after `Show`, which gives the level 1, step 2 case a step 1 popup
        // whose button must do nothing.
        help->step = c.step;
        auto* popup = first->GetComponent<HelpPopup>();
        ASSERT_NE(popup, nullptr);
        // Pressing takes the touches from the board and releasing gives them back. Both hold in
        // the cases where no next step appears too, so a button without effect cannot leave the
        // board deaf.
        popup->NextButtonDown();
        EXPECT_TRUE(Configure::instance()->touchIsSwallowed);
        popup->NextButtonUp();
        EXPECT_FALSE(Configure::instance()->touchIsSwallowed);
        std::string second = "Level " + std::to_string(c.level) + " Step 2";
        EXPECT_EQ(first->activeSelf(), !c.shows);
        EXPECT_EQ(help->step, c.shows ? 2 : c.step);
        if (c.shows) {
            ASSERT_TRUE(help->current.IsValid());
            EXPECT_EQ(help->current->name, second);
            EXPECT_EQ(help->current->transform()->parent(), help->transform());
        }
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, SkipEndsAnyTutorialAndEntersTheLevel) {
    // `Show` alone does not enter levels 1 and 3 in the list, so there the entry can only come
    // from the skip. Level 12 is already entered by its first `Show`, and skipping must still end
    // it.
    for (int level : {1, 3, 12}) {
        SetLevel(level);
        Help* help = MakeHelp();
        help->Show();
        auto* popup = help->current->GetComponent<HelpPopup>();
        ASSERT_NE(popup, nullptr) << level;
        popup->SkipButtonDown();
        popup->SkipButtonUp();
        EXPECT_EQ(help->step, 0) << level;
        EXPECT_FALSE(help->help) << level;
        EXPECT_FALSE(help->gameObject()->activeSelf()) << level;
        EXPECT_TRUE(Data().GetHelpShow()) << level;
        EXPECT_FALSE(Configure::instance()->touchIsSwallowed) << level;
        engine::DestroyImmediate(help->gameObject());
    }
}

TEST_F(HelpFixture, AStepThatGoesAwayUnderAPressGivesTheTouchesBack) {
    SetLevel(1);
    Help* help = MakeHelp();
    help->Show();
    auto* popup = help->current->GetComponent<HelpPopup>();
    ASSERT_NE(popup, nullptr);
    // No matching release follows. The flag is global and outlives the popup, so the popup has to
    // clear it as it goes away.
    popup->MaskDown();
    ASSERT_TRUE(Configure::instance()->touchIsSwallowed);
    help->SelfDisactive();  // the tutorial ends before the release
    EXPECT_FALSE(Configure::instance()->touchIsSwallowed) << "the board would never take a touch again";
}

TEST_F(HelpFixture, AMissingStepTemplateEndsTheTutorialRatherThanHoldTheBoardToOneSwap) {
    // From here the step templates cannot be found, so this must come before `Show` tries to load
    // one. The log check below confirms that the load was tried and which path it used.
    UseTempResources();
    SetLevel(2);
    Help* help = MakeHelp();
    help->Show();
    EXPECT_TRUE(h.log().Contains("Prefabs/PlayScene/Help/Level2Step1"));
    EXPECT_EQ(help->step, 0);
    EXPECT_FALSE(help->help);
    EXPECT_FALSE(help->gameObject()->activeSelf());
}

TEST_F(HelpFixture, AStepIsScaledToTheTallBoardCameraAndItsArrowBobs) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* holder = engine::GameObject::Create("JustForGetCamera")->AddComponent<JustForGetCamera>();
    holder->mainCamera = camera;
    struct Case {
        int level;
        float size, scale;
    };
    // The factor depends on both camera and level: at size 10 level 13 shrinks to 0.9 and level 2
    // to 0.96, while at size 8 both levels tried stay at 1.
    for (const Case& c : std::vector<Case>{{13, 10, 0.9f}, {2, 10, 0.96f}, {7, 8, 1}, {2, 8, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " camera " + std::to_string(c.size));
        camera->orthographicSize = c.size;
        SetLevel(c.level);
        Help* help = MakeHelp();
        help->Show();
        // The scale is checked only after this frame, and the arrow's starting height is read
        // after it as well.
        h.Step();  // the popup's first frame
        engine::GameObject* shown = help->current.Get();
        ASSERT_NE(shown, nullptr);
        EXPECT_FLOAT_EQ(shown->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(shown->transform()->localScale().z, c.scale);
        auto* popup = shown->GetComponent<HelpPopup>();
        if (c.level == 2) {
            ASSERT_TRUE(popup->arrow.IsValid()) << "level 2's swap steps point at the swap";
            engine::Transform* arrow = popup->arrow->transform();
            float start = arrow->position().y;
            h.RunFor(0.75);
            EXPECT_LT(arrow->position().y, start - 0.2f) << "the arrow moves down";
            h.RunFor(0.80);
            // By now 1.55 s have passed. An arrow that kept falling at just 0.2 units per 0.75 s
            // would be about 0.41 below its start and fail, so passing means it has gone back up.
            EXPECT_GT(arrow->position().y, start - 0.3f) << "and starts again";
        }
        engine::DestroyImmediate(help->gameObject());
    }
}

}  // namespace
