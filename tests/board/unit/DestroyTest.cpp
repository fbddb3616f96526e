// The destroy road of a piece: cages and ice take the hit, chocolate loses a layer, waffles and grass count,
// neighbours are damaged, collectibles go only when forced, and the score of bonus time.

#include "tests/board/BoardFixture.h"

using namespace boardtest;

using Destroy = BoardFixture;

namespace {
/// Long enough for a destroy tween to start and end, and for a hit piece to take hits again.
constexpr double kAfterDestroy = 0.5;
}  // namespace

TEST_F(Destroy, ACagedPieceLosesItsCageStaysAndIgnoresHitsForAMoment) {
    LevelLayout layout{.items = {"b g b", "g b g"}, .cages = {". cage_1 .", ". . ."}};
    // The array counts from 0, so this entry feeds target2Left. The amount after the comma is 1,
    // and a single broken cage brings it to 0.
    layout.targets[1] = "9,1";
    Build(layout);
    Item* piece = Piece(0, 1);
    // The first false means not forced, as in ordinary play.
    piece->Destroy(false, false);
    EXPECT_FALSE(Cell(0, 1)->cage) << "the cage broke";
    EXPECT_EQ(board->target2Left, 0) << "and counted for the cage target";
    EXPECT_EQ(board->destroyingItems, 0) << "the piece itself is not on its way";
    piece->Destroy(false, false);
    // Still inside the moment of protection. The longer run below outlasts it, and after that the
    // same call does take the piece.
    h.RunFor(0.1);
    EXPECT_EQ(Piece(0, 1), piece) << "a second hit at once changes nothing";
    h.RunFor(Tuning().destroyTime + 0.05);
    EXPECT_FALSE(piece->destroying);
    piece->Destroy(false, false);
    h.RunFor(kAfterDestroy);
    EXPECT_EQ(Piece(0, 1), nullptr) << "uncaged, the next hit takes the piece";
}

TEST_F(Destroy, IceLosesALayerPerHit) {
    Build({.items = {"b g b", "g b g"}, .freezes = {". freeze_3 .", ". . ."}});
    for (FREEZE_TYPE left : {FREEZE_TYPE::FREEZE_2, FREEZE_TYPE::FREEZE_1, FREEZE_TYPE::NONE}) {
        Piece(0, 1)->Destroy(false, false);
        // With the last layer the cell's ice reference empties, so no ice is read as NONE and fits
        // the same comparison as the layers.
        FREEZE_TYPE now = Cell(0, 1)->freeze ? Cell(0, 1)->freeze->type : FREEZE_TYPE::NONE;
        EXPECT_EQ(now, left);
        EXPECT_NE(Piece(0, 1), nullptr) << "the piece stays under the ice";
        // Without this pause the next hit would fall into the moment in which a struck piece
        // ignores hits, and the layer would stay.
        h.RunFor(kAfterDestroy);
    }
    EXPECT_TRUE(Piece(0, 1)->Movable()) << "free of ice";
}

TEST_F(Destroy, ChocolateLosesALayerAndTheLastOneEmptiesTheCell) {
    LevelLayout layout{.items = {"chocolate_3 chocolate_1 b"}};
    // Amount 5: one layer from the triple chocolate and the single one's last layer leave 3.
    layout.targets[1] = "12,5";
    Build(layout);
    Piece(0, 0)->Destroy(false, false);
    Piece(0, 1)->Destroy(false, false);
    h.RunFor(kAfterDestroy);
    EXPECT_EQ(TypeAt(0, 0), ITEM_TYPE::CHOCOLATE_2_LAYER);
    EXPECT_EQ(Piece(0, 1), nullptr);
    EXPECT_EQ(board->target2Left, 3) << "each layer counts";
}

TEST_F(Destroy, TheFiveMovesPieceEmptiesItsCellAndGivesFiveMoves) {
    Build({.items = {"b add_5moves g"}});
    engine::Ref<Item> piece = Piece(0, 1);
    int moves = board->moveLeft;
    piece->Destroy(false, false);
    // The check comes at 0.5 s, with the piece already gone but the moves still in flight; one
    // second more lets them land.
    h.RunFor(kAfterDestroy);
    EXPECT_FALSE(piece.IsValid());
    EXPECT_EQ(Cell(0, 1)->item.Get(), nullptr) << "no cell keeps a piece that went";
    EXPECT_GT(board->flyingItems, 0) << "the moves are on their way: a turn ending now waits for them";
    h.RunFor(1.0);
    EXPECT_EQ(board->moveLeft, moves + 5);
    // One entry of five, so the moves arrive as a single award and not as five separate ones.
    EXPECT_EQ(top->added, std::vector<int>{5});
    EXPECT_EQ(board->flyingItems, 0);
}

TEST_F(Destroy, CollectiblesAndPestsGoOnlyWhenForced) {
    Build({.items = {"collectible_3 pest b"}});
    for (int j : {0, 1}) {
        engine::Ref<Item> piece = Piece(0, j);
        // The same piece gets both calls, so the first argument alone decides whether it goes.
        piece->Destroy(false, false);
        h.RunFor(kAfterDestroy);
        EXPECT_TRUE(piece.IsValid()) << j;
        piece->Destroy(true, false);
        h.RunFor(kAfterDestroy);
        EXPECT_FALSE(piece.IsValid()) << j;
    }
}

TEST_F(Destroy, NeighboursAreDamagedOutsideBonusTimeOnly) {
    struct Case {
        GAME_STATE state;
        bool damaged;
        int perPiece;
    };
    for (const Case& c :
         std::vector<Case>{{GAME_STATE::WAITING_USER_SWAP, true, Tuning().scoreItem},
                           {GAME_STATE::PRE_WIN_AUTO_PLAYING, false, Tuning().finishedScoreItem}}) {
        Build({.items = {"g marshmallow g", "blue_rock_candy b red_rock_candy", "g pollution g"}});
        engine::Ref<Item> above = Piece(0, 1), left = Piece(1, 0), right = Piece(1, 2), below = Piece(2, 1);
        board->state = c.state;
        // The pass multiplies the score, which gives the factor 2 in the check below. A value
        // other than 1 shows that it is applied at all.
        board->dropTime = 2;
        Piece(1, 1)->Destroy(false, false);
        h.RunFor(kAfterDestroy);
        // The two sides must differ: a neighbour is still there exactly when the case expects no
        // damage.
        EXPECT_NE(above.IsValid(), c.damaged) << "the marshmallow";
        EXPECT_NE(left.IsValid(), c.damaged) << "the rock candy of the cookie's colour";
        EXPECT_TRUE(right.IsValid()) << "rock candy of another colour is not hit";
        EXPECT_NE(below.IsValid(), c.damaged) << "pollution";
        // The cookie itself, the marshmallow, the blue rock candy and the pollution make 4; in
        // bonus time the cookie goes alone.
        int pieces = c.damaged ? 4 : 1;
        EXPECT_EQ(board->score, pieces * c.perPiece * 2) << "each piece scores its points times the pass";
        board->state = GAME_STATE::WAITING_USER_SWAP;
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Destroy, WafflesCountALayerPerCookieDestroyedOnThem) {
    LevelLayout layout{.items = {"b g marshmallow"}, .waffles = {"waffle_2 waffle_1 waffle_1"}};
    // Of the amount 5, the cookies on the first two waffles take one layer each and the
    // marshmallow none, so 3 remain.
    layout.targets[1] = "4,5";
    Build(layout);
    Piece(0, 0)->Destroy(false, false);
    Piece(0, 2)->Destroy(false, false);  // a marshmallow leaves the waffle alone
    h.RunFor(kAfterDestroy);
    ASSERT_TRUE(Cell(0, 0)->waffle);
    EXPECT_EQ(Cell(0, 0)->waffle->type, WAFFLE_TYPE::WAFFLE_1);
    EXPECT_TRUE(Cell(0, 2)->waffle);
    Piece(0, 1)->Destroy(false, false);
    h.RunFor(kAfterDestroy);
    EXPECT_FALSE(Cell(0, 1)->waffle);
    EXPECT_EQ(board->target2Left, 3);
}

TEST_F(Destroy, ABreakerOnGrassGrowsGrassWhereverItDestroys) {
    LevelLayout layout{.items = {"g o g o", "b blue_row_breaker o g", "o g o g"},
                   .grass = {". . . .", ". grass . .", ". . . ."}};
    // The breaker's own cell has grass already and does not count again: 10 less the three new
    // cells of its row is 7.
    layout.targets[1] = "14,10";
    Build(layout);
    Piece(1, 1)->Destroy(false, false);
    h.RunFor(1.0);
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(Cell(1, j)->grass) << "cell 1," << j;
    EXPECT_FALSE(Cell(0, 1)->grass);
    EXPECT_EQ(board->target2Left, 7) << "three new cells of grass";
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Piece(1, j), nullptr) << "the row is cleared";
}

TEST_F(Destroy, APieceReplacedOnItsWayLeavesTheBusyCounters) {
    Build({.items = {"b g o", "g o b"}});
    // One piece falling, one shrinking: both replaced at once (as a rainbow or a pest would).
    Item* falling = Piece(0, 0);
    // Lifted above its cell first, so that Drop has a way to fall and the piece counts as
    // dropping.
    falling->transform()->SetLocalPosition(falling->transform()->localPosition() +
                                           engine::Vector3(0, 2.88f, 0));
    falling->Drop();
    Piece(0, 1)->Destroy(false, false);
    ASSERT_EQ(board->droppingItems, 1);
    ASSERT_EQ(board->destroyingItems, 1);
    // No step runs between the replacement and the counter checks, so the old pieces must leave
    // the counters at once. A count left behind would keep the board busy for good.
    Cell(0, 0)->ChangeNodeItemToTargetType(ITEM_TYPE::COOKIE_3, false);
    Cell(0, 1)->ChangeNodeItemToTargetType(ITEM_TYPE::COOKIE_4, false);
    EXPECT_EQ(board->droppingItems, 0);
    EXPECT_EQ(board->destroyingItems, 0);
    // Runs past the time at which the old shrinking would have ended. A late completion would take
    // the counter below 0 or empty the cell of its new piece.
    h.RunFor(kAfterDestroy);
    EXPECT_EQ(TypeAt(0, 0), ITEM_TYPE::COOKIE_3);
    EXPECT_EQ(TypeAt(0, 1), ITEM_TYPE::COOKIE_4);
    EXPECT_EQ(board->destroyingItems, 0) << "the old piece's tween never completes";
}
