// The blockers' turn on small boards: gingerbread climbing, leaving and coming up, pests eating, merging and
// hatching, pollution spreading, and opened magic boxes spraying. Most cases call a step directly; the last
// ones play whole turns through the input path with a ceiling of yellow rock candy, so nothing refills.

#include <set>

#include "engine/core/Random.h"
#include "game-data/data/ItemKind.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {
constexpr const char* K = "yellow_rock_candy";

struct Cell2 {
    int i, j;
};

/// The hint check stays out of these boards: most of them hold no move on purpose.
struct Blockers : BoardFixture {
    // Initialised before the constructor body runs, so it holds the old setting before the hint is
    // turned off.
    bool savedShowHint = Tuning().showHint;
    Blockers() { Tuning().showHint = false; }
    ~Blockers() override { Tuning().showHint = savedShowHint; }

    // Goes through the kinds in the cells, so a piece that is still flying is not counted here;
    // PieceObjects counts those too.
    int Count(ITEM_TYPE type) const {
        int n = 0;
        for (ITEM_TYPE t : Kinds()) n += t == type;
        return n;
    }
    int CountIf(bool (*test)(ITEM_TYPE)) const {
        int n = 0;
        for (ITEM_TYPE t : Kinds()) n += test(t);
        return n;
    }
    /// Every piece object under the board, in cells or flying.
    size_t PieceObjects() const { return board->gameObject()->GetComponentsInChildren<Item>(true).size(); }
    // Compares where the piece is drawn with the cell its node names. This finds a piece whose
    // node changed while its movement stopped short. A null piece or one without a node gives
    // false.
    bool StandsInItsCell(Item* piece) const {
        Node* n = piece ? piece->node.Get() : nullptr;
        return n && engine::Vector3::Distance(piece->transform()->localPosition(),
                                              board->NodeLocalPosition(n->i, n->j)) < 1e-3f;
    }
};

// Only the fifth kind has a weight, so the generator can make nothing but GINGERBREAD_5, the red
// one. It may come up in column 1, with at most three on the board; the target asks for three.
LevelLayout GingerbreadLevel(std::vector<std::string> items) {
    LevelLayout layout{.items = std::move(items)};
    layout.targets[0] = "11,3";
    layout.properties = {{"gingerbread", "0,0,0,0,1,0"},
                       {"gingerbread_weight", "0,0,0,0,1,0"},
                       {"gingerbread_generate_marker", "1"},
                       {"gingerbread_max_on_board", "3"}};
    return layout;
}
}  // namespace

// ---- gingerbread ----

TEST_F(Blockers, GingerbreadClimbsPastWhatMovesAndStaysBelowWhatDoesNot) {
    struct Case {
        const char* what;
        std::vector<std::string> items, tiles, cages;
        // Equal cells mean that the piece stays. With two in a column, the red goes from row 1 to
        // 0 and the cookie comes down to 1; then the blue trades with that cookie, which ends in
        // row 2. Working from the bottom up would give another order. The gap in the fourth case
        // is no cell, so the climb goes from row 2 straight to row 0.
        std::vector<std::pair<Cell2, Cell2>> moves;  // piece from -> to
    };
    for (const Case& c : std::vector<Case>{
             {"below a cookie",
              {"b g o", "g red_gingerbread b", "o b g"},
              {},
              {},
              {{{1, 1}, {0, 1}}, {{0, 1}, {1, 1}}}},
             {"below a fixed piece",
              {"b chocolate_1 o", "g red_gingerbread b", "o b g"},
              {},
              {},
              {{{1, 1}, {1, 1}}}},
             {"in a cage",
              {"b g o", "g red_gingerbread b", "o b g"},
              {},
              {". . .", ". cage_1 .", ". . ."},
              {{{1, 1}, {1, 1}}, {{0, 1}, {0, 1}}}},
             {"below a gap",
              {"b g o", "g . b", "o red_gingerbread g"},
              {"L L L", "L N L", "L L L"},
              {},
              {{{2, 1}, {0, 1}}, {{0, 1}, {2, 1}}}},
             {"two in a column, the upper first",
              {"b g o", "g red_gingerbread b", "o blue_gingerbread g"},
              {},
              {},
              {{{1, 1}, {0, 1}}, {{2, 1}, {1, 1}}, {{0, 1}, {2, 1}}}},
             {"below a gingerbread that cannot move",
              {"b chocolate_1 o", "g red_gingerbread b", "o blue_gingerbread g"},
              {},
              {},
              {{{1, 1}, {1, 1}}, {{2, 1}, {2, 1}}}},
         }) {
        SCOPED_TRACE(c.what);
        LevelLayout layout = GingerbreadLevel(c.items);
        layout.tiles = c.tiles;
        layout.cages = c.cages;
        Build(layout);
        std::vector<engine::Ref<Item>> tracked;
        // The pieces are noted before the climb, because afterwards other pieces stand in their
        // old cells.
        for (const auto& move : c.moves) tracked.emplace_back(Piece(move.first.i, move.first.j));
        // The result says that the step was taken, not that something moved: it is true as well
        // when the gingerbread is held by a cage or a fixed piece.
        EXPECT_TRUE(board->MoveGingerbread());
        EXPECT_FALSE(board->MoveGingerbread()) << "once a turn";
        // The cells change hands in the call, but the pieces take swapTime to slide, so their
        // positions are checked a little later.
        h.RunFor(Tuning().swapTime + 0.1);
        for (size_t k = 0; k < c.moves.size(); ++k) {
            const Cell2 to = c.moves[k].second;
            EXPECT_EQ(Piece(to.i, to.j), tracked[k].Get()) << "piece " << k;
            EXPECT_TRUE(StandsInItsCell(tracked[k].Get())) << "piece " << k;
        }
        EXPECT_EQ(board->target1Left, 3) << "climbing counts nothing";
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Blockers, GingerbreadAtTheTopLeavesAsACookieAndNoneComesUpThatTurn) {
    Build(GingerbreadLevel({"g red_gingerbread b", "o b g", "b g o"}));
    board->skipGingerbreadCount = 2;  // the coin would not stop the generator
    ASSERT_TRUE(board->MoveGingerbread());
    ITEM_TYPE left = TypeAt(0, 1);
    EXPECT_TRUE(ItemKind::IsPlainCookie(left)) << "a cookie of a drawn colour took its place";
    EXPECT_EQ(Piece(0, 1)->color, ItemKind::ColorOf(left));
    EXPECT_EQ(Count(ITEM_TYPE::GINGERBREAD_5), 0);
    EXPECT_EQ(board->target1Left, 3) << "leaving is not collecting";
    auto before = Kinds();
    // The target is still open, the board holds no gingerbread, column 1 is marked and the coin is
    // ruled out. Only the departure in this turn is left to stop the generator.
    EXPECT_FALSE(board->GenerateGingerbread());
    EXPECT_EQ(Kinds(), before);
}

TEST_F(Blockers, GingerbreadComesUpInAMarkedBottomCellWithinItsLimits) {
    struct Case {
        const char* what;
        int targetLeft, maxOnBoard;
        bool generating, noMarkers,
            above;  // the flag of the turn; markers cleared; gingerbread above the cell
        // chosen is what the call returns and made is whether the cell really changed. They differ
        // in the last case alone, where a cell is chosen but the gingerbread above it keeps the
        // cookie in place.
        bool chosen, made;
    };
    for (const Case& c : std::vector<Case>{
             {"room on the board", 3, 3, false, false, false, true, true},
             {"the targets are met", 0, 3, false, false, false, false, false},
             {"the board holds the most it may", 3, 1, false, false, false, false, false},
             {"it came up this turn already", 3, 3, true, false, false, false, false},
             {"the level marks no column", 3, 3, false, true, false, false, false},
             {"a gingerbread stands above the cell", 3, 3, false, false, true, true, false},
         }) {
        SCOPED_TRACE(c.what);
        std::string middle = c.above ? "o blue_gingerbread g" : "o b g";
        Build(GingerbreadLevel({"g o red_gingerbread", middle, "b g o"}));
        board->target1Left = c.targetLeft;
        // The second gingerbread uses up one place, so the limit rises by one with it. The last
        // case is then stopped by what stands above the cell and not by a full board.
        Loader().maxGingerbread = c.maxOnBoard + (c.above ? 1 : 0);
        if (c.noMarkers) Loader().gingerbreadMarkers.clear();
        board->generatingGingerbread = c.generating;
        // With two skips already counted the coin has no say, so each case has a fixed result.
        board->skipGingerbreadCount = 2;
        engine::Ref<Item> bottom = Piece(2, 1);
        EXPECT_EQ(board->GenerateGingerbread(), c.chosen);
        EXPECT_EQ(TypeAt(2, 1), c.made ? ITEM_TYPE::GINGERBREAD_5 : ITEM_TYPE::COOKIE_2)
            << "the red gingerbread is the level's only weighted one";
        // The old piece must be gone when a gingerbread comes up, and must be the same object when
        // none does.
        EXPECT_EQ(bottom.IsValid() && Piece(2, 1) == bottom.Get(), !c.made);
        // The skips are reset and the turn is used up as soon as a cell is chosen, even if no
        // gingerbread appears.
        if (c.chosen) {
            EXPECT_EQ(board->skipGingerbreadCount, 0);
            EXPECT_TRUE(board->generatingGingerbread);
        }
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Blockers, TheGeneratorsCoinSkipsAtMostTwoTurnsInARow) {
    Build(GingerbreadLevel({"g o b", "o b g", "b g o"}));
    // Far above what this board can reach, so a call without a result is always the coin's doing.
    Loader().maxGingerbread = 100;
    int skips = 0;
    for (uint64_t seed : {3u, 11u, 29u}) {
        engine::Random::Logic().Seed(seed);
        board->skipGingerbreadCount = 0;
        int inARow = 0;
        for (int turn = 0; turn < 12; ++turn) {
            // Clearing the flag stands for the start of a new turn.
            board->generatingGingerbread = false;
            int countBefore = board->skipGingerbreadCount;
            bool made = board->GenerateGingerbread();
            if (made) {
                EXPECT_EQ(TypeAt(2, 1), ITEM_TYPE::GINGERBREAD_5);
                // The bottom cell goes back to its green cookie, so each turn meets the same board
                // and no gingerbread gathers on it.
                Cell(2, 1)->ChangeNodeItemToTargetType(ITEM_TYPE::COOKIE_2, false);
                inARow = 0;
            } else {
                EXPECT_EQ(board->skipGingerbreadCount, countBefore + 1);
                inARow += 1;
                skips += 1;
            }
            // After two skips the third turn has to make one. The three seeds give 36 turns in
            // which this must hold.
            EXPECT_LE(inARow, 2) << "seed " << seed << " turn " << turn;
        }
    }
    EXPECT_GT(skips, 0) << "the coin does skip";
}

// ---- pests ----

TEST_F(Blockers, APestEatsAFreePieceAndLeavesItsOwnCellEmpty) {
    // The blue is caged, the green is frozen and chocolate is not eaten, so the orange at (1, 1)
    // is the only possible meal and the result does not depend on the draw.
    LevelLayout layout{.items = {"pest b g", "chocolate_1 o chocolate_1"},
                   .cages = {". cage_1 .", ". . ."},
                   .freezes = {". . freeze_1", ". . ."}};
    layout.targets[1] = "2,3,3";  // three orange cookies: eating one counts nothing
    Build(layout);
    engine::Ref<Item> pest = Piece(0, 0), meal = Piece(1, 1);
    ASSERT_TRUE(board->DoPestEatAction());
    EXPECT_FALSE(board->DoPestEatAction()) << "once a turn";
    h.RunFor(0.4);
    EXPECT_FALSE(pest.IsValid());
    EXPECT_FALSE(meal.IsValid()) << "the only piece neither caged nor frozen";
    // The eating step is called by itself and no cascade follows, so the cell is still empty at
    // this point.
    EXPECT_EQ(Piece(0, 0), nullptr) << "the cascade refills the pest's old cell";
    EXPECT_EQ(TypeAt(1, 1), ITEM_TYPE::Pest);
    EXPECT_EQ(Count(ITEM_TYPE::Pest), 1);
    EXPECT_EQ(board->target2Left, 3);
    EXPECT_TRUE(StandsInItsCell(Piece(1, 1)));
}

TEST_F(Blockers, TwoPestsThatChooseOnePieceBecomeOne) {
    // The blue between the two pests is all there is to eat, so both must choose it.
    Build({.items = {"pest b pest", "chocolate_1 chocolate_1 chocolate_1"}});
    ASSERT_TRUE(board->DoPestEatAction());
    h.RunFor(0.4);
    EXPECT_EQ(Count(ITEM_TYPE::Pest), 1);
    EXPECT_EQ(TypeAt(0, 1), ITEM_TYPE::Pest);
    EXPECT_EQ(Piece(0, 0), nullptr);
    EXPECT_EQ(Piece(0, 2), nullptr);
    // Of the six pieces, three chocolates and one pest remain. The count includes objects outside
    // the cells, so a second pest left lying on the first would show.
    EXPECT_EQ(PieceObjects(), 4u) << "no pest is left over";
}

TEST_F(Blockers, WithNothingToEatPestsStayAndNoneHatch) {
    // The limit of three leaves room beside the one pest, so it is the lack of a free piece that
    // keeps another from hatching.
    Build({.items = {"pest chocolate_1", "chocolate_1 chocolate_2"}, .properties = {{"max_pest", "3"}}});
    engine::Ref<Item> pest = Piece(0, 0);
    EXPECT_TRUE(board->DoPestEatAction()) << "there is a pest";
    EXPECT_FALSE(board->GeneratePest());
    h.RunFor(0.4);
    EXPECT_EQ(Piece(0, 0), pest.Get());
    EXPECT_TRUE(StandsInItsCell(pest.Get()));
    EXPECT_EQ(Count(ITEM_TYPE::Pest), 1);
}

TEST_F(Blockers, PestsHatchFromAFreePieceUpToTheLevelsLimit) {
    struct Case {
        int maxPest, pests;
        bool hatchedThisTurn, hatches;
    };
    for (const Case& c : std::vector<Case>{{0, 0, false, false},
                                           {2, 1, false, true},
                                           {1, 1, false, false},
                                           {2, 0, true, false},
                                           {3, 0, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "max " << c.maxPest << ", pests " << c.pests);
        std::string first = c.pests ? "pest" : "chocolate_1";
        Build({.items = {first + " b g", "o chocolate_1 p"},
               .properties = {{"max_pest", std::to_string(c.maxPest)}}});
        board->generatingPest = c.hatchedThisTurn;
        // Blue, green, orange and purple can be eaten, four in all. A hatching pest takes the
        // place of one of them and leaves three.
        int edible = static_cast<int>(board->GetCanEatItemOnBoardOnBoard().size());
        EXPECT_EQ(board->GeneratePest(), c.hatches);
        EXPECT_EQ(Count(ITEM_TYPE::Pest), c.pests + (c.hatches ? 1 : 0));
        EXPECT_EQ(static_cast<int>(board->GetCanEatItemOnBoardOnBoard().size()),
                  edible - (c.hatches ? 1 : 0));
        // The second call is made only where the first one hatched; in the other cases the
        // condition ends at its left side.
        EXPECT_FALSE(c.hatches && board->GeneratePest()) << "once a turn";
        engine::DestroyImmediate(board->gameObject());
    }
}

// ---- pollution ----

TEST_F(Blockers, PollutionSpreadsToOneFreeNeighbourATurn) {
    struct Case {
        const char* what;
        LevelLayout layout;
        // One piece turns in a turn, however many sources there are; 0 stands for a board where
        // every neighbour is held.
        int spread;
    };
    for (const Case& c : std::vector<Case>{
             {"one source", {.items = {"b g b", "g pollution g", "b g b"}}, 1},
             {"two sources", {.items = {"pollution g b", "g b g", "b g pollution"}}, 1},
             {"neighbours caged, frozen or fixed",
              {.items = {"b chocolate_1 b", "g pollution g", "b g b"},
              .cages = {". . .", "cage_1 . .", ". . ."},
              .freezes = {". . .", ". . freeze_2", ". freeze_1 ."}},
              0},
         }) {
        SCOPED_TRACE(c.what);
        Build(c.layout);
        std::set<Item*> sources;
        for (Item* p : board->GetPollutionOnBoard()) sources.insert(p);
        std::set<Item*> candidates;
        for (Item* p : board->GetPollutionNeiBorItemOnBoard()) candidates.insert(p);
        // The piece that turns is replaced by a new object, so the references that become invalid
        // tell how many cells changed.
        std::vector<engine::Ref<Item>> all;
        for (Item* p : board->GetListItems())
            if (p) all.emplace_back(p);
        board->GeneratePollution();
        // Destroyed pieces go at the end of the frame, and the references are checked only after
        // that.
        h.Step();
        EXPECT_EQ(static_cast<int>(board->GetPollutionOnBoard().size()),
                  static_cast<int>(sources.size()) + c.spread);
        int gone = 0;
        for (auto& ref : all) gone += !ref.IsValid();
        EXPECT_EQ(gone, c.spread);
        // The piece that turned stood next to a source and could turn.
        for (Item* p : board->GetPollutionOnBoard()) {
            if (sources.count(p)) continue;
            bool nextToSource = false;
            for (Item* s : sources) {
                Node *a = p->node.Get(), *b = s->node.Get();
                // A row and column distance of 1 means a shared side. A diagonal neighbour gives 2
                // and does not count.
                nextToSource = nextToSource || std::abs(a->i - b->i) + std::abs(a->j - b->j) == 1;
            }
            EXPECT_TRUE(nextToSource);
        }
        EXPECT_EQ(candidates.empty(), c.spread == 0);
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Blockers, PollutionSpreadsOncePerTurnAndNotInATurnThatDestroyedSome) {
    // Swaps without runs, so every turn is one dispatch without nested cascades.
    Tuning().checkSwap = false;
    Build({.items = {std::string(K) + " " + K + " " + K + " " + K + " " + K, "b g b g b", "g b g b g",
                     "pollution g b g pollution"}});
    auto pollution = [&] { return static_cast<int>(board->GetPollutionOnBoard().size()); };
    ASSERT_EQ(pollution(), 2);
    // Trades the first two cookies of row 1, and the next turn trades them back. Before the last
    // drag the pollution has spread once, to row 2 at the highest, so it has not reached this
    // pair.
    Drag(1, 0, 0, 1);
    Piece(3, 4)->Destroy(false, false);  // a pollution piece goes in this turn
    ASSERT_TRUE(Settle());
    EXPECT_EQ(pollution(), 1) << "the other one did not spread";
    for (int turn = 1; turn <= 2; ++turn) {
        Drag(1, 0, 0, 1);
        ASSERT_TRUE(Settle());
        // From the one piece left, the count goes to 2 and then to 3, one for each turn.
        EXPECT_EQ(pollution(), 1 + turn) << "turn " << turn;
    }
    Tuning().checkSwap = true;
}

// ---- magic boxes ----

TEST_F(Blockers, OpenedBoxesSprayFourCookiesOfOneKindOnDistinctPieces) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::vector<Cell2> boxes;
        int sprayed;
    };
    for (const Case& c : std::vector<Case>{
             {"two boxes, eight cookies",
              {"magicbox_1 b g o", "g o p r", "o p magicbox_1 g", "p r g b"},
              {{0, 0}, {2, 2}},
              8},
             {"fewer pieces left than cookies",
              {"magicbox_1 b chocolate_1", "chocolate_1 g chocolate_1"},
              {{0, 0}},
              2},
         }) {
        SCOPED_TRACE(c.what);
        // Yellow, which none of these boards holds.
        Build({.items = c.items, .properties = {{"box_cookies", "0,0,0,0,0,1"}}});
        for (const Cell2& b : c.boxes) {
            // Queued twice on purpose: the second call must not let the box spray two times.
            board->AddToMagicBoxList(Piece(b.i, b.j));
            board->AddToMagicBoxList(Piece(b.i, b.j));
        }
        ASSERT_EQ(board->magicBoxList.size(), c.boxes.size()) << "a box is queued once";
        std::vector<engine::Ref<Item>> boxes, targets;
        for (const Cell2& b : c.boxes) boxes.emplace_back(Piece(b.i, b.j));
        // Collected before the spray, since a piece that is hit is replaced and can no longer be
        // found through its cell.
        for (Item* p : board->GetCanExchangeOnBoard()) targets.emplace_back(p);
        size_t objects = PieceObjects();
        board->GenearteSomeSameColorCookie();
        EXPECT_TRUE(board->magicBoxList.empty());
        h.Step();  // the old boxes go at the end of the frame
        // Each opened box is replaced by a full one, which leaves the count as it was, so the
        // increase is the cookies in flight: 16 + 8 = 24 on the first board and 6 + 2 = 8 on the
        // second.
        EXPECT_EQ(PieceObjects(), objects + static_cast<size_t>(c.sprayed)) << "the cookies on their way";
        h.RunFor(0.5);
        int hit = 0;
        for (auto& t : targets) hit += !t.IsValid();
        // Each reference can go only once. If two cookies had shared a piece, fewer than the
        // sprayed number would be gone.
        EXPECT_EQ(hit, c.sprayed) << "no piece is hit twice";
        EXPECT_EQ(Count(ITEM_TYPE::COOKIE_6), c.sprayed) << "all of the one kind the level allows";
        for (size_t k = 0; k < c.boxes.size(); ++k) {
            EXPECT_FALSE(boxes[k].IsValid());
            EXPECT_EQ(TypeAt(c.boxes[k].i, c.boxes[k].j), ITEM_TYPE::MagicBox_3) << "full again";
            EXPECT_TRUE(StandsInItsCell(Piece(c.boxes[k].i, c.boxes[k].j)));
        }
        EXPECT_EQ(PieceObjects(), objects) << "every sprayed cookie took the place of the piece it hit";
        for (int i = 0; i < Loader().row; ++i)
            for (int j = 0; j < Loader().column; ++j)
                if (Item* p = Piece(i, j)) {
                    EXPECT_TRUE(StandsInItsCell(p)) << i << "," << j;
                }
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Blockers, ABoxOfALevelThatNamesNoCookieSpraysNothing) {
    Build({.items = {"magicbox_1 b g", "g o p"}});
    board->AddToMagicBoxList(Piece(0, 0));
    auto before = Kinds();
    board->GenearteSomeSameColorCookie();
    h.RunFor(0.5);
    EXPECT_EQ(Kinds(), before);
    // With no kind to draw the call leaves the list alone, so the box is still waiting in it.
    EXPECT_EQ(board->magicBoxList.size(), 1u);
}

TEST_F(Blockers, ABoxBrokenOpenInATurnSpraysAtTheEndOfThatTurn) {
    Tuning().checkSwap = false;
    Build({.items = {std::string(K) + " " + K + " " + K + " " + K, "b g b g", "g b g b", "o p magicbox_1 p"},
           .properties = {{"box_cookies", "0,0,1,0,0,0"}}});
    engine::Ref<Item> box = Piece(3, 2);
    std::vector<engine::Ref<Item>> targets;
    for (Item* p : board->GetCanExchangeOnBoard()) targets.emplace_back(p);
    Drag(1, 0, 0, 1);
    // Broken by hand while the swap is under way, so the box is waiting in the list when the turn
    // reaches its end.
    box->Destroy(false, false);
    ASSERT_TRUE(Settle());
    Tuning().checkSwap = true;
    EXPECT_EQ(TypeAt(3, 2), ITEM_TYPE::MagicBox_3);
    int hit = 0;
    for (auto& t : targets) hit += !t.IsValid();
    // The swap makes no run: only the spray (and runs the sprayed cookies make) takes pieces.
    EXPECT_GE(hit, 4);
}

TEST_F(Blockers, GingerbreadClimbsOnceInEachTurnThePlayerStartsAndNotAfterABooster) {
    // Swaps in the first column without runs; the gingerbread climbs the third column under a ceiling.
    Tuning().checkSwap = false;
    LevelLayout layout = GingerbreadLevel({std::string(K) + " " + K + " " + K, "b p g", "o r b", "b p g", "o r b",
                                       "b p red_gingerbread"});
    layout.properties["gingerbread_max_on_board"] = "1";  // none comes up
    Build(layout);
    engine::Ref<Item> gingerbread = Piece(5, 2);
    // Finds the gingerbread through its node and not through a cell; -1 means that it is gone or
    // has no node.
    auto row = [&] {
        Node* n = gingerbread.IsValid() ? gingerbread->node.Get() : nullptr;
        return n ? n->i : -1;
    };
    // Trades the blue and the orange at the top of column 0, which makes no run. The gingerbread
    // climbs from row 5 to row 4 at the end of this turn.
    Drag(1, 0, 1, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(row(), 4);

    // A tap with a booster armed is no new turn: its dispatch finds this turn's climb done.
    board->booster = BOOSTER_TYPE::SINGLE_BREAKER;
    engine::Vector3 at = board->transform()->TransformPoint(board->NodeLocalPosition(1, 1));
    engine::InputDevice::MouseMove(ScreenOf(at));
    engine::InputDevice::MouseButton(0, true);
    h.Step();
    engine::InputDevice::MouseButton(0, false);
    h.Step();
    // Disarmed after the tap, so the presses that follow are drags again.
    board->booster = BOOSTER_TYPE::NONE;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Piece(1, 1), nullptr) << "the booster was used";
    EXPECT_EQ(row(), 4);

    // By now (2, 0) and (3, 0) both hold blue, so this swap changes no kind and makes no run, yet
    // it is a turn. Each one lifts the gingerbread by one row.
    for (int expected : {3, 2}) {
        Drag(2, 0, 1, 0);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(row(), expected);
    }
    EXPECT_TRUE(StandsInItsCell(gingerbread.Get()));
    Tuning().checkSwap = true;
}

TEST_F(Blockers, APestHatchedInATurnEatsFirstInTheNextTurn) {
    // The marshmallows swap without a run; the blue and the orange are the only pieces a pest can eat.
    Tuning().checkSwap = false;
    Build({.items = {std::string(K) + " " + K + " " + K + " " + K, "M M b o",
                     "chocolate_1 chocolate_1 chocolate_1 chocolate_1"},
           .properties = {{"max_pest", "1"}}});
    engine::Ref<Item> blue = Piece(1, 2), orange = Piece(1, 3);
    Drag(1, 0, 0, 1);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Count(ITEM_TYPE::Pest), 1) << "one hatched";
    // Exactly one of the two references may be gone. Had the new pest eaten in the same turn, both
    // would be.
    EXPECT_NE(blue.IsValid(), orange.IsValid()) << "from one of the two, which the pest has not eaten yet";
    // The piece that is gone shows where the pest hatched: column 3 if the blue is still there,
    // otherwise column 2. The other column is 5 minus this one.
    int hatched = blue.IsValid() ? 3 : 2;
    engine::Ref<Item> pest = Piece(1, hatched);
    ASSERT_TRUE(pest.IsValid());
    EXPECT_EQ(pest->type, ITEM_TYPE::Pest);

    Drag(1, 0, 0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(blue.IsValid() || orange.IsValid()) << "eaten in the next turn";
    EXPECT_EQ(TypeAt(1, 5 - hatched), ITEM_TYPE::Pest);
    // The rock candy above is fixed and nothing falls past it, so the cell the pest left is not
    // filled again.
    EXPECT_EQ(Piece(1, hatched), nullptr) << "its old cell is left empty";
    EXPECT_EQ(Count(ITEM_TYPE::Pest), 1) << "none more at the level's limit";
    Tuning().checkSwap = true;
}
