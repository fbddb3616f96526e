// The level buttons of the map and the pre-level popup: each button's state, stars and the marker; a tap
// that loads the level and opens the popup (or says why not); the popup's stars, begin-booster slots, start
// advertisement and play button, which spends five action points once and gives the tutorial boosters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowServices.h"
#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/resources/UResources.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Help.h"
#include "level-flow/LString.h"
#include "level-flow/Popup.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/SceneTransition.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILevelPopup.h"

namespace screens {
namespace {

using engine::GameObject;
using Tessel::Localization::LocalizedUtil;

constexpr const char* kPopupTemplate = "Prefabs/Popups/LevelPopup";

// Common ground for the popup and button tests: fake services, both English text tables, a small
// Play scene to change to and the persistent game objects. Tests set the fakes' fields first and
// then open a popup.
struct LevelFlowTest : ScreensFixture {
    FakeClient client;
    FakeVIP vip;
    FakeActionPoints points;
    FakeCommonService common;
    FakeMap map;

    LevelFlowTest() {
        // This flag is static and survives a test. Left true, it would make the play button ignore
        // its tap.
        SceneTransition::isLoading = false;
        // The dictionary is emptied and the language chosen before the tables load; otherwise the
        // loads would meet old keys or pick texts for another language.
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();
        h.world().RegisterScene("Play", [] {
            GameObject::Create("In Play");
            MakeCanvas();
        });
        GameDataBoot::EnsurePersistentObjects();
        h.Step();
    }
    // Clears the static flag and the shared dictionary again, so that a test which ends in the
    // middle of a change leaves nothing to the next one.
    ~LevelFlowTest() override {
        SceneTransition::isLoading = false;
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
    }

    static GameData& Data() { return *GameData::Ins(); }
    static Configure& Tuning() { return *Configure::instance(); }
    static engine::Transform* Canvas() { return GameObject::Find("Canvas")->transform(); }

    /// The shipped pre-level popup of `level`, after its first frame.
    UILevelPopup* OpenPopup(int level) {
        // The popup takes its level from the loader, so the number is set before the template is
        // instantiated. Nothing is loaded here; the loader's other settings stay as they were.
        LevelLoader::instance()->level = level;
        GameObject* popup =
            engine::Instantiate(UResources::Load<engine::Template>(kPopupTemplate), Canvas(), false);
        // This check does not stop the test, so the function goes on to return null and the caller
        // has to handle it.
        EXPECT_NE(popup, nullptr);
        h.Step();
        return popup ? popup->GetComponent<UILevelPopup>() : nullptr;
    }
    /// The toast's text, or "" when none was shown in this scene.
    static std::string Toast() {
        CommonTip* tip = CommonTip::Ins();
        return tip && tip->Content ? tip->Content->text : "";
    }
    // A key without a text comes back as the key itself. Checking that here keeps a toast
    // comparison from passing when both sides merely show the raw key.
    static std::string Text(const std::string& key) {
        std::string text = LocalizedUtil::t(key);
        EXPECT_NE(text, key) << "the tables give " << key << " a text";
        return text;
    }
    /// Plays the change to Play (if one started) to its end.
    void FinishChange() {
        // Returns at once when no change is running, so the cases that were refused can call it
        // too.
        ASSERT_TRUE(h.RunUntil([] { return !SceneTransition::isLoading; }, 3));
    }
};

// ---- the play button --------------------------------------------------------------------------------------

struct PointsCase {
    // The points owned before the tap.
    int points;
    bool infinite;
    // The points that remain after it.
    int left;
    // Whether the refill period starts anew, seen as modTime going to 0.
    bool periodRestarts;
    bool starts;
};

// A tap needs five points unless they are infinite, and infinite points are not reduced. The
// period restarts when the spend crosses from 30 or more to below 30: 34 to 29 and 30 to 25
// restart it, 35 to 30 does not, and 29 to 24 was already below. With 4 points the tap is refused
// and all 4 remain.
TEST_F(LevelFlowTest, ThePlayButtonSpendsFiveActionPointsOrRefuses) {
    const PointsCase cases[] = {
        {5, false, 0, false, true},   {4, false, 4, false, false}, {0, false, 0, false, false},
        {34, false, 29, true, true},  {30, false, 25, true, true}, {35, false, 30, false, true},
        {29, false, 24, false, true}, {3, true, 3, false, true},   {40, true, 40, false, true},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + (c.infinite ? " infinite" : ""));
        points.points = c.points;
        points.infinite = c.infinite;
        // Any value other than 0 would do here; it shows whether the button reset the time or left
        // it alone.
        points.modTime = 77;
        // The counter runs on through all the cases, so each case compares against its own
        // starting value.
        const int cuts = points.cuts;
        UILevelPopup* popup = OpenPopup(1);
        ASSERT_NE(popup, nullptr);
        popup->PlayButtonClick();
        EXPECT_EQ(points.points, c.left);
        EXPECT_EQ(points.modTime, c.periodRestarts ? 0 : 77);
        EXPECT_EQ(points.cuts - cuts, c.periodRestarts ? 1 : 0) << "the restart goes with the spend, stored";
        EXPECT_EQ(SceneTransition::isLoading, c.starts);
        EXPECT_EQ(popup->starting(), c.starts);
        if (!c.starts) {
            EXPECT_EQ(Toast(), Text(LString::ActionPoint_NotEnough));
            // After a refusal the map scene stays, and with it the popup, so it is removed by hand
            // before the next case opens its own.
            engine::Destroy(popup->gameObject());
        }
        FinishChange();
    }
}

// A start must be paid for once however often the button is hit. Three taps leave one spend, 30 to
// 25, and the last part checks that a change begun elsewhere blocks the button as well.
TEST_F(LevelFlowTest, ThePlayButtonActsOnce) {
    points.points = 30;
    UILevelPopup* popup = OpenPopup(1);
    popup->PlayButtonClick();
    popup->PlayButtonClick();  // a double tap
    h.Step(5);
    popup->PlayButtonClick();  // and one while the picture covers the map
    EXPECT_EQ(points.adds, 1);
    EXPECT_EQ(points.points, 25);
    FinishChange();
    EXPECT_TRUE(GameObject::Find("In Play"));

    // Nor does a popup whose tap lands while another change is under way spend anything.
    popup = OpenPopup(1);
    // Set by hand, with no real change behind it, so nothing will clear it during the test; the
    // fixture's destructor does.
    SceneTransition::isLoading = true;
    popup->PlayButtonClick();
    EXPECT_EQ(points.adds, 1);
    EXPECT_FALSE(popup->starting());
}

struct LockCase {
    int level;
    // The blocks whose star lock is closed, counted from 0.
    std::set<int> locked;
    bool refused;
};

// The cases fit blocks of 30 levels in which a level looks at the lock of the block before its
// own. Level 31 is in block (31 - 1) / 30 = 1 and is held by lock 0; level 61 is in block 2 and is
// held by lock 1, not by lock 0; level 100 is in block 3 and is held by lock 2. Levels 1 to 30
// have no block before them, so even closed locks do not refuse them.
TEST_F(LevelFlowTest, TheStarLockOfTheBlockBeforeHoldsALevelBack) {
    const LockCase cases[] = {
        {1, {0, 1, 2}, false}, {30, {0, 1, 2}, false}, {31, {0}, true}, {31, {1}, false},
        {60, {0}, true},       {61, {0}, false},       {61, {1}, true}, {100, {2}, true},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.level);
        map.locked = c.locked;
        EXPECT_EQ(UILevel::IsStarLocked(c.level), c.refused);
    }
    // The popup tests the lock again: it can be opened from elsewhere than the level's button.
    map.locked = {0};
    // There are points enough for a start, so the refusal below can come from the star lock alone.
    points.points = 30;
    UILevelPopup* popup = OpenPopup(31);
    popup->PlayButtonClick();
    EXPECT_EQ(Toast(), Text(LString::Level_Need_More_Star));
    EXPECT_EQ(points.adds, 0);
    EXPECT_FALSE(SceneTransition::isLoading);
}

struct GiftCase {
    int level;
    // The highest opened level saved before the tap.
    int opened;
    // Whether the level's tutorial was already marked as shown.
    bool helpShown;
    int owned;     // of every booster, before
    int expected;  // of the level's booster, after
};

// The gift depends on three things at once. Level 12 as the opened level with none owned gives 3.
// Two owned on level 14 stay 2. Level 15 gives nothing when 16 is already opened, and level 18
// gives nothing when its tutorial was shown. Level 25 with 20 opened still counts as a first play
// and gives 3.
TEST_F(LevelFlowTest, AFirstPlayOfABoosterLevelGivesThreeOfItsBoosterToWhoOwnsNone) {
    const RewardType boosters[] = {RewardType::SingleBreaker, RewardType::RowBreaker,
                                   RewardType::ColumnBreaker, RewardType::RainbowBreaker,
                                   RewardType::OvenBreaker};
    // Maps a tutorial level to the booster it teaches. The default branch serves level 25, the one
    // remaining level in the table.
    auto boosterOf = [](int level) {
        switch (level) {
            case 12:
                return RewardType::SingleBreaker;
            case 14:
                return RewardType::RowBreaker;
            case 15:
                return RewardType::ColumnBreaker;
            case 18:
                return RewardType::RainbowBreaker;
            default:
                return RewardType::OvenBreaker;
        }
    };
    const GiftCase cases[] = {
        {12, 12, false, 0, 3}, {14, 14, false, 2, 2}, {15, 16, false, 0, 0},
        {25, 20, false, 0, 3}, {18, 18, true, 0, 0},
    };
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Every booster starts at the same amount, so a gift that went to the wrong one shows up
        // in the loop after the tap.
        for (RewardType b : boosters) Data().SetAmount(b, c.owned);
        Data().SaveOpendedLevel(c.opened);
        LevelLoader::instance()->level = c.level;
        // SaveHelpShow takes no level, which is why the loader is given the level first. The mark
        // is set in the last row only, so it cannot affect an earlier one.
        if (c.helpShown) Data().SaveHelpShow();
        // A keep count left from an earlier attempt; starting a level has to bring it back to 0.
        Data().keepNum = 4;
        points.points = 30;
        OpenPopup(c.level)->PlayButtonClick();
        EXPECT_EQ(Data().GetItemAmount(boosterOf(c.level)), c.expected);
        for (RewardType b : boosters) {
            if (b != boosterOf(c.level)) {
                EXPECT_EQ(Data().GetItemAmount(b), c.owned) << static_cast<int>(b);
            }
        }
        EXPECT_EQ(Data().keepNum, 0);
        FinishChange();
    }
    // A level that teaches no booster gives none.
    for (RewardType b : boosters) Data().SetAmount(b, 0);
    // The level is a first play and nothing is owned, so the other conditions for a gift hold and
    // only the level itself rules it out.
    Data().SaveOpendedLevel(13);
    OpenPopup(13)->PlayButtonClick();
    for (RewardType b : boosters) EXPECT_EQ(Data().GetItemAmount(b), 0);
}

// ---- the popup's set-up and slots -------------------------------------------------------------------------

TEST_F(LevelFlowTest, ThePopupShowsTheLevelAndTheStarsWonSoFar) {
    // Each star count gets a level of its own, 2 to 5, so the result saved in one round cannot
    // show up in the next.
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        const int level = 2 + stars;
        // For 0 stars no result is saved at all, which covers a level that was not yet won.
        if (stars > 0) Data().SaveLevelStatistics(level, 100 * stars, stars);
        UILevelPopup* popup = OpenPopup(level);
        EXPECT_EQ(popup->levelText->text, std::to_string(level));
        // Stars fill up in order: a result of 2 shows star1 and star2 and hides star3.
        EXPECT_EQ(popup->star1->gameObject()->activeSelf(), stars >= 1);
        EXPECT_EQ(popup->star2->gameObject()->activeSelf(), stars >= 2);
        EXPECT_EQ(popup->star3->gameObject()->activeSelf(), stars >= 3);
        engine::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(LevelFlowTest, SlotsBelowTheirUnlockLevelShowTheirLockAndRefuseATap) {
    // The switches are turned on beforehand so that the check after opening proves the popup
    // turned them off, rather than finding them off by default.
    Tuning().beginFiveMoves = Tuning().beginRainbow = Tuning().beginBombBreaker = true;
    UILevelPopup* popup = OpenPopup(9);
    EXPECT_FALSE(Tuning().beginFiveMoves || Tuning().beginRainbow || Tuning().beginBombBreaker)
        << "every popup starts with the begin boosters off";
    const int unlocks[] = {Tuning().beginFiveMovesLevel, Tuning().beginRainbowLevel,
                           Tuning().beginBombBreakerLevel};
    engine::Text* numbers[] = {popup->number1.Get(), popup->number2.Get(), popup->number3.Get()};
    engine::Text* labels[] = {popup->lockedText1.Get(), popup->lockedText2.Get(), popup->lockedText3.Get()};
    GameObject* locks[] = {popup->locked1.Get(), popup->locked2.Get(), popup->locked3.Get()};
    GameObject* adds[] = {popup->add1.Get(), popup->add2.Get(), popup->add3.Get()};
    // These flags are copied once, after the popup's first frame; the taps further down do not
    // refresh them.
    const bool available[] = {popup->avaialbe1, popup->avaialbe2, popup->avaialbe3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        // Guards the test itself: if the tuning ever unlocked a slot at level 9 or below, the
        // expectations that follow would no longer apply.
        ASSERT_GT(unlocks[i], 9);
        EXPECT_FALSE(available[i]);
        EXPECT_EQ(numbers[i]->text, "0");
        // It is the number's parent that is hidden, so the number's own active flag would not
        // tell.
        EXPECT_FALSE(numbers[i]->transform()->parent()->gameObject()->activeSelf());
        EXPECT_FALSE(adds[i]->activeSelf());
        EXPECT_TRUE(locks[i]->activeSelf());
        EXPECT_EQ(labels[i]->text, LocalizedUtil::t(LString::Level_LvUnlock, {unlocks[i]}));
        // Comparing with the translated text alone would also pass if the level were not filled
        // in, so the number is searched for separately.
        EXPECT_NE(labels[i]->text.find(std::to_string(unlocks[i])), std::string::npos);
    }
    // Slot 1 is locked, and 0 and 4 name no slot at all; all three get the same refusal, and no
    // purchase opens.
    for (int booster : {1, 0, 4}) {
        SCOPED_TRACE(booster);
        CommonTip* tip = CommonTip::Ins();
        // The toast text is emptied before each tap, or the message from the tap before would
        // satisfy the check.
        if (tip && tip->Content) tip->Content->text.clear();
        popup->BeginBoosterClick(booster);
        EXPECT_EQ(Toast(), Text(LString::Level_Booster_Unlock));
        EXPECT_EQ(Data().NowBoosterType, BOOSTER_TYPE::NONE);
        EXPECT_EQ(popup->BoosterPopup->InsPopup(), nullptr);
        EXPECT_FALSE(Tuning().beginFiveMoves);
    }
}

// At level 25 all three slots are unlocked. What a tap then does depends on the amount owned: slot
// 1 with 2 pieces toggles its switch, while slot 2 with 0 records which booster is wanted and
// opens the purchase popup.
TEST_F(LevelFlowTest, AnOwnedSlotTogglesItsSwitchAndAnEmptyOneOpensThePurchase) {
    Data().SetAmount(RewardType::BeginFiveMoves, 2);
    Data().SetAmount(RewardType::BeginRainbow, 0);
    UILevelPopup* popup = OpenPopup(25);
    EXPECT_TRUE(popup->avaialbe1 && popup->avaialbe2 && popup->avaialbe3);
    EXPECT_EQ(popup->number1->text, "2");
    EXPECT_FALSE(popup->add1->activeSelf());
    EXPECT_EQ(popup->number2->text, "0");
    EXPECT_TRUE(popup->add2->activeSelf());
    // An unlocked slot uses the same label for the booster's name that a locked one uses for its
    // unlock level.
    EXPECT_EQ(popup->lockedText1->text, Text(LString::Booster_FiveMoves));
    EXPECT_EQ(popup->lockedText2->text, Text(LString::Booster_Rainbow));
    EXPECT_EQ(popup->lockedText3->text, Text(LString::Booster_Bomb));

    popup->BeginBoosterClick(1);
    EXPECT_TRUE(Tuning().beginFiveMoves);
    // While the switch is on, the tick takes the place of the number; the second tap swaps them
    // back.
    EXPECT_TRUE(popup->tick1->activeSelf());
    EXPECT_FALSE(popup->number1->gameObject()->activeSelf());
    popup->BeginBoosterClick(1);
    EXPECT_FALSE(Tuning().beginFiveMoves) << "a second tap switches it off";
    EXPECT_FALSE(popup->tick1->activeSelf());
    EXPECT_TRUE(popup->number1->gameObject()->activeSelf());

    popup->BeginBoosterClick(2);
    // Opening the purchase does not choose the booster, so its switch remains off.
    EXPECT_FALSE(Tuning().beginRainbow);
    EXPECT_EQ(Data().NowBoosterType, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER);
    EXPECT_NE(popup->BoosterPopup->InsPopup(), nullptr) << "the purchase popup opened";
    // After a purchase the slot shows what was bought; its switch stays off until tapped.
    popup->ShowBoughtAmount(2, 5);
    EXPECT_EQ(popup->number2->text, "5");
    EXPECT_FALSE(popup->add2->activeSelf());
    EXPECT_FALSE(Tuning().beginRainbow);
}

struct AdCase {
    int level;
    bool vip;
    // Whether the start advertisement is expected.
    bool ad;
};

// Level 5 is just below the limit and 6 is the first level that asks; a VIP player on level 6 is
// spared. The request is absent 0.4 seconds after the popup's first frame and present after 0.6.
TEST_F(LevelFlowTest, FromLevelSixThePopupAsksForAStartAdvertHalfASecondLater) {
    const AdCase cases[] = {{5, false, false}, {6, false, true}, {6, true, false}, {40, false, true}};
    for (const AdCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.vip ? " VIP" : ""));
        vip.vip = c.vip;
        // The fake keeps its requests from one case to the next, so the list is emptied before the
        // popup opens.
        common.inters.clear();
        UILevelPopup* popup = OpenPopup(c.level);
        h.RunFor(0.4);
        EXPECT_TRUE(common.inters.empty());
        h.RunFor(0.2);
        EXPECT_EQ(common.inters, c.ad ? std::vector<std::string>{"start"} : std::vector<std::string>{});
        // Removed at once, so that a finished case's popup does not share frames with the next
        // one.
        engine::DestroyImmediate(popup->gameObject());
    }
}

// ---- the level button -------------------------------------------------------------------------------------

struct LevelButtonTest : LevelFlowTest {
    // The buttons are handed these same sprite objects, so the tests can tell what a button shows
    // by comparing pointers.
    std::shared_ptr<engine::Sprite> opened = Sprite("Sprites/UI/level_open");
    std::shared_ptr<engine::Sprite> current = Sprite("Sprites/UI/level_current");
    std::shared_ptr<engine::Sprite> locked = Sprite("Sprites/UI/level_locked");
    std::shared_ptr<engine::Sprite> gold = Sprite("Sprites/UI/level_star");
    std::shared_ptr<engine::Sprite> grey = Sprite("Sprites/UI/star_grey");
    std::shared_ptr<engine::Sprite> drawn = Sprite("Sprites/UI/level_star_slot");  // the template's stars
    GameObject* holder = nullptr;
    PopupOpener* opener = nullptr;

    static std::shared_ptr<engine::Sprite> Sprite(const std::string& path) {
        return UResources::Load<engine::Sprite>(path);
    }
    /// Buttons of levels 1 to `count` under one holder (child 0 stands for no level), before their first
    /// frame.
    std::vector<UILevel*> MakeButtons(int count) {
        GameObject* openerObject = GameObject::Create("LevelPopupOpener");
        opener = openerObject->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>(kPopupTemplate);
        holder = GameObject::CreateWith<engine::RectTransform>("Levels", Canvas());
        // The placeholder takes place 0, which makes a button's place among the children equal to
        // its level number.
        GameObject::CreateWith<engine::RectTransform>("No Level", holder->transform());
        std::vector<UILevel*> buttons;
        for (int level = 1; level <= count; ++level) {
            // Holds back the waking of the new components until their fields are filled in; a
            // button woken earlier would find its images, sprites and opener unset.
            engine::World::DeferAwake defer;
            GameObject* b = GameObject::CreateWith<engine::RectTransform>("Level", holder->transform());
            b->transform()->SetLocalPosition({0, 150.0f * level, 0});
            auto* face = b->AddComponent<engine::Image>();
            b->AddComponent<engine::Animator>();
            auto* button = b->AddComponent<UILevel>();
            button->background = face;
            GameObject* label = GameObject::CreateWith<engine::RectTransform>("Number", b->transform());
            button->number = label->AddComponent<engine::Text>();
            // Pointers to the button's own references, so that the assignment at the end of the
            // loop body fills star1 to star3.
            engine::Ref<engine::Image>* stars[] = {&button->star1, &button->star2, &button->star3};
            for (auto* star : stars) {
                GameObject* s = GameObject::CreateWith<engine::RectTransform>("Star", b->transform());
                auto* image = s->AddComponent<engine::Image>();
                // The stars start with a sprite of their own, which lets a test tell a star the
                // button left alone from one it set to gold or grey.
                image->sprite = drawn;
                *star = image;
            }
            button->openedBackgroundSprite = opened;
            button->currentBackgroundSprite = current;
            button->lockedBackgroundSprite = locked;
            button->starGoldSprite = gold;
            button->starGreySprite = grey;
            button->button = b;
            button->levelPopup = opener;
            buttons.push_back(button);
        }
        // The buttons wake after all of them exist, in level order, so the holder's children are
        // complete when the first one wakes.
        for (UILevel* b : buttons) h.world().AwakeTree(b->gameObject());
        return buttons;
    }
    static std::vector<engine::Sprite*> Stars(const UILevel& b) {
        return {b.star1->sprite.get(), b.star2->sprite.get(), b.star3->sprite.get()};
    }
};

// With level 5 opened, levels 1 to 4 are opened, 5 is current, and 6 and 7 are locked. Level 1
// with 3 stars shows three gold ones and level 3 with 1 star shows one gold and two grey. Levels
// without a saved result keep the stars of the template.
TEST_F(LevelButtonTest, EachButtonShowsItsLevelStateAndStars) {
    Data().SaveLevelStatistics(1, 300, 3);
    Data().SaveLevelStatistics(3, 100, 1);
    Data().SaveOpendedLevel(5);
    // The marker starts outside the holder, so finding it there later proves that a button moved
    // it.
    GameObject* marker = GameObject::CreateWith<engine::RectTransform>("person", Canvas());
    map.person = marker;
    std::vector<UILevel*> buttons = MakeButtons(7);
    h.Step();

    // Holds plain pointers; the sprites stay alive through the fixture's shared pointers.
    struct Expect {
        MAP_LEVEL_STATUS status;
        engine::Sprite* face;
        std::vector<engine::Sprite*> stars;
    };
    const Expect expected[] = {
        {MAP_LEVEL_STATUS::OPENED, opened.get(), {gold.get(), gold.get(), gold.get()}},
        {MAP_LEVEL_STATUS::OPENED,
         opened.get(),
         {drawn.get(), drawn.get(), drawn.get()}},  // passed, no stars
        {MAP_LEVEL_STATUS::OPENED, opened.get(), {gold.get(), grey.get(), grey.get()}},
        {MAP_LEVEL_STATUS::OPENED, opened.get(), {drawn.get(), drawn.get(), drawn.get()}},
        {MAP_LEVEL_STATUS::CURRENT, current.get(), {drawn.get(), drawn.get(), drawn.get()}},
        {MAP_LEVEL_STATUS::LOCKED, locked.get(), {drawn.get(), drawn.get(), drawn.get()}},
        {MAP_LEVEL_STATUS::LOCKED, locked.get(), {drawn.get(), drawn.get(), drawn.get()}},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        const UILevel& b = *buttons[static_cast<size_t>(i)];
        EXPECT_EQ(b.level, i + 1) << "the level is the place among the holder's children";
        EXPECT_EQ(b.number->text, std::to_string(i + 1));
        EXPECT_EQ(b.status, expected[i].status);
        EXPECT_EQ(b.background->sprite.get(), expected[i].face);
        EXPECT_EQ(Stars(b), expected[i].stars);
        const bool lockedButton = expected[i].status == MAP_LEVEL_STATUS::LOCKED;
        // A locked button hides its stars, so their sprites, although compared above, are not
        // visible there.
        EXPECT_EQ(b.star1->gameObject()->activeSelf(), !lockedButton);
        EXPECT_EQ(b.star3->gameObject()->activeSelf(), !lockedButton);
        // The animator is off on a locked button and on for the opened and current ones.
        EXPECT_EQ(b.button->GetComponent<engine::Animator>()->enabled(), !lockedButton);
    }
    // The marker stands one unit above the current level, among the buttons.
    EXPECT_EQ(marker->transform()->parent(), holder->transform());
    const engine::Vector3 above = buttons[4]->transform()->position() + engine::Vector3(0, 1, 0);
    EXPECT_NEAR(marker->transform()->position().x, above.x, 1e-4);
    EXPECT_NEAR(marker->transform()->position().y, above.y, 1e-4);
    // Level 5 still stands at place 5. A marker put in front of the buttons would shift their
    // places, and a level is read from its place.
    EXPECT_EQ(buttons[4]->transform()->GetSiblingIndex(), 5) << "the marker comes after the buttons";
}

// With no level after it, a passed last level cannot turn into an opened one. It keeps the CURRENT
// status but takes the opened face and shows its result, here 2 gold stars and 1 grey, unlike an
// unpassed current level.
TEST_F(LevelButtonTest, TheLastLevelStaysCurrentAndShowsItsStarsOncePassed) {
    Tuning().maxLevel = 3;
    Data().SaveOpendedLevel(3);
    Data().SaveLevelStatistics(3, 200, 2);
    std::vector<UILevel*> buttons = MakeButtons(3);
    h.Step();
    EXPECT_EQ(buttons[2]->status, MAP_LEVEL_STATUS::CURRENT);
    EXPECT_EQ(buttons[2]->background->sprite, opened);
    EXPECT_EQ(Stars(*buttons[2]), (std::vector<engine::Sprite*>{gold.get(), gold.get(), grey.get()}));
    // The lowered maximum is written back so that it does not stay in the tuning object.
    Tuning().maxLevel = 100;
}

// Follows one good tap from loader to popup to tutorial, then two taps that must stop early: one
// on a locked button and one behind the star lock.
TEST_F(LevelButtonTest, ATapLoadsTheLevelOpensItsPopupAndThenTheMapTutorial) {
    Data().SaveOpendedLevel(3);
    GameObject* helpObject = GameObject::Create("Help");
    Help* help = helpObject->AddComponent<Help>();
    // Marks this tutorial object as the one for the map, the kind that the popup is followed by.
    help->onMap = true;
    std::vector<UILevel*> buttons = MakeButtons(4);
    h.Step();

    buttons[1]->LevelClick();
    EXPECT_EQ(LevelLoader::instance()->level, 2);
    GameObject* shown = opener->InsPopup();
    ASSERT_NE(shown, nullptr);
    // The popup is also kept in a static reference, which has to become empty once the popup is
    // destroyed; that is checked further down.
    EXPECT_EQ(UILevel::nowLevelPopup.Get(), shown->GetComponent<Popup>());
    EXPECT_FALSE(help->help);
    h.RunFor(0.4);
    EXPECT_FALSE(help->help);
    h.RunFor(0.2);
    EXPECT_TRUE(help->help) << "the map tutorial starts half a second after the popup";

    // A locked level and a level behind the star lock open nothing.
    engine::Destroy(shown);
    // A frame for the destruction to take effect, so that the opener and the static reference no
    // longer find the popup.
    h.Step();
    // With level 3 opened, the fourth button is locked; its tap must leave the loader on level 2.
    buttons[3]->LevelClick();
    EXPECT_EQ(opener->InsPopup(), nullptr);
    EXPECT_EQ(LevelLoader::instance()->level, 2);
    EXPECT_FALSE(UILevel::nowLevelPopup) << "the last popup is gone";
    map.locked = {0};
    // The number is changed by hand instead of building 32 buttons. The button keeps its opened
    // state, so the refusal comes from the star lock: level 32 is in block 1 and lock 0 is closed.
    buttons[1]->level = 32;
    buttons[1]->LevelClick();
    EXPECT_EQ(Toast(), Text(LString::Level_Need_More_Star));
    EXPECT_EQ(opener->InsPopup(), nullptr);
}

// A failed load must leave the loader as it was, number and settings together; otherwise level
// 5000 could be paired with the moves of level 2.
TEST_F(LevelButtonTest, ALevelThatCannotBeLoadedKeepsTheLoadedOneAndOpensNoPopup) {
    std::vector<UILevel*> buttons = MakeButtons(1);
    h.Step();
    // Loads a real level first, so there are settings to keep. The assert stops the test if even
    // that fails, since the later comparisons would then mean nothing.
    ASSERT_TRUE(UILevel::ShowLevelPopup(2, opener));
    const int moves = LevelLoader::instance()->moves;
    // The popup of level 2 has to go first, or the check that no popup opened would find it.
    engine::DestroyImmediate(opener->InsPopup());
    h.log().Clear();
    // No level file holds this level.
    EXPECT_FALSE(UILevel::ShowLevelPopup(5000, opener));
    EXPECT_EQ(LevelLoader::instance()->level, 2) << "the number goes with the settings kept";
    EXPECT_EQ(LevelLoader::instance()->moves, moves);
    EXPECT_EQ(opener->InsPopup(), nullptr);
    EXPECT_FALSE(UILevel::nowLevelPopup);
    EXPECT_EQ(Toast(), Text(UILevel::kCannotLoadKey));
    // Without an opener there is nothing to open.
    EXPECT_FALSE(UILevel::ShowLevelPopup(1, nullptr));
    // The log was cleared before the failing load, so this one error is the total for both refused
    // calls.
    EXPECT_EQ(h.log().ErrorCount(), 1);
}

}  // namespace
}  // namespace screens
