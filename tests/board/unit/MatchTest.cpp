// Runs and the specials they make: the groups of a pass, and the special each shape leaves in which cell.

#include "game-data/data/ItemKind.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

using Matches = BoardFixture;

namespace {
// Keeps the group's own order, so comparing two lists also checks the order in which the search
// collected the pieces. Each piece must be non-null and stand on a node, as both are dereferenced
// unchecked.
std::vector<std::pair<int, int>> CellsOf(const std::vector<Item*>& group) {
    std::vector<std::pair<int, int>> out;
    for (Item* p : group) out.emplace_back(p->node->i, p->node->j);
    return out;
}
}  // namespace

TEST_F(Matches, ARunIsFoundFromItsCellThenLeftThenRight) {
    Build({.items = {"g b b b b o", "o g o g o g"}}, 1, false);
    // Starting at column 2 the search lists its own cell, walks left to column 1 where the green
    // at 0 stops it, then walks right through 3 and 4 until the orange at 5.
    auto run = Cell(0, 2)->FindMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(CellsOf(*run), (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}, {0, 3}, {0, 4}}));
    // One group per cell of the run, each of the same pieces.
    auto groups = board->GetMatches(FIND_DIRECTION::NONE, 3);
    // GetMatches does not merge equal runs: each of the four blue cells is a starting point and
    // yields the whole run again, so a caller meets the same pieces several times.
    ASSERT_EQ(groups.size(), 4u);
    for (auto& g : groups) EXPECT_EQ(g.size(), 4u);
    // The result is dereferenced without a check, so a piece with no run is expected to give an
    // empty group and not an empty optional.
    EXPECT_TRUE(Cell(1, 0)->FindMatches(FIND_DIRECTION::NONE, 3)->empty());
}

TEST_F(Matches, ATGivesFiveGroupsAndAnLOnlyItsRowAtTheCorner) {
    Build({.items = {"b b b", "o b o", "g b g"}}, 1, false);
    // The row and the column have three cells each and share (0, 1), so 3 + 3 - 1 = 5 cells start
    // a group.
    EXPECT_EQ(board->GetMatches(FIND_DIRECTION::NONE, 3).size(), 5u);
    // From the crossing only its row run is reported.
    EXPECT_EQ(Cell(0, 1)->FindMatches(FIND_DIRECTION::NONE, 3)->size(), 3u);
    // The column arm, (0, 1) to (2, 1), comes out of the same cell once that direction is asked
    // for.
    EXPECT_EQ(Cell(0, 1)->FindMatches(FIND_DIRECTION::COLUMN, 3)->size(), 3u);
}

TEST_F(Matches, GingerbreadMatchesCookiesOfItsColour) {
    Build({.items = {"b blue_gingerbread b", "o g o"}}, 1, false);
    // The blue gingerbread in the middle has to count as blue, or the two cookies beside it would
    // never join into a run of three.
    EXPECT_EQ(Cell(0, 0)->FindMatches(FIND_DIRECTION::NONE, 3)->size(), 3u);
}

TEST_F(Matches, EachShapeLeavesItsSpecialInTheCellItNames) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        int i, j;
        ITEM_TYPE special;
    };
    using T = ITEM_TYPE;
    const char* K = "yellow_rock_candy";
    // One candy for each of the six columns. Every case puts this row on top, so the shapes below
    // it start at row 1 or lower and the expected cells count from there.
    std::string ceiling6 = std::string(K) + " " + K + " " + K + " " + K + " " + K + " " + K;
    for (const Case& c : std::vector<Case>{
             {"a horizontal four: a column breaker in its leftmost cell",
              {ceiling6, "o g o g o g", "g b b b b o"},
              2,
              1,
              T::COOKIE_1_COLUMN_BREAKER},
             {"a vertical four: a row breaker in its top cell",
              {ceiling6, "o b o g o g", "g b o o g o", "o b g g o g", "g b o o g o"},
              1,
              1,
              T::COOKIE_1_ROW_BREAKER},
             {"a horizontal six: a rainbow in its third cell from the left",
              {ceiling6, "o g o g o g", "b b b b b b"},
              2,
              2,
              T::COOKIE_RAINBOW},
             {"a vertical five: a rainbow in its top cell",
              {ceiling6, "o r o g o g", "g r o o g o", "o r g g o g", "g r o o g o", "o r g g o g"},
              1,
              1,
              T::COOKIE_RAINBOW},
             {"a T: an X breaker at its crossing",
              {ceiling6, "o r r r g o", "g o r o o g", "o g r g g o"},
              1,
              2,
              T::COOKIE_5_X_BREAKER},
             {"an L: a bomb breaker at its corner",
              {ceiling6, "o r r r g o", "g r o g o g", "o r g o g o"},
              1,
              1,
              T::COOKIE_5_BOMB_BREAKER},
             {"a cross: an X breaker at its crossing",
              {ceiling6, "o g r g o g", "g r r r o g", "o g r g g o"},
              2,
              2,
              T::COOKIE_5_X_BREAKER},
         }) {
        Build({.items = c.items});
        board->FindMatches();  // the first cascade takes the runs the level placed
        // The cell is polled while the cascade runs and not read after it, so the check holds as
        // soon as the special has appeared, whatever later cascades do to it.
        EXPECT_TRUE(h.RunUntil([&] { return TypeAt(c.i, c.j) == c.special; }, 3)) << c.what;
        ASSERT_TRUE(Settle()) << c.what;
        // The next case builds another board in the same fixture, so this one is removed at once.
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Matches, ALoneRunOfThreeMakesNothing) {
    const char* K = "yellow_rock_candy";
    Build({.items = {std::string(K) + " " + K + " " + K, "g b g", "b o b", "o o r"}});
    // The level placed a run of three oranges at the bottom left: nothing special comes of it.
    board->FindMatches();
    ASSERT_TRUE(Settle());
    for (ITEM_TYPE t : Kinds()) EXPECT_FALSE(Item::IsBreaker(t) || t == ITEM_TYPE::COOKIE_RAINBOW);
}

TEST_F(Matches, ASpecialChosenByTheSwapWinsOverTheRunsOwn) {
    Build({.items = {"o g o g", "b b b b", "g o g o"}}, 1, false);
    // Marks the last cell of the run by hand, in place of a swap that chose the special there.
    Piece(1, 3)->next = ITEM_TYPE::COOKIE_RAINBOW;
    auto groups = board->GetMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_FALSE(groups.empty());
    board->SetColRowBreakerCombine(groups[0]);
    // An unmarked row of four puts its special in its leftmost cell, here (1, 0). That cell
    // staying at NONE shows that the mark at (1, 3) kept the run from adding a second special.
    EXPECT_EQ(Piece(1, 0)->next, ITEM_TYPE::NONE);
    EXPECT_EQ(Piece(1, 3)->next, ITEM_TYPE::COOKIE_RAINBOW);
}
