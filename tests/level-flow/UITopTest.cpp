// The in-level display as the board drives it: its own count of moves with the ring and the low-moves tip,
// the score count-up, the star bar with its gold marks, the five begin moves, and the target panel.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "board/services/BoardServices.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "framework/resources/UResources.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/UITarget.h"
#include "level-flow/UITop.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Serves both as the resource path of the template written below and as the key under which the
// effect pool counts the rings.
constexpr const char* kRing = "Effects/Moves Ring";

// Each test first adjusts the level or the tuning, then calls Start(), since the display takes its
// starting values from them.
struct UITopTest : ScreensFixture {
    std::shared_ptr<engine::Template> display;
    LevelLoader* level = nullptr;
    Configure* tuning = nullptr;

    UITopTest() {
        // Fetched before UseTempResources, so the display's own template does not depend on the
        // temporary content set up after it.
        display = UResources::Load<engine::Template>("Prefabs/PlayScene/UITop");
        EXPECT_TRUE(display);
        // Stand-ins for the board's content: a ring, the gold star and two target icons.
        UseTempResources();
        // A bare object without components is enough, because the tests only count rings and never
        // look at one.
        Write(std::string(kRing) + ".prefab.json", R"({"format": 1, "objects": [{"name": "Ring"}]})");
        CopySprite("Sprites/UI/star_gold", "Test/star");
        CopySprite("Sprites/Pieces/red", "Test/red");
        CopySprite("Sprites/UI/panel", "Test/waffle");
        WriteSpriteTemplate("Prefabs/PlayScene/UI/StarGold", "Test/star");
        WriteSpriteTemplate("Prefabs/Cookies/red", "Test/red");
        WriteSpriteTemplate("Prefabs/Items/waffle_1", "Test/waffle");

        GameObject* keeper = GameObject::Create("Persistent");
        tuning = keeper->AddComponent<Configure>();
        level = keeper->AddComponent<LevelLoader>();
        level->level = 7;
        level->moves = 20;
        // The bar cases further down are worked out from these three thresholds and must change
        // along with them.
        level->score1Star = 100;
        level->score2Star = 200;
        level->score3Star = 300;
    }

    // Returns null if the display could not be made. Whatever the display should read at its start
    // has to be set before this call.
    UITop* Start() {
        GameObject* go = engine::Instantiate(display, canvas->transform(), false);
        h.Step();  // the display's first frame
        return go ? go->GetComponent<UITop>() : nullptr;
    }
    // A missing label yields a text that matches no expected value, so the test fails with a
    // readable message instead of dereferencing an empty Ref.
    static std::string Label(const Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    static int Rings() { return engine::EffectPool::Shared().CountOf(kRing); }
};

TEST_F(UITopTest, StartsFromTheLoadedLevel) {
    UITop* top = Start();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Label(top->levelText), "Lv 7");
    EXPECT_EQ(Label(top->scoreText), "0");
    EXPECT_EQ(Label(top->movesText), "20");
    EXPECT_EQ(top->moves, 20);
    EXPECT_EQ(top->star1, 100);
    EXPECT_EQ(top->star2, 200);
    EXPECT_EQ(top->star3, 300);
    EXPECT_EQ(top->Slider->value, 0);
    EXPECT_EQ(top->progressImg->fillAmount, 0);
    // Asserted because the next line dereferences the sprite.
    ASSERT_TRUE(top->_starSprite);
    EXPECT_GT(top->_starSprite->texture->width, 0);
    EXPECT_FALSE(top->movesTip->activeSelf());
    EXPECT_FALSE(top->winBG->activeSelf());
}

// Moves: what the display shows after one call, whether the tip shows and whether the ring plays.
struct MovesCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only,
    // as GoogleTest requires.
    const char* name;
    int startMoves;
    // Swap stands for DecreaseMoves(false), BonusMove for DecreaseMoves(true), and Add for
    // SetAddMoves(1).
    enum Op { Swap, BonusMove, Add } op;
    int shown;
    bool tip;
    // Rings expected right after the single call, before any further time has run.
    int rings;
};

class Moves : public UITopTest, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(Moves, FollowTheBoardCalls) {
    const MovesCase& c = GetParam();
    // The fixture's 20 moves are replaced before Start(), because the display copies the number
    // into its own count.
    level->moves = c.startMoves;
    UITop* top = Start();
    switch (c.op) {
        case MovesCase::Swap:
            top->DecreaseMoves(false);
            break;
        case MovesCase::BonusMove:
            top->DecreaseMoves(true);
            break;
        case MovesCase::Add:
            top->SetAddMoves(1);
            break;
    }
    // The label and the count are checked separately, since one could change without the other.
    EXPECT_EQ(Label(top->movesText), std::to_string(c.shown));
    EXPECT_EQ(top->moves, c.shown);
    EXPECT_EQ(top->movesTip->activeSelf(), c.tip);
    EXPECT_EQ(Rings(), c.rings);
    // Longer than the tip's whole life, which is over by 1.75 s. For cases without a tip it shows
    // that none turns up late.
    h.RunFor(2.0);
    EXPECT_FALSE(top->movesTip->activeSelf());  // a tip goes by itself
}

// The tip belongs to a swap that lands on exactly 5: going from 6 to 5 shows it, from 5 to 4 does
// not, and reaching 5 by a bonus move or by added moves plays the ring instead. At zero the count
// stays at 0 and never goes negative, though a bonus move there still plays its ring.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(MovesCase{"SwapFromSixShowsTheTip", 6, MovesCase::Swap, 5, true, 0},
                      MovesCase{"SwapFromFiveShowsNoTip", 5, MovesCase::Swap, 4, false, 0},
                      MovesCase{"BonusMoveToFiveShowsNoTip", 6, MovesCase::BonusMove, 5, false, 1},
                      MovesCase{"GivenMovesToFiveShowNoTip", 4, MovesCase::Add, 5, false, 1},
                      MovesCase{"BonusMoveAtZeroOnlyPlaysTheRing", 0, MovesCase::BonusMove, 0, false, 1},
                      MovesCase{"SwapAtZeroChangesNothing", 0, MovesCase::Swap, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITopTest, TheTipShrinksAwayAndComesBackWholeNextTime) {
    level->moves = 6;
    UITop* top = Start();
    engine::Transform* tip = top->movesTip->transform();
    ASSERT_EQ(tip->childCount(), 3);
    // Remembered before the tip appears, to prove below that the part is still at its own size 1.1
    // s into the tip.
    Vector3 own = tip->GetChild(1)->localScale();

    top->DecreaseMoves(false);
    h.RunFor(1.1);
    EXPECT_TRUE(top->movesTip->activeSelf());
    EXPECT_FLOAT_EQ(tip->GetChild(1)->localScale().x, own.x);
    h.RunFor(0.35);  // 1.45 s: shrunk to nothing
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(tip->GetChild(i)->localScale().x, 0, 1e-4) << i;
    h.RunFor(0.3);  // 1.75 s
    EXPECT_FALSE(top->movesTip->activeSelf());

    // Adding one move takes the count from 5 back to 6, so the next swap lands on 5 and triggers
    // the tip a second time.
    top->SetAddMoves(1);
    top->DecreaseMoves(false);  // 6 -> 5 again
    EXPECT_TRUE(top->movesTip->activeSelf());
    // The first showing left the three parts at scale 0, so without a reset the second tip would
    // be active but invisible.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(tip->GetChild(i)->localScale().x, 1) << i;
}

TEST_F(UITopTest, ScoreCountsUpAndTheLaterOfTwoUpdatesWins) {
    UITop* top = Start();
    top->UpdateScoreAmount(100);
    h.RunFor(0.25);
    // About halfway through the count-up. The window of 30 to 70 leaves room for frame timing
    // around the middle value of 50. std::stoi throws if the label does not begin with a number.
    int midway = std::stoi(Label(top->scoreText));
    EXPECT_GT(midway, 30);
    EXPECT_LT(midway, 70);
    h.RunFor(0.3);
    EXPECT_EQ(Label(top->scoreText), "100");
    EXPECT_EQ(top->start, 100);

    // Two count-ups overlap here. The one to 180 begins at 0 s and the one to 400 at 0.2 s. By
    // 0.55 s the first has ended and written 180 to start while the second is still running, and
    // by 0.75 s the second has ended and written 400. The label must finish on the later target.
    top->UpdateScoreAmount(180);
    h.RunFor(0.2);
    top->UpdateScoreAmount(400);
    h.RunFor(0.35);
    EXPECT_EQ(top->start, 180);  // the first count-up ended and moved the common start
    h.RunFor(0.2);
    EXPECT_EQ(Label(top->scoreText), "400");
    EXPECT_EQ(top->start, 400);
}

// The bar's value and the gold marks for a score, with the stars at 100, 200 and 300.
struct BarCase {
    int score;
    // Each of the first two stars is worth 0.33 of the bar and the third the remaining 0.34, with
    // a straight line between them. A score of 250 is halfway from 200 to 300, which gives 0.66 +
    // 0.5 * 0.34 = 0.83.
    float value;
    bool gold1, gold2, gold3;
};

class StarBar : public UITopTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(StarBar, FollowsTheScoreAndTurnsMarksGold) {
    const BarCase& c = GetParam();
    UITop* top = Start();
    // Taken before the update as the look of an unreached mark. The first mark's sprite is used
    // for all three, so they have to start out alike.
    auto grey = top->progressStar1->sprite;
    top->UpdateProgressBar(c.score);
    // The target value and the three flags change within the call itself, while the slider and the
    // marks follow over the next frames.
    EXPECT_NEAR(top->progress, c.value, 1e-5);
    EXPECT_EQ(top->greeting1, c.gold1);
    EXPECT_EQ(top->greeting2, c.gold2);
    EXPECT_EQ(top->greeting3, c.gold3);

    // The moment has to fall between the change at 0.1 s and the end of the pop, because both the
    // new sprite and the enlarged scale are checked.
    h.RunFor(0.15);  // a mark turns gold after 0.1 s and pops up
    const bool gold[] = {c.gold1, c.gold2, c.gold3};
    const Ref<engine::Image> marks[] = {top->progressStar1, top->progressStar2, top->progressStar3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(marks[i]->sprite, gold[i] ? top->_starSprite : grey) << "mark " << i + 1;
        EXPECT_EQ(marks[i]->transform()->localScale().x > 1.05f, gold[i]) << "mark " << i + 1;
    }

    h.RunFor(0.45);  // the bar has moved and the marks are back to their size
    float bar = top->Slider->value;
    // The bar may stop a little short of its target, by at most a tenth, but must not pass it. For
    // a score of 0 both limits close in on 0.
    EXPECT_LE(bar, c.value + 1e-5f);
    EXPECT_GE(bar, c.value * 0.9f);
    EXPECT_FLOAT_EQ(top->progressImg->fillAmount, bar);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(marks[i]->transform()->localScale().x, 1, 1e-4);
}

// 99 and 100 sit on either side of the first star, so a mark turns gold on reaching its threshold
// exactly. 450 is beyond the last star and shows that the value is held at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarBar,
    ::testing::Values(BarCase{0, 0, false, false, false}, BarCase{50, 0.165f, false, false, false},
                      BarCase{99, 0.3267f, false, false, false}, BarCase{100, 0.33f, true, false, false},
                      BarCase{150, 0.495f, true, false, false}, BarCase{200, 0.66f, true, true, false},
                      BarCase{250, 0.83f, true, true, false}, BarCase{300, 1.0f, true, true, true},
                      BarCase{450, 1.0f, true, true, true}));

TEST_F(UITopTest, TheBarStartsEachMoveWhereTheLastOneStopped) {
    UITop* top = Start();
    top->UpdateProgressBar(150);
    h.RunFor(0.6);
    float reached = top->Slider->value;
    top->UpdateProgressBar(250);
    // One frame only. The bar stands near 0.495 and heads for 0.83, so a restart from 0 or a jump
    // to the target would fall outside the narrow band checked below.
    h.Step();
    float next = top->Slider->value;
    EXPECT_GT(next, reached);
    EXPECT_LT(next, reached + 0.05f);  // no jump back to 0 or ahead to the target
}

TEST_F(UITopTest, AMarkTurnsGoldOnlyOnce) {
    UITop* top = Start();
    top->UpdateProgressBar(150);
    h.RunFor(0.4);
    // Clearing the sprite leaves a trace: if the mark were turned gold again, the sprite would be
    // set again. 190 is past the first star but below the second, so no other mark is due.
    top->progressStar1->sprite = nullptr;
    top->UpdateProgressBar(190);
    h.RunFor(0.4);
    EXPECT_EQ(top->progressStar1->sprite, nullptr);
}

TEST_F(UITopTest, TheFiveBeginMovesArriveAfterTheOpening) {
    tuning->beginFiveMoves = true;
    tuning->plusMoves = 5;
    UITop* top = Start();
    // The two checks, at about 3.3 s and 3.45 s, enclose the moment of arrival. All five moves
    // come together, 20 + 5 = 25, with a single ring.
    h.RunFor(3.3);
    EXPECT_EQ(Label(top->movesText), "20");
    EXPECT_EQ(Rings(), 0);
    h.RunFor(0.15);
    EXPECT_EQ(Label(top->movesText), "25");
    EXPECT_EQ(Rings(), 1);
}

TEST_F(UITopTest, TheBoardReachesTheDisplayOnlyWhileItLives) {
    UITop* top = Start();
    ASSERT_TRUE(BoardServices::HasUITop());
    // The cast gives both sides the interface type, so the comparison holds even if the IUITop
    // part is not at the start of the UITop object.
    EXPECT_EQ(&BoardServices::UITop(), static_cast<IUITop*>(top));
    BoardServices::UITop().DecreaseMoves(false);
    EXPECT_EQ(Label(top->movesText), "19");

    engine::Destroy(top->gameObject());
    h.Step();
    // The entry disappears with the display. UITop() still returns a usable object afterwards, so
    // only HasUITop() tells whether a display is there.
    EXPECT_FALSE(BoardServices::HasUITop());
    BoardServices::UITop().DecreaseMoves(false);  // the stand-in takes it quietly
    EXPECT_EQ(BoardServices::UITop().movesText.Get(), nullptr);
}

// ---- the target panel -------------------------------------------------------------------------------------

struct UITargetTest : UITopTest {
    // Runs after the base constructor has created the level and before any test calls Start(), so
    // the panel finds all four targets at its start.
    UITargetTest() {
        level->SetTarget(1, TARGET_TYPE::COOKIE, 3, static_cast<int>(ItemColor::Red));
        level->SetTarget(2, TARGET_TYPE::SCORE, 500, 0);
        level->SetTarget(3, TARGET_TYPE::WAFFLE, 4, 0);
        level->SetTarget(4, TARGET_TYPE::NONE, 0, 0);
    }
    // Valid for 1 to 4 only, as the result of Find is dereferenced unchecked. It returns the
    // slot's holder, not the icon inside it.
    static GameObject* Slot(UITarget* panel, int n) {
        return panel->transform()->Find("Target" + std::to_string(n))->gameObject();
    }
};

TEST_F(UITargetTest, SlotsShowTheLevelTargets) {
    UITarget* panel = Start()->uiTarget.Get();
    ASSERT_NE(panel, nullptr);
    // A cookie of the target's colour at full size.
    EXPECT_TRUE(Slot(panel, 1)->activeSelf());
    EXPECT_TRUE(panel->target1->gameObject()->activeSelf());
    ASSERT_TRUE(panel->target1->sprite);
    EXPECT_EQ(panel->target1->sprite->texture->width,
              engine::Resources::Load<engine::Sprite>("Test/red")->texture->width);
    // The icon's scale is flat: IconFor fills x and y and leaves z at 0.
    EXPECT_EQ(panel->target1->transform()->localScale().z, 0);
    EXPECT_EQ(Label(panel->target1Amount), "3");
    EXPECT_FALSE(panel->target1Tick->gameObject()->activeSelf());
    EXPECT_EQ(panel->target1Count, 3);
    // A score target has no slot, but its count holds the level's amount.
    EXPECT_FALSE(Slot(panel, 2)->activeSelf());
    EXPECT_EQ(panel->target2Count, 500);
    // A waffle icon at three quarters.
    EXPECT_TRUE(Slot(panel, 3)->activeSelf());
    EXPECT_FLOAT_EQ(panel->target3->transform()->localScale().x, 0.75f);
    EXPECT_EQ(Label(panel->target3Amount), "4");
    // An empty slot.
    EXPECT_FALSE(Slot(panel, 4)->activeSelf());
    EXPECT_EQ(panel->target4Count, 0);
}

TEST_F(UITargetTest, ArrivalsCountDownToTheTick) {
    UITarget* panel = Start()->uiTarget.Get();
    panel->UpdateTargetAmount(1);
    // Near the height of the icon's pulse. By 0.49 s it must be back at scale 1, so that pulses do
    // not add up.
    h.RunFor(0.19);
    EXPECT_GT(panel->target1->transform()->localScale().x, 1.1f);  // the icon pulses
    h.RunFor(0.3);
    EXPECT_NEAR(panel->target1->transform()->localScale().x, 1, 1e-4);
    EXPECT_EQ(Label(panel->target1Amount), "2");
    EXPECT_EQ(panel->target1Count, 2);

    // Two arrivals without a frame between them both count, 2 - 2 = 0, and the tick replaces the
    // amount within the same call.
    panel->UpdateTargetAmount(1);
    panel->UpdateTargetAmount(1);
    EXPECT_EQ(panel->target1Count, 0);
    EXPECT_FALSE(panel->target1Amount->gameObject()->activeSelf());
    EXPECT_TRUE(panel->target1Tick->gameObject()->activeSelf());
    EXPECT_EQ(Label(panel->target3Amount), "4");  // the other slots are left alone
}

TEST_F(UITargetTest, SlotNumbersOutsideOneToFourDoNothing) {
    UITarget* panel = Start()->uiTarget.Get();
    // 0 and 5 are the nearest numbers outside the range, and -1 covers negative ones. The counts
    // and labels must stay as the level set them.
    for (int slot : {0, 5, -1}) panel->UpdateTargetAmount(slot);
    EXPECT_EQ(panel->target1Count, 3);
    EXPECT_EQ(panel->target2Count, 500);
    EXPECT_EQ(panel->target3Count, 4);
    EXPECT_EQ(panel->target4Count, 0);
    EXPECT_EQ(Label(panel->target1Amount), "3");
    EXPECT_EQ(Label(panel->target3Amount), "4");
}

TEST_F(UITargetTest, ACopyShowsWhatTheMainPanelStillMisses) {
    UITarget* main = Start()->uiTarget.Get();
    // Slot 1 goes from 3 to 0 and slot 3 from 4 to 3, so the copy can be told apart from one that
    // shows the level's full amounts.
    for (int i = 0; i < 3; ++i) main->UpdateTargetAmount(1);  // slot 1 done
    main->UpdateTargetAmount(3);                              // slot 3: 3 left

    GameObject* copy = engine::Instantiate(main->gameObject(), canvas->transform(), false);
    auto* panel = copy->GetComponent<UITarget>();
    // Cleared before the copy's first frame, so that it starts as a secondary panel. Set any
    // later, it would have started as a main one.
    panel->isMain = false;
    h.Step();
    EXPECT_FALSE(Slot(panel, 1)->activeSelf());  // nothing missing: the amount's holder is hidden
    EXPECT_TRUE(Slot(panel, 3)->activeSelf());
    EXPECT_EQ(Label(panel->target3Amount), "3");
}

// The icon of each target kind: the resource path table and the scale.
struct IconCase {
    TARGET_TYPE type;
    int color;
    const char* path;  // null: no slot
    float scale;       // 0: the template's own scale
};

// Needs no scene or fixture, because IconFor is a static function that works from the kind and the
// colour alone.
class TargetIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(TargetIcons, ComeFromThePathTable) {
    const IconCase& c = GetParam();
    UITarget::Icon icon = UITarget::IconFor(c.type, c.color);
    EXPECT_EQ(icon.shown, c.path != nullptr);
    // For a kind without a slot only the shown flag is checked. The path and the scale are not
    // looked at.
    if (!c.path) return;
    EXPECT_EQ(icon.path, c.path);
    // A scale of 0 in the table means that the icon must ask for no scaling, so the scale itself
    // is compared only for the other rows.
    EXPECT_EQ(icon.scaled, c.scale != 0);
    if (icon.scaled) {
        EXPECT_FLOAT_EQ(icon.scale.x, c.scale);
        EXPECT_FLOAT_EQ(icon.scale.y, c.scale);
        EXPECT_FLOAT_EQ(icon.scale.z, 0);
    }
}

// The number 16 is cast in to show that such a value gives no slot. The second field matters for
// cookies, where 4 selects purple, and for collectibles, where 12 ends up in the file name.
// Waffles and cages are reduced to 0.75.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TargetIcons,
    ::testing::Values(IconCase{TARGET_TYPE::NONE, 0, nullptr, 0}, IconCase{TARGET_TYPE::SCORE, 0, nullptr, 0},
                      IconCase{static_cast<TARGET_TYPE>(16), 0, nullptr, 0},
                      IconCase{TARGET_TYPE::COOKIE, 4, "Prefabs/Cookies/purple", 1},
                      IconCase{TARGET_TYPE::MARSHMALLOW, 0, "Prefabs/Items/marshmallow", 1},
                      IconCase{TARGET_TYPE::WAFFLE, 0, "Prefabs/Items/waffle_1", 0.75f},
                      IconCase{TARGET_TYPE::COLLECTIBLE, 12, "Prefabs/Items/collectible_12", 1},
                      IconCase{TARGET_TYPE::COLUMN_ROW_BREAKER, 0, "Prefabs/Items/column_row_breaker", 0},
                      IconCase{TARGET_TYPE::BOMB_BREAKER, 0, "Prefabs/Items/generic_bomb_breaker", 0},
                      IconCase{TARGET_TYPE::X_BREAKER, 0, "Prefabs/Items/generic_x_breaker", 0},
                      IconCase{TARGET_TYPE::CAGE, 0, "Prefabs/Items/cage_1", 0.75f},
                      IconCase{TARGET_TYPE::RAINBOW, 0, "Prefabs/Cookies/rainbow", 0},
                      IconCase{TARGET_TYPE::GINGERBREAD, 0, "Prefabs/Items/gingerbread_generic", 0},
                      IconCase{TARGET_TYPE::CHOCOLATE, 0, "Prefabs/Items/chocolate_1", 0},
                      IconCase{TARGET_TYPE::ROCK_CANDY, 0, "Prefabs/Items/rock_candy_generic", 0},
                      IconCase{TARGET_TYPE::Grass, 0, "Prefabs/Items/grass", 0},
                      IconCase{TARGET_TYPE::Pollution, 0, "Prefabs/Items/pollution", 0}));

}  // namespace
}  // namespace screens
