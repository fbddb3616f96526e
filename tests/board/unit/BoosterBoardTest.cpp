// Boosters on the board, armed by hand and applied through a tap on a piece: what each one destroys or
// exchanges, when it is handed back to the bar, what it refuses, and that none spends a move.

#include "board/Freeze.h"
#include "board/services/BoardServices.h"
#include "board/services/IBooster.h"
#include "game-data/data/ItemKind.h"
#include "tests/board/BoardFixture.h"

#include <map>

using namespace boardtest;

namespace {

/// A bar that records the hand-backs and disarms as the real one does.
class RecordingBar : public engine::Behaviour, public IBooster {
public:
    // The bar outlives the boards built within one test, so tests that loop over cases set this
    // back to zero themselves.
    int completed = 0;
    void SetBeginBooster() override {}
    // Handing back also disarms the board, so a test must arm again before its next booster. A
    // booster that refuses a tap does not get here and stays armed.
    void BoosterComplete() override {
        ++completed;
        if (Board* b = Board::Ins()) b->booster = BOOSTER_TYPE::NONE;
    }
};

// Five colours on diagonals: no run anywhere.
const std::vector<std::string> kDiagonal = {"b g o p r", "g o p r b", "o p r b g", "p r b g o", "r b g o p"};

struct Boosters : BoardFixture {
    RecordingBar* bar = nullptr;
    Boosters() {
        Tuning().showHint = false;  // no reshuffle of a small board in the middle of a test
        bar = engine::GameObject::Create("Bar")->AddComponent<RecordingBar>();
        BoardServices::SetBooster(bar);
    }
    // Runs before the base fixture is torn down, so the services do not keep a pointer to a bar
    // that is going away.
    ~Boosters() override { BoardServices::SetBooster(nullptr); }

    // Goes from the cell's place on the board to world and then to screen coordinates, so the tap
    // takes the same input path as a player's. Press and release each get their own frame; without
    // the step between them the press could go unseen.
    void Tap(int i, int j) {
        engine::Vector3 at = board->transform()->TransformPoint(board->NodeLocalPosition(i, j));
        engine::InputDevice::MouseMove(ScreenOf(at));
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
    void Arm(BOOSTER_TYPE kind) { board->booster = kind; }
    // Refers to the pieces, not to their cells: after a fall or a refill the same cell holds
    // another piece, which must not be counted as a survivor.
    std::vector<engine::Ref<Item>> Refs(const std::vector<std::pair<int, int>>& cells) const {
        std::vector<engine::Ref<Item>> out;
        for (auto [i, j] : cells) out.emplace_back(Piece(i, j));
        return out;
    }
    // A piece already marked as destroying counts as gone even while its object still exists.
    // IsValid comes first, so a dead reference is not followed.
    static int Alive(const std::vector<engine::Ref<Item>>& refs) {
        int n = 0;
        for (auto& r : refs) n += r.IsValid() && !r->destroying ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Boosters, TheLineBreakersClearTheTouchedLineAfterBeingHandedBack) {
    struct Case {
        BOOSTER_TYPE kind;
        std::vector<std::pair<int, int>> line;
    };
    // Both lines pass through cell 2,3, so the same tap serves both cases.
    const Case cases[] = {
        {BOOSTER_TYPE::COLUMN_BREAKER, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {BOOSTER_TYPE::ROW_BREAKER, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        bar->completed = 0;
        Build({.items = kDiagonal});
        int moves = board->moveLeft;
        auto line = Refs(c.line);
        Arm(c.kind);
        Tap(2, 3);
        // These three hold right after the tap: the bar has its booster back and swaps are locked,
        // while all five pieces still stand. They are gone 0.6 seconds later.
        EXPECT_EQ(bar->completed, 1) << "handed back at once";
        EXPECT_TRUE(board->lockSwap);
        EXPECT_EQ(Alive(line), 5) << "the line goes only after the effect";
        h.RunFor(0.6);
        EXPECT_EQ(Alive(line), 0);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(board->moveLeft, moves) << "a booster spends no move";
        for (ITEM_TYPE t : Kinds()) EXPECT_NE(t, ITEM_TYPE::NONE) << "refilled";
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Boosters, TheSingleBreakerDestroysOnePieceAndOnARainbowAColourFirst) {
    Build({.items = {"b g o p r", "g o p r b", "o p R b g", "p r b g o", "r b g o p"}});
    // Tapping 4,4 takes a p and drops column 4 by one, which forms no run. Any loss among these
    // three would therefore come from the booster itself.
    auto neighbours = Refs({{0, 0}, {1, 1}, {3, 3}});
    engine::Ref<Item> plain = Piece(4, 4);
    Arm(BOOSTER_TYPE::SINGLE_BREAKER);
    Tap(4, 4);
    EXPECT_EQ(bar->completed, 1);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(plain.IsValid());
    EXPECT_EQ(Alive(neighbours), 3) << "only the touched piece";

    // The rainbow first clears a whole colour of the level's draw.
    std::map<int, int> before;
    for (Item* p : board->GetListItems()) before[p->color] += 1;
    engine::Ref<Item> rainbow = Piece(2, 2);
    // All pieces but the rainbow, so that the count below measures only what went along with it.
    std::vector<engine::Ref<Item>> all;
    for (Item* p : board->GetListItems())
        if (p != rainbow.Get()) all.emplace_back(p);
    Arm(BOOSTER_TYPE::SINGLE_BREAKER);
    Tap(2, 2);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(rainbow.IsValid());
    // Before this tap each colour has at least four pieces: the rainbow stands where kDiagonal has
    // an r, and the first tap removed one p. Further matches may add to the number, hence a lower
    // bound.
    int gone = static_cast<int>(all.size()) - Alive(all);
    EXPECT_GE(gone, 4) << "a whole colour of the 5 x 5 board went with it";
    // Two in total, one for each tap; the counter is not reset in between.
    EXPECT_EQ(bar->completed, 2);
}

TEST_F(Boosters, TheSingleBreakerOnAFrozenRainbowOnlyBreaksTheIce) {
    Build({.items = kDiagonal,
           .freezes = {". . . . .", ". . . . .", ". . freeze_2 . .", ". . . . .", ". . . . ."}});
    // Turned into a rainbow after the build, so the cell has both the ice and the rainbow when it
    // is tapped.
    Cell(2, 2)->item->ChangeToRainbow();
    engine::Ref<Item> rainbow = Piece(2, 2);
    std::vector<engine::Ref<Item>> others;
    for (Item* p : board->GetListItems())
        if (p != rainbow.Get()) others.emplace_back(p);
    Arm(BOOSTER_TYPE::SINGLE_BREAKER);
    Tap(2, 2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(rainbow.IsValid());
    ASSERT_TRUE(Cell(2, 2)->freeze.IsValid());
    // One tap takes one step off the ice, from FREEZE_2 to FREEZE_1, and the rainbow beneath is
    // neither destroyed nor set off.
    EXPECT_EQ(Cell(2, 2)->freeze->type, FREEZE_TYPE::FREEZE_1);
    EXPECT_EQ(Alive(others), static_cast<int>(others.size())) << "no colour was cleared";
}

TEST_F(Boosters, TheRainbowBreakerClearsTheTouchedColourAndRefusesAnythingButAPlainCookie) {
    Build({.items = {"b g o p r", "g o p r b", "o p R b g", "p r b g blue_row_breaker", "r b g o p"}});
    // Refused: the rainbow and a breaker. Nothing is spent and the booster stays armed.
    for (auto [i, j] : {std::pair{2, 2}, std::pair{3, 4}}) {
        Arm(BOOSTER_TYPE::RAINBOW_BREAKER);
        Tap(i, j);
        // Leaves time for a delayed effect to show, so that a refusal is not confused with a slow
        // start.
        h.RunFor(0.5);
        EXPECT_EQ(bar->completed, 0);
        EXPECT_EQ(board->booster, BOOSTER_TYPE::RAINBOW_BREAKER);
        EXPECT_FALSE(board->lockSwap);
    }
    std::vector<engine::Ref<Item>> oranges, others;
    // Colour 3 is orange. Of the five in kDiagonal the one at 3,4 is replaced by the breaker,
    // which leaves four.
    for (Item* p : board->GetListItems()) (p->IsCookie() && p->color == 3 ? oranges : others).emplace_back(p);
    ASSERT_EQ(oranges.size(), 4u);
    // There is no Arm here: the tap uses the booster still armed from the last refused one.
    Tap(0, 2);  // an orange
    EXPECT_EQ(bar->completed, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Alive(oranges), 0);
}

TEST_F(Boosters, BreakersIgnoreCollectiblesAndTheOvenIgnoresWhatCannotMove) {
    struct Case {
        BOOSTER_TYPE kind;
        const char* piece;
        const char* cage;
    };
    const Case cases[] = {
        {BOOSTER_TYPE::SINGLE_BREAKER, "collectible_1", "."},
        {BOOSTER_TYPE::COLUMN_BREAKER, "collectible_2", "."},
        {BOOSTER_TYPE::ROW_BREAKER, "collectible_1", "."},
        {BOOSTER_TYPE::RAINBOW_BREAKER, "collectible_1", "."},
        {BOOSTER_TYPE::OVEN_BREAKER, "yellow_rock_candy", "."},
        {BOOSTER_TYPE::OVEN_BREAKER, "b", "cage_1"},
    };
    // The piece under test sits in the middle of a 3 x 3 board. The last case is an ordinary
    // cookie that only its cage holds in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind) + std::string(" on ") + c.piece);
        bar->completed = 0;
        Build({.items = {"g o p", std::string("o ") + c.piece + " r", "p r g"},
               .cages = {". . .", std::string(". ") + c.cage + " .", ". . ."}});
        engine::Ref<Item> touched = Piece(1, 1);
        Arm(c.kind);
        Tap(1, 1);
        h.RunFor(1);
        EXPECT_EQ(bar->completed, 0);
        EXPECT_EQ(board->booster, c.kind) << "still armed";
        EXPECT_TRUE(touched.IsValid());
        EXPECT_FALSE(board->ovenTouchItem.IsValid());
        EXPECT_FALSE(board->lockSwap);
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Boosters, TheOvenExchangesTwoFarPiecesAndATapOnTheSameCellUndoesTheChoice) {
    Build({.items = kDiagonal});
    int moves = board->moveLeft;
    engine::Ref<Item> a = Piece(0, 0), b = Piece(3, 4);
    // With equal colours the exchange would be harder to tell from no exchange at all.
    ASSERT_NE(a->color, b->color);
    Arm(BOOSTER_TYPE::OVEN_BREAKER);

    // The same cell twice: the choice goes, nothing is spent, the oven stays armed.
    Tap(0, 0);
    EXPECT_EQ(board->ovenTouchItem.Get(), a.Get());
    EXPECT_TRUE(Cell(0, 0)->ovenActive.IsValid());
    Tap(0, 0);
    // One more frame before checking that the choice and its marker are gone.
    h.Step();
    EXPECT_FALSE(board->ovenTouchItem.IsValid());
    EXPECT_FALSE(Cell(0, 0)->ovenActive.IsValid());
    EXPECT_EQ(board->booster, BOOSTER_TYPE::OVEN_BREAKER);
    EXPECT_EQ(bar->completed, 0);

    // The choice was undone above, so this tap is a first choice again and the next one completes
    // the pair.
    Tap(0, 0);
    Tap(3, 4);
    EXPECT_TRUE(board->lockSwap);
    EXPECT_TRUE(Cell(3, 4)->ovenActive.IsValid());
    ASSERT_TRUE(Settle());
    // Exchanging these two forms no run, so both pieces stay where they land. The checks cover
    // each link that has to change together: the cell's item, the piece's node, its parent and its
    // position.
    EXPECT_EQ(Piece(0, 0), b.Get());
    EXPECT_EQ(Piece(3, 4), a.Get());
    EXPECT_EQ(a->node.Get(), Cell(3, 4));
    EXPECT_EQ(a->transform()->parent(), Cell(3, 4)->transform());
    // Although the cell is the parent, a piece's local position is in board coordinates, so it is
    // compared with NodeLocalPosition and not with zero.
    EXPECT_LT(engine::Vector3::Distance(a->transform()->localPosition(), board->NodeLocalPosition(3, 4)),
              0.01f);
    EXPECT_FALSE(Cell(0, 0)->ovenActive.IsValid());
    EXPECT_FALSE(Cell(3, 4)->ovenActive.IsValid());
    // Only the completed exchange hands the oven back; choosing and undoing did not count.
    EXPECT_EQ(bar->completed, 1);
    EXPECT_EQ(board->moveLeft, moves);
}
