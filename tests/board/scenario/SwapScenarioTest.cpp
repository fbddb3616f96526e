// Small levels played through the real input path: a drag on the screen, the swap, the cascade, and what the
// in-level display and the target panel are told. Most boards have a ceiling of yellow rock candy (never hit:
// no yellow cookie stands below it) so nothing refills from the top and every cascade is fixed by the level.

#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {
constexpr const char* K = "yellow_rock_candy";

// Each cell is followed by a space, the last one too, so the row text ends in a blank.
std::string Row(std::initializer_list<const char*> cells) {
    std::string out;
    for (const char* c : cells) out += std::string(c) + " ";
    return out;
}
// A ceiling needs as many cells as the rows below it, so there is one for each board width used
// here.
const std::string kCeiling3 = Row({K, K, K});
const std::string kCeiling4 = Row({K, K, K, K});
const std::string kCeiling5 = Row({K, K, K, K, K});

/// Records the popups the board opens.
class RecordingOpener : public IPopupOpener {
public:
    // Counts calls whatever their two flags are. InsPopup returns null, so there is no popup
    // object to look for and this count is the only trace of a praise.
    int opened = 0;
    void OpenPopup(bool, bool) override { opened += 1; }
    engine::GameObject* InsPopup() const override { return nullptr; }
};
}  // namespace

using Swap = BoardFixture;

// On a checkerboard this swap gives green, blue, blue, green in row 1 and at most two equal pieces
// in a column, so no run of three arises and the pieces must return.
TEST_F(Swap, ASwapWithoutARunGoesBackAndCostsNoMove) {
    Build({.items = {kCeiling4, "b g b g", "g b g b", "b g b g"}});
    auto before = Kinds();
    int moves = board->moveLeft;
    // Kinds alone could not tell the old piece from a new one of the same colour, so the object
    // itself is followed.
    engine::Ref<Item> moved = Piece(1, 0);
    Drag(1, 0, 0, 1);
    ASSERT_TRUE(board->lockSwap) << "the swap holds the input";
    ASSERT_TRUE(Settle(5));
    EXPECT_EQ(Kinds(), before);
    EXPECT_EQ(board->moveLeft, moves);
    EXPECT_EQ(top->decreased, 0);
    EXPECT_EQ(Piece(1, 0), moved.Get()) << "the same piece is back in its cell";
    EXPECT_NEAR(moved->transform()->localPosition().x, board->NodeLocalPosition(1, 0).x, 1e-4);
    EXPECT_TRUE(top->scores.empty());
}

TEST_F(Swap, WithoutTheSwapBackASwapWithoutARunStillCostsAMove) {
    Build({.items = {kCeiling4, "b g b g", "g b g b", "b g b g"}});
    // With the check off, the swapped pieces stay where they are: the row that began blue, green
    // must begin COOKIE_2, COOKIE_1 afterwards. The setting goes back on before the results are
    // compared.
    Tuning().checkSwap = false;
    int moves = board->moveLeft;
    Drag(1, 0, 0, 1);
    ASSERT_TRUE(Settle(5));
    Tuning().checkSwap = true;
    EXPECT_EQ(board->moveLeft, moves - 1);
    EXPECT_EQ(TypeAt(1, 0), ITEM_TYPE::COOKIE_2);
    EXPECT_EQ(TypeAt(1, 1), ITEM_TYPE::COOKIE_1);
}

TEST_F(Swap, ShortAndBlockedDragsMakeNoSwap) {
    struct Case {
        const char* what;
        int i, j, di, dj;
        float cells;
    };
    // (1, 0) sits beside a fence on its right; (3, 3) is in the corner; (1, 3) has rock candy above it.
    LevelLayout layout{.items = {kCeiling4, "b g b g", "g b g b", "b g b g"},
                   .fences = {". . . .", "fence_right . . .", ". . . .", ". . . ."}};
    // One board serves all four cases, since a refused drag has to leave it as it was.
    Build(layout);
    // The last number is the length of the drag. Only the first case is too short; the other three
    // use 0.8, which is enough for a swap elsewhere, so it is the edge, the rock candy or the
    // fence that refuses them.
    for (const Case& c : std::vector<Case>{{"a drag of 0.1 units or less", 2, 1, 0, 1, 0.09f},
                                           {"toward the edge of the board", 3, 3, 0, 1, 0.8f},
                                           {"toward a fixed piece", 1, 3, -1, 0, 0.8f},
                                           {"across a fence", 1, 0, 0, 1, 0.8f}}) {
        auto before = Kinds();
        int moves = board->moveLeft;
        Drag(c.i, c.j, c.di, c.dj, c.cells);
        h.Step(30);
        EXPECT_EQ(Kinds(), before) << c.what;
        EXPECT_EQ(board->moveLeft, moves) << c.what;
        EXPECT_FALSE(board->lockSwap) << c.what;
        EXPECT_FALSE(Piece(c.i, c.j)->drag) << c.what << ": the release ends the drag";
    }
}

TEST_F(Swap, ADragReleasedAwayFromItsPieceEndsIt) {
    Build({.items = {kCeiling4, "b g b g", "g b g b", "b g b g"}});
    Item* piece = Piece(2, 1);
    engine::Vector3 from = board->NodeLocalPosition(2, 1);
    engine::InputDevice::MouseMove(ScreenOf(from));
    engine::InputDevice::MouseButton(0, true);
    h.Step();
    ASSERT_TRUE(piece->drag);
    // The pointer comes up over the neighbour: the drag ends there, it does not swap.
    auto before = Kinds();
    // The move and the release fall into the same frame, so the piece first learns of the new
    // position together with the button coming up.
    engine::InputDevice::MouseMove(ScreenOf(board->NodeLocalPosition(2, 2)));
    engine::InputDevice::MouseButton(0, false);
    h.Step();
    EXPECT_FALSE(piece->drag);
    // Moving on with the button up would still pull the piece if the drag had survived the
    // release; thirty frames leave time for a swap to show.
    engine::InputDevice::MouseMove(ScreenOf(board->NodeLocalPosition(2, 3)));
    h.Step(30);
    EXPECT_EQ(Kinds(), before);
    EXPECT_FALSE(board->lockSwap);
}

TEST_F(Swap, ARunOfThreeScoresEachPieceAndSpendsAMove) {
    LevelLayout layout{.items = {kCeiling4, "b g b r", "r b r g", "g r g r"}};
    layout.targets[0] = "2,6,1";
    Build(layout);
    int moves = board->moveLeft;
    // The blue of (2, 1) comes up into (1, 1) between two others and completes row 1, while the
    // green that goes down makes no run. One run in one pass gives dropTime 1.
    Drag(1, 1, 1, 0);
    ASSERT_TRUE(Settle());
    int per = Tuning().scoreItem;
    EXPECT_EQ(board->moveLeft, moves - 1);
    EXPECT_EQ(board->dropTime, 1);
    EXPECT_EQ(board->score, 3 * per);
    EXPECT_EQ(top->decreased, 1);
    // The display is told the running total after each piece and not the gain, so the values climb
    // by one piece's score. The star bar gets the same totals.
    EXPECT_EQ(top->scores, (std::vector<int>{per, 2 * per, 3 * per}));
    EXPECT_EQ(top->bars, top->scores);
    // The three blue cookies counted for the blue target and flew to its icon.
    EXPECT_EQ(board->target1Left, 3);
    ASSERT_EQ(panel->arrivals.size(), 3u);
    // Each flight must end at the icon of slot 1, within 0.05 units, and not merely be counted
    // when it sets off.
    for (const auto& a : panel->arrivals) {
        EXPECT_EQ(a.slot, 1);
        EXPECT_LT(a.distanceToGoal, 0.05f);
    }
    EXPECT_EQ(board->flyingItems, 0);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(TypeAt(1, j), ITEM_TYPE::NONE) << "nothing refills below the ceiling";
}

TEST_F(Swap, TwoTargetsOfOneKindFillInTurn) {
    LevelLayout layout{.items = {kCeiling4, "b g b r", "r b r g", "g r g r"}};
    // Both targets want blue, and the swap clears three. The first takes the two it needs and is
    // full, so the third goes to the second: 5 - 1 = 4.
    layout.targets[0] = "2,2,1";
    layout.targets[1] = "2,5,1";
    Build(layout);
    Drag(1, 1, 1, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->target1Left, 0);
    EXPECT_EQ(board->target2Left, 4);
    int slot1 = 0, slot2 = 0;
    // The conditional yields the counter itself, so the addition changes slot1 or slot2. An
    // arrival for any other slot would land in slot2 and spoil its count.
    for (const auto& a : panel->arrivals) (a.slot == 1 ? slot1 : slot2) += 1;
    EXPECT_EQ(slot1, 2);
    EXPECT_EQ(slot2, 1);
}

TEST_F(Swap, SwapsMakeTheSpecialsOfTheirRunsInTheCellsTheyName) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        int i, j, di, dj;  // the drag
        int atI, atJ;      // where the special appears
        ITEM_TYPE special;
    };
    // In the first case the blue of (2, 1) moves left and column 0 is blue from row 1 to row 4. In
    // the second the blue of (3, 2) moves up and fills columns 0 to 3 of row 2; in the third, one
    // more blue at the end makes it five. The direction of the run, not of the drag alone, can be
    // read from these layouts.
    std::vector<Case> cases = {
        {"a vertical four by a sideways swap: a row breaker where the moved piece stands",
         {kCeiling4, "b g o r", "r b o g", "b o r o", "b g o r"},
         2,
         1,
         0,
         -1,
         2,
         0,
         ITEM_TYPE::COOKIE_1_ROW_BREAKER},
        {"a horizontal four by an upward swap: a column breaker where the moved piece stands",
         {kCeiling5, "g r o g r", "b b r b o", "o g b o g"},
         3,
         2,
         -1,
         0,
         2,
         2,
         ITEM_TYPE::COOKIE_1_COLUMN_BREAKER},
        {"a run of five: a rainbow where the moved piece stands",
         {kCeiling5, "g r o g r", "b b r b b", "o g b o g"},
         3,
         2,
         -1,
         0,
         2,
         2,
         ITEM_TYPE::COOKIE_RAINBOW},
    };
    for (const Case& c : cases) {
        Build({.items = c.items});
        Drag(c.i, c.j, c.di, c.dj);
        // The special is looked for while the cascade runs, because it need not stay: the vertical
        // four empties the two cells under (2, 0), and the breaker falls on from there. Settling
        // first would miss it.
        EXPECT_TRUE(h.RunUntil([&] { return TypeAt(c.atI, c.atJ) == c.special; }, 3)) << c.what;
        ASSERT_TRUE(Settle()) << c.what;
        // The next case builds a new board, so the old one has to go at once and not at the end of
        // the frame.
        engine::DestroyImmediate(board->gameObject());
    }
}

// Both layouts give five blue pieces in a row of three and a column of three that share one cell.
// The shared cell decides: at the end of both runs it gets a bomb breaker, in the middle of the
// row an X breaker.
TEST_F(Swap, AnLMakesABombAndATAnXBreakerAtTheCrossing) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        int i, j, di, dj;
        int atI, atJ;
        ITEM_TYPE special;
    };
    for (const Case& c : std::vector<Case>{
             // Blue comes down into (2, 0): a row to its right and a column below it.
             {"L",
              {kCeiling4, "b o g o", "g b b g", "b r o r", "b o g o"},
              1,
              0,
              1,
              0,
              2,
              0,
              ITEM_TYPE::COOKIE_1_BOMB_BREAKER},
             // Blue comes down into (2, 1): a row through it and a column below it.
             {"T",
              {kCeiling4, "o b o g", "b g b o", "o b r g", "g b o r"},
              1,
              1,
              1,
              0,
              2,
              1,
              ITEM_TYPE::COOKIE_1_X_BREAKER},
         }) {
        Build({.items = c.items});
        Drag(c.i, c.j, c.di, c.dj);
        // The two cells below the crossing are emptied by the column run, so the special soon
        // falls. It is caught here, before the board settles.
        EXPECT_TRUE(h.RunUntil([&] { return TypeAt(c.atI, c.atJ) == c.special; }, 3)) << c.what;
        ASSERT_TRUE(Settle()) << c.what;
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Swap, PiecesFallStraightAndDiagonallyPastAChocolate) {
    Build({.items = {kCeiling4, "g r o r", "r chocolate_2 o g", "b o b g", "g b r o"}});
    // The board holds several pieces of the same colour, so each one is followed by reference;
    // kinds could not show which piece filled which cell.
    engine::Ref<Item> green = Piece(1, 0), red = Piece(1, 1), red2 = Piece(2, 0), orange = Piece(2, 2);
    // The blue of (4, 1) moves up and completes blue, blue, blue in row 3 directly under the
    // chocolate.
    Drag(4, 1, -1, 0);
    ASSERT_TRUE(Settle());
    // The run in row 3 went; the chocolate above it lost a layer and stays.
    EXPECT_EQ(TypeAt(2, 1), ITEM_TYPE::CHOCOLATE_1_LAYER);
    // Straight down: the red of (2, 0) into (3, 0), the orange of (2, 2) into (3, 2).
    EXPECT_EQ(Piece(3, 0), red2.Get());
    EXPECT_EQ(Piece(3, 2), orange.Get());
    // Nothing is above the cell under the chocolate: it filled diagonally, from the column to its left.
    EXPECT_EQ(Piece(3, 1), green.Get());
    EXPECT_EQ(Piece(2, 0), red.Get()) << "and the cell that gave its piece took one from its upper right";
    // The falls make no second run, so all the movement above belongs to one pass.
    EXPECT_EQ(board->dropTime, 1);
    EXPECT_EQ(board->droppingItems, 0);
}

TEST_F(Swap, DropTimeCountsThePassesOfACascade) {
    Build({.items = {kCeiling3, "r o g", "b g b", "r b o", "r o g"}});
    auto* praise = board->gameObject()->AddComponent<RecordingOpener>();
    // One recorder stands behind all three openers, so it does not matter which praise the board
    // picks.
    board->amazingPopup = board->excellentPopup = board->greatPopup = praise;
    // The blue moves up and clears row 2. The red of (1, 0) then falls on the two reds in column 0
    // and makes the second run.
    Drag(3, 1, -1, 0);
    ASSERT_TRUE(Settle());
    int per = Tuning().scoreItem;
    EXPECT_EQ(board->dropTime, 2) << "the fallen red made a second run";
    // Pieces of the second pass count double: 3 + 3 * 2 = 9 times the score of one piece.
    EXPECT_EQ(board->score, 3 * per + 3 * per * 2);
    EXPECT_EQ(top->scores.back(), board->score);
    EXPECT_EQ(praise->opened, 0) << "two passes earn no praise";
    // The same cascade with praise from two passes on.
    engine::DestroyImmediate(board->gameObject());
    Tuning().encouragingPopup = 2;
    Build({.items = {kCeiling3, "r o g", "b g b", "r b o", "r o g"}});
    // The first recorder was a component of the destroyed board, so the new board needs its own,
    // again behind all three openers.
    praise = board->gameObject()->AddComponent<RecordingOpener>();
    board->amazingPopup = board->excellentPopup = board->greatPopup = praise;
    Drag(3, 1, -1, 0);
    ASSERT_TRUE(Settle());
    Tuning().encouragingPopup = 3;
    EXPECT_EQ(praise->opened, 1);
}

TEST_F(Swap, ACollectibleLeavesOnlyAtItsMarkedColumn) {
    struct Case {
        const char* markers;
        bool collected;
    };
    // Columns count from 0. The collectible stands in column 1, so marker 1 lets it leave and
    // marker 2 does not.
    for (const Case& c : std::vector<Case>{{"1", true}, {"2", false}}) {
        LevelLayout layout{.items = {kCeiling4, "g r o g", "r collectible_1 g o", "b o b b"}};
        layout.targets[0] = "5,1,1";
        // The run of this test counts nothing toward this target. It stays open, so the level is
        // not completed when the collectible is taken.
        layout.targets[1] = "2,20,2";
        layout.properties = {{"collectible_collect_marker", c.markers}, {"collectible_max_on_board", "1"}};
        Build(layout);
        engine::Ref<Item> collectible = Piece(2, 1);
        // The swap turns row 3 into orange and three blues. Their run clears the cell under the
        // collectible, which drops from (2, 1) to (3, 1) in the last row.
        Drag(3, 0, 0, 1);
        ASSERT_TRUE(Settle()) << c.markers;
        EXPECT_EQ(board->target1Left, c.collected ? 0 : 1) << c.markers;
        EXPECT_EQ(collectible.IsValid(), !c.collected) << c.markers;
        if (c.collected) {
            EXPECT_EQ(board->dropTime, 2) << "taking the collectible is a pass of its own";
            ASSERT_EQ(panel->arrivals.size(), 1u);
            EXPECT_EQ(panel->arrivals[0].slot, 1);
        } else {
            EXPECT_EQ(Piece(3, 1), collectible.Get()) << "it reached the last row and stays";
        }
        engine::DestroyImmediate(board->gameObject());
        // The panel outlives the board, so arrivals of one case would be counted in the next.
        panel->arrivals.clear();
    }
}

TEST_F(Swap, TheRefillMakesCollectiblesAndMarshmallowsOnlyWhileTheTargetsNeedThem) {
    LevelLayout layout{.items = std::vector<std::string>(6, "? ? ? ? ? ?")};
    layout.targets[1] = "3,2";
    layout.targets[2] = "5,2,1";
    layout.properties = {{"collectible_max_on_board", "1"},
                       {"collectible_collect_marker", "0,1,2,3,4,5"},
                       {"marshmallow_more_than_target", "0"}};
    Build(layout);
    int marshmallowsSeen = 0, collectiblesSeen = 0;
    for (int turn = 0; turn < 12 && !board->IsLevelCompleted(); ++turn) {
        // Clear the bottom row by hand, then let the cascade refill the board.
        for (int j = 0; j < 6; ++j)
            if (Item* p = Piece(5, j)) p->Destroy(true, false);
        // No swap starts this cascade, so the pass counter is set by hand before the search for
        // matches begins.
        board->dropTime = 1;
        board->FindMatches();
        ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle() || board->IsLevelCompleted(); }, 60)) << turn;
        int marshmallows = board->MarshmallowOnBoard(), collectibles = board->CollectibleOnBoard(0);
        EXPECT_LE(marshmallows, board->target2Left) << "turn " << turn;
        // The limit shrinks with the target: with two still wanted the board may hold one, its
        // maximum; with none wanted it may hold none.
        EXPECT_LE(collectibles, std::min(1, board->target3Left)) << "turn " << turn;
        marshmallowsSeen = std::max(marshmallowsSeen, marshmallows);
        collectiblesSeen = std::max(collectiblesSeen, collectibles);
    }
    // The upper limits above would also hold if the refill made neither kind, so at least one must
    // have been seen.
    EXPECT_GT(marshmallowsSeen + collectiblesSeen, 0) << "the refill made some while they were needed";
}

TEST_F(Swap, APressInTheFrameASwapStartsIsRefused) {
    Build({.items = {kCeiling4, "b g b r", "r b r g", "g r g r"}});
    engine::Vector3 from = board->NodeLocalPosition(1, 1);
    engine::InputDevice::MouseMove(ScreenOf(from));
    engine::InputDevice::MouseButton(0, true);
    h.Step();
    engine::InputDevice::MouseMove(ScreenOf(from + engine::Vector3(0, -0.5f, 0)));
    h.Step();  // the drag chose its direction: the swap tween is made and starts next frame
    ASSERT_TRUE(board->lockSwap);
    // A quick release and a new press on another piece, before the swap tween's first frame.
    Item* other = Piece(3, 3);
    engine::InputDevice::MouseButton(0, false);
    // Release, move and press all happen before one step, so the board meets them together in the
    // frame in which the swap begins.
    engine::InputDevice::MouseMove(ScreenOf(board->NodeLocalPosition(3, 3)));
    engine::InputDevice::MouseButton(0, true);
    h.Step();
    EXPECT_FALSE(other->drag) << "no second drag while the first swap is under way";
    engine::InputDevice::MouseButton(0, false);
    ASSERT_TRUE(Settle());
    // Only the first swap went through, and it alone cost a move.
    EXPECT_EQ(top->decreased, 1);
}
