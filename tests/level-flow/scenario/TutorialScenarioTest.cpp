// The tutorial in the shipped Play scene on the shipped first levels, played through the real input path:
// each step lets only its one swap through (the mask takes other touches, the board refuses other
// directions), the allowed swap plays and makes what the step teaches, the steps follow each other at the
// ends of turns, the level is entered as shown, and a tutorial once shown does not come back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/RegisterAllTypes.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"
#include "engine/world/EffectPool.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Help.h"
#include "tests/support/ShippedGame.h"
#include "tests/level-flow/scenario/BoardTouches.h"

namespace {

struct Tutorial : ::testing::Test {
    engine::testing::Harness h;
    testsupport::ShippedGame game{h.world()};

    explicit Tutorial(uint64_t seed = 1) : h(engine::testing::Harness::Options{.seed = seed}) {
        GameDataBoot::EnsurePersistentObjects();
        h.Step();
    }

    Board* board() const { return Board::Ins(); }
    Help* help() const { return Help::instance(); }

    /// Plays the shipped level in the Play scene until the level has opened (its first step, if any, shown).
    void Play(int level) {
        LevelLoader::instance()->level = level;
        ASSERT_TRUE(LevelLoader::instance()->LoadLevel(false)) << h.log().Dump();
        ASSERT_TRUE(h.LoadScene("Play")) << h.log().Dump();
        ASSERT_NE(board(), nullptr);
        ASSERT_TRUE(Settle()) << "the level did not open";
    }
    bool Settle() {
        return h.RunUntil([&] { return board() && board()->IsIdle(); }, 30);
    }

    /// The name of the step shown now, or "" (none, or the tutorial ended).
    std::string Shown() const {
        Help* controller = help();
        if (!controller || !controller->gameObject()->activeInHierarchy()) return "";
        engine::GameObject* step = controller->current.Get();
        return step && step->activeInHierarchy() ? step->name : "";
    }

    /// A drag of the piece at (i, j) toward the neighbour (i + di, j + dj).
    void Drag(int i, int j, int di, int dj) { boardtouch::Drag(h, *board(), i, j, di, dj); }
    /// A press and release on a shown object (a step's button).
    void Tap(const std::string& path) {
        engine::GameObject* target = engine::GameObject::Find(path);
        ASSERT_NE(target, nullptr) << path;
        engine::InputDevice::MouseMove(boardtouch::ScreenOfWorld(target->transform()->position()));
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }

    /// Whether a drag was refused: no move spent, no swap started.
    void ExpectRefused(int i, int j, int di, int dj) {
        SCOPED_TRACE("drag of (" + std::to_string(i) + ", " + std::to_string(j) + ") by (" + std::to_string(di) +
                     ", " + std::to_string(dj) + ")");
        int moves = board()->moveLeft;
        std::vector<ITEM_TYPE> before = Kinds();
        Drag(i, j, di, dj);
        h.RunFor(0.5);
        EXPECT_EQ(board()->moveLeft, moves);
        EXPECT_EQ(Kinds(), before);
        EXPECT_FALSE(Configure::instance()->touchIsSwallowed) << "the release gives the touches back";
    }

    ITEM_TYPE KindAt(int i, int j) const {
        Node* n = board()->GetNode(i, j);
        Item* p = n ? n->item.Get() : nullptr;
        return p ? p->type : ITEM_TYPE::NONE;
    }
    std::vector<ITEM_TYPE> Kinds() const {
        std::vector<ITEM_TYPE> out;
        for (int i = 0; i < LevelLoader::instance()->row; ++i)
            for (int j = 0; j < LevelLoader::instance()->column; ++j) out.push_back(KindAt(i, j));
        return out;
    }
    int ColourAt(int i, int j) const {
        Node* n = board()->GetNode(i, j);
        Item* p = n ? n->item.Get() : nullptr;
        return p && p->IsCookie() && ItemKind::IsPlainCookie(p->type) ? p->color : 0;
    }

    /// Some swap of two plain cookies that lines up three, found on the board as it stands.
    bool FindMatchingSwap(int& i0, int& j0, int& di, int& dj) const {
        return boardtouch::FindMatchingSwap([this](int i, int j) { return ColourAt(i, j); }, i0, j0, di, dj);
    }
    /// Plays one ordinary turn (any swap that makes a run) and lets it settle; `given` more moves may come
    /// back from a run beside a five-moves piece.
    void PlayATurn(int given = 0) {
        int i = 0, j = 0, di = 0, dj = 0;
        ASSERT_TRUE(FindMatchingSwap(i, j, di, dj)) << "no swap left on the board";
        int moves = board()->moveLeft;
        Drag(i, j, di, dj);
        ASSERT_TRUE(Settle());
        if (board()->moveLeft != moves - 1 + given) {
            ASSERT_EQ(board()->moveLeft, moves - 1) << "the turn was played";
        }
    }
};

TEST_F(Tutorial, LevelOneAllowsOnlyItsSwapsAndIsEnteredOnceShown) {
    Play(1);
    ASSERT_EQ(Shown(), "Level 1 Step 1");
    EXPECT_TRUE(help()->help);
    EXPECT_FALSE(GameData::Ins()->GetHelpShow());
    // Step 1 dims the whole board: even the swap of Step 2 is taken by the mask.
    ExpectRefused(1, 3, 1, 0);

    Tap("Canvas/Help/Level 1 Step 1/Panel/Next");
    ASSERT_EQ(Shown(), "Level 1 Step 2");
    EXPECT_EQ(help()->step, 2);
    // Outside the hole the mask takes the press; inside it only the taught direction swaps.
    struct Wrong {
        int i, j, di, dj;
    };
    for (const Wrong& w : std::vector<Wrong>{{0, 0, 0, 1}, {3, 3, -1, 0}, {1, 3, 0, 1}, {1, 3, -1, 0},
                                             {2, 3, 1, 0}, {2, 3, 0, -1}})
        ExpectRefused(w.i, w.j, w.di, w.dj);
    ASSERT_EQ(Shown(), "Level 1 Step 2");

    int moves = board()->moveLeft;
    Drag(1, 3, 1, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board()->moveLeft, moves - 1) << "the taught swap plays";
    EXPECT_GT(board()->score, 0) << "and makes its run";
    EXPECT_EQ(Shown(), "Level 1 Step 3");
    EXPECT_TRUE(GameData::Ins()->GetHelpShow());

    PlayATurn();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(help()->help) << "the next turn's end ends the tutorial";
    PlayATurn();  // any swap plays now

    // Another try at the level shows no tutorial, though it is still the opened level.
    Play(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(help()->help);
    EXPECT_EQ(help()->transform()->childCount(), 0);
    PlayATurn();
}

TEST_F(Tutorial, TheSkipButtonEndsTheTutorialForGood) {
    Play(2);
    ASSERT_EQ(Shown(), "Level 2 Step 1");
    Tap("Canvas/Help/Level 2 Step 1/Panel/Skip");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(help()->step, 0);
    EXPECT_TRUE(GameData::Ins()->GetHelpShow());
    EXPECT_FALSE(Configure::instance()->touchIsSwallowed);
    PlayATurn();
    Play(2);
    EXPECT_EQ(Shown(), "");
}

// Levels 2 to 5 on several seeds (the refills after each taught swap are random): each step's swap plays,
// makes what the step teaches, and the next step follows at the turn's end.
struct TaughtSwap {
    int i, j, di, dj;
    std::string next;                              // the step shown after the turn
    int atI = -1, atJ = -1;                        // where the special the swap teaches stands afterwards
    std::function<bool(ITEM_TYPE)> made = nullptr;
};
struct LevelCourse {
    int level;
    std::string first;
    std::vector<TaughtSwap> swaps;
    bool entered;
};

struct TutorialCourse : Tutorial, ::testing::WithParamInterface<std::tuple<int, uint64_t>> {
    TutorialCourse() : Tutorial(std::get<1>(GetParam())) {}
};

const std::vector<LevelCourse>& Courses() {
    static const std::vector<LevelCourse> courses = {
        {2, "Level 2 Step 1",
         {{0, 1, 1, 0, "Level 2 Step 2", 1, 1, ItemKind::IsColumnBreaker}, {1, 2, 1, 0, "Level 2 Step 3"}},
         true},
        {3, "Level 3 Step 1",
         {{0, 2, 1, 0, "Level 3 Step 2", 1, 2, [](ITEM_TYPE t) { return t == ITEM_TYPE::COOKIE_RAINBOW; }},
          {2, 3, 1, 0, "Level 3 Step 5"}},
         false},
        {4, "Level 4 Step 1",
         {{2, 5, 0, 1, "Level 4 Step 2", 4, 6, ItemKind::IsBombBreaker}, {4, 5, 0, 1, "Level 4 Step 3"}},
         true},
        {5, "Level 5 Step 1", {{2, 5, 0, 1, "Level 5 Step 2"}}, true},
        // The fence's step allows the one swap beside the fence (cell 45 to the right); it ends the tutorial.
        {141, "Level 141 Step 1", {{5, 5, 0, 1, ""}}, true},
    };
    return courses;
}

TEST_P(TutorialCourse, EachStepLetsItsSwapThroughAndTheNextStepFollows) {
    const LevelCourse& course = Courses()[std::get<0>(GetParam())];
    Play(course.level);
    ASSERT_EQ(Shown(), course.first);
    for (const TaughtSwap& s : course.swaps) {
        SCOPED_TRACE(Shown());
        // The other way out of the hole is refused.
        ExpectRefused(s.i, s.j, -s.di, -s.dj);
        int moves = board()->moveLeft;
        Drag(s.i, s.j, s.di, s.dj);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(board()->moveLeft, moves - 1) << "the taught swap was given back";
        if (s.made) {
            EXPECT_TRUE(s.made(KindAt(s.atI, s.atJ))) << "kind " << static_cast<int>(KindAt(s.atI, s.atJ));
        }
        ASSERT_EQ(Shown(), s.next);
    }
    EXPECT_EQ(GameData::Ins()->GetHelpShow(), course.entered);
    PlayATurn();
    if (course.entered) {
        EXPECT_FALSE(help()->help) << "the turn after the last step ends the tutorial";
    } else {
        EXPECT_TRUE(help()->help) << "level 3 waits for its skip button";
        EXPECT_EQ(Shown(), "") << "the swap hid its last step";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialCourse,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4), ::testing::Values(1u, 7u, 42u)),
                         [](const auto& info) {
                             return "Level" + std::to_string(Courses()[std::get<0>(info.param)].level) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Levels 301, 341 and 371 show their one step, entered at once, through the whole first turn; that turn's end
// ends the tutorial. The swap laid on the boards of 341 and 371 (to the right) lines up three beside the magic
// box or the five-moves piece, which acts on that turn.
struct FirstTurn {
    int level;
    int i = -1, j = -1;  // the laid swap to the right, or -1: any swap that lines up three
    std::function<void(Tutorial&, int movesBefore)> acted;
};

int CountKind(const Tutorial& t, ITEM_TYPE type) {
    int n = 0;
    for (ITEM_TYPE k : t.Kinds()) n += k == type;
    return n;
}

const std::vector<FirstTurn>& FirstTurns() {
    static const std::vector<FirstTurn> turns = {
        {301, -1, -1,
         [](Tutorial& t, int) {
             EXPECT_NE(CountKind(t, ITEM_TYPE::Pollution), 2) << "the pollution spread, or a run cleared some";
         }},
        {341, 5, 3,
         [](Tutorial& t, int) { EXPECT_EQ(CountKind(t, ITEM_TYPE::MagicBox_3), 0) << "the run beside it hit the box"; }},
        {371, 3, 5,
         [](Tutorial& t, int before) {
             EXPECT_EQ(t.board()->moveLeft, before - 1 + 5) << "the run beside the piece gave five moves";
         }},
    };
    return turns;
}

struct TutorialFirstTurn : Tutorial, ::testing::WithParamInterface<std::tuple<int, uint64_t>> {
    TutorialFirstTurn() : Tutorial(std::get<1>(GetParam())) {}
};

TEST_P(TutorialFirstTurn, TheStepStaysThroughTheFirstTurnWhoseEndEndsIt) {
    const FirstTurn& course = FirstTurns()[std::get<0>(GetParam())];
    const std::string step = "Level " + std::to_string(course.level) + " Step 1";
    Play(course.level);
    ASSERT_EQ(Shown(), step);
    EXPECT_TRUE(GameData::Ins()->GetHelpShow()) << "entered as shown";
    int i = course.i, j = course.j, di = 0, dj = 1;
    if (i < 0) {
        ASSERT_TRUE(FindMatchingSwap(i, j, di, dj));
    }
    int moves = board()->moveLeft;
    Drag(i, j, di, dj);
    h.RunFor(0.1);
    EXPECT_EQ(Shown(), step) << "the swap does not hide the step";
    EXPECT_TRUE(help()->help);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(), "") << "the first turn's end ends the tutorial";
    EXPECT_FALSE(help()->help);
    course.acted(*this, moves);

    // Another try at the level shows no tutorial.
    Play(course.level);
    EXPECT_EQ(Shown(), "");
    PlayATurn(5);
}

TEST_P(TutorialFirstTurn, TheSkipButtonEndsItBeforeAnyTurn) {
    const FirstTurn& course = FirstTurns()[std::get<0>(GetParam())];
    const std::string step = "Level " + std::to_string(course.level) + " Step 1";
    Play(course.level);
    ASSERT_EQ(Shown(), step);
    Tap("Canvas/Help/" + step + "/Panel/Skip");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(help()->help);
    EXPECT_FALSE(Configure::instance()->touchIsSwallowed);
    PlayATurn(5);
    EXPECT_EQ(Shown(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialFirstTurn,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(1u, 7u, 42u)),
                         [](const auto& info) {
                             return "Level" + std::to_string(FirstTurns()[std::get<0>(info.param)].level) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
