// The rules a piece follows by its kind and its cell: what moves, matches, can be destroyed or eaten; the
// kind mappings; fences between cells; the drag's direction and the tutorial's one allowed swap.

#include "board/Fence.h"
#include "board/ItemClick.h"
#include "board/services/BoardServices.h"
#include "board/services/IHelp.h"
#include "game-data/data/ItemKind.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

/// A tutorial that stands at a given step.
class StepHelp : public engine::Behaviour, public IHelp {
public:
    // Written by the test between checks, so one installed tutorial can stand at a different step
    // for each row of a table.
    int at = 0;
    int step() const override { return at; }
    bool help() const override { return false; }
    bool IsObjectActive() const override { return true; }
    void Show() override {}
    void Hide() override {}
    void HideOnSwapBack() override {}
};

}  // namespace

using ItemRules = BoardFixture;

// One cell serves the whole table: a piece of each kind is built in it, asked its four rules and
// destroyed again. Ranges include both ends, so {29, 34} covers six kinds. A number inside no
// range, such as 28 or 41, is not built here.
TEST_F(ItemRules, KindsDecideWhatMovesMatchesAndCanBeDestroyed) {
    Build({.items = {"b"}}, 1, false);
    Node* cell = Cell(0, 0);
    struct Rule {
        int from, to;
        bool movable, matchable, destroyable, edible;
    };
    // Every kind but the placeholders, in groups of equal rules.
    for (const Rule& r : std::vector<Rule>{{2, 2, true, false, true, true},       // rainbow
                                           {3, 26, true, true, true, true},       // cookies and breakers
                                           {27, 27, true, false, true, false},    // marshmallow
                                           {29, 34, true, true, true, false},     // gingerbread
                                           {35, 40, false, false, true, false},   // chocolate
                                           {42, 47, false, false, true, false},   // rock candy
                                           {48, 53, true, true, true, true},      // X breakers
                                           {54, 73, true, false, false, false},   // collectibles, 10..20 too
                                           {74, 74, false, false, false, false},  // pest
                                           {75, 75, false, false, true, false},   // pollution
                                           {76, 78, false, false, true, false},   // magic boxes
                                           {79, 79, false, false, true, false}}) {
        for (int v = r.from; v <= r.to; ++v) {
            // Empties the cell before the next piece is made. On the first pass this lets go of
            // the piece from the layout, later of a piece already destroyed at the end of the
            // loop.
            cell->item.Reset();
            Item* p = cell->InstantiateItem(ItemKind::Of(v));
            // An ASSERT and not an EXPECT, because the lines below dereference the piece. The kind
            // number in the message tells which value of a range failed.
            ASSERT_NE(p, nullptr) << v;
            EXPECT_EQ(p->Movable(), r.movable) << "kind " << v;
            EXPECT_EQ(p->Matchable(), r.matchable) << "kind " << v;
            EXPECT_EQ(p->Destroyable(), r.destroyable) << "kind " << v;
            EXPECT_EQ(p->IsCanEatByPest(), r.edible) << "kind " << v;
            // Takes effect at once, so two pieces do not stand in the cell when the next kind is
            // built.
            engine::DestroyImmediate(p->gameObject());
        }
    }
}

// Row 0 is a run of blues with the middle one caged, row 1 a run of greens with the middle one
// frozen. The same three questions are put to both middles, so the difference between the two
// holds shows up side by side.
TEST_F(ItemRules, IceAndCagesHoldAPieceAndIceStopsItsRuns) {
    Build(
        {.items = {"b b b", "g g g"}, .cages = {". cage_1 .", ". . ."}, .freezes = {". . .", ". freeze_2 ."}},
        1, false);
    EXPECT_FALSE(Piece(0, 1)->Movable()) << "caged";
    EXPECT_TRUE(Piece(0, 1)->Matchable()) << "a cage does not stop matching";
    EXPECT_FALSE(Piece(0, 1)->IsCanEatByPest());
    EXPECT_FALSE(Piece(1, 1)->Movable()) << "frozen";
    EXPECT_FALSE(Piece(1, 1)->Matchable());
    // The caged piece counts as part of the run, so b b b reaches the minimum length of 3.
    EXPECT_EQ(Cell(0, 0)->FindMatches(FIND_DIRECTION::NONE, 3)->size(), 3u);
    // Only one green is left on this side of the ice, which is short of 3, so the answer is a list
    // with nothing in it.
    EXPECT_TRUE(Cell(1, 0)->FindMatches(FIND_DIRECTION::NONE, 3)->empty()) << "the frozen piece cuts the run";
    // Asked from the frozen cell itself there is no list at all, which differs from the empty list
    // above. Callers have to test for a value before they dereference the result.
    EXPECT_FALSE(Cell(1, 1)->FindMatches(FIND_DIRECTION::NONE, 3).has_value());
}

TEST_F(ItemRules, KindMappingsStayInTheFamilyOfTheColour) {
    // What each mapping should give for one starting kind. NONE is the expected answer for a kind
    // that has no breakers and no plain cookie of its own.
    struct Case {
        ITEM_TYPE from;
        ITEM_TYPE column, row, bomb, x, cookie;
    };
    using T = ITEM_TYPE;
    // The cookie rows start from a plain cookie, a bomb breaker and an X breaker, so mapping back
    // and sideways is covered too: COOKIE_6_BOMB_BREAKER stays itself as a bomb, turns into
    // COOKIE_6_ROW_BREAKER as a row and into COOKIE_6 as a cookie.
    for (const Case& c :
         std::vector<Case>{{T::COOKIE_1, T::COOKIE_1_COLUMN_BREAKER, T::COOKIE_1_ROW_BREAKER,
                            T::COOKIE_1_BOMB_BREAKER, T::COOKIE_1_X_BREAKER, T::COOKIE_1},
                           {T::COOKIE_6_BOMB_BREAKER, T::COOKIE_6_COLUMN_BREAKER, T::COOKIE_6_ROW_BREAKER,
                            T::COOKIE_6_BOMB_BREAKER, T::COOKIE_6_X_BREAKER, T::COOKIE_6},
                           {T::COOKIE_3_X_BREAKER, T::COOKIE_3_COLUMN_BREAKER, T::COOKIE_3_ROW_BREAKER,
                            T::COOKIE_3_BOMB_BREAKER, T::COOKIE_3_X_BREAKER, T::COOKIE_3},
                           {T::GINGERBREAD_2, T::NONE, T::NONE, T::NONE, T::NONE, T::NONE},
                           {T::COOKIE_RAINBOW, T::NONE, T::NONE, T::NONE, T::NONE, T::NONE},
                           {T::MARSHMALLOW, T::NONE, T::NONE, T::NONE, T::NONE, T::NONE}}) {
        int v = static_cast<int>(c.from);
        EXPECT_EQ(Item::GetColumnBreaker(c.from), c.column) << v;
        EXPECT_EQ(Item::GetRowBreaker(c.from), c.row) << v;
        EXPECT_EQ(Item::GetBombBreaker(c.from), c.bomb) << v;
        EXPECT_EQ(Item::GetXBreaker(c.from), c.x) << v;
        EXPECT_EQ(Item::GetCookie(c.from), c.cookie) << v;
        // A mostly sideways vector, 0.96 against 0.1, has to give the row breaker.
        EXPECT_EQ(Item::GetColRowBreaker(c.from, {0.96f, 0.1f, 0}), c.row) << v;
        // A mostly upright one has to give the column breaker, here with a negative y.
        EXPECT_EQ(Item::GetColRowBreaker(c.from, {0.1f, -0.96f, 0}), c.column) << v;
    }
}

TEST_F(ItemRules, FencesStopSwapsAcrossTheirSide) {
    using D = SWAP_DIRECTION;
    using F = FENCE_TYPE;
    // The field own is the answer for a fence on the cell a swap leaves, opposite for one on the
    // cell it enters. Moving BOTTOM enters the lower cell through its top side, so a Top fence
    // there blocks it only as the opposite one.
    struct Case {
        F fence;
        D dir;
        bool own, opposite;
    };
    // This fence belongs to no cell. It is given a new type for each row, which tests the side
    // rule apart from a board.
    engine::GameObject* holder = engine::GameObject::Create("Fence");
    Fence* fence = holder->AddComponent<Fence>();
    for (const Case& c : std::vector<Case>{{F::Top, D::TOP, true, false},
                                           {F::Top, D::BOTTOM, false, true},
                                           {F::Right, D::RIGHT, true, false},
                                           {F::Right, D::LEFT, false, true},
                                           {F::Bottom, D::BOTTOM, true, false},
                                           {F::Left, D::LEFT, true, false},
                                           {F::Left, D::RIGHT, false, true},
                                           {F::Top, D::NONE, false, false}}) {
        fence->type = c.fence;
        EXPECT_EQ(fence->CannotSwap(c.dir, false), c.own) << int(c.fence) << " " << int(c.dir);
        EXPECT_EQ(fence->CannotSwap(c.dir, true), c.opposite) << int(c.fence) << " " << int(c.dir);
    }
    // Between two cells: a fence on either side of the shared edge stops the swap both ways.
    Build({.items = {"b g", "g b"}, .fences = {". fence_left", ". ."}}, 1, false);
    // The fence is on the left side of cell (0, 1). Going right from (0, 0) meets it as the
    // neighbour's fence, going left from (0, 1) as the cell's own.
    EXPECT_TRUE(board->FenceInTwoItems(D::RIGHT, Cell(0, 0), Cell(0, 1)));
    EXPECT_TRUE(board->FenceInTwoItems(D::LEFT, Cell(0, 1), Cell(0, 0)));
    // Leaving the fenced cell downwards does not cross its left side, and the row below has no
    // fence.
    EXPECT_FALSE(board->FenceInTwoItems(D::BOTTOM, Cell(0, 1), Cell(1, 1)));
    EXPECT_FALSE(board->FenceInTwoItems(D::RIGHT, Cell(1, 0), Cell(1, 1)));
}

TEST_F(ItemRules, ADragChoosesItsDirectionByTheLongerAxis) {
    Build({.items = {"b g o", "o r b", "g b r"}});  // no swap of the centre makes a run
    struct Case {
        engine::Vector3 delta;  // where the drag began minus where the pointer is
        int ti, tj;             // the neighbour swapped with; -1 for no swap
    };
    for (const Case& c : std::vector<Case>{{{0.05f, 0.05f, 0}, -1, -1},  // 0.1 or less: the drag goes on
                                           {{0.5f, 0.1f, 0}, 1, 0},      // pointer moved left
                                           {{-0.5f, 0.1f, 0}, 1, 2},
                                           {{0.1f, 0.5f, 0}, 2, 1},  // pointer moved down
                                           {{0.1f, -0.5f, 0}, 0, 1},
                                           {{0.4f, 0.4f, 0}, -1, -1}}) {  // equal lengths: the drag ends
        Item* piece = Piece(1, 1);
        // SwapDirection is called directly, without a pointer press, so the flag of a drag in
        // progress is set by hand.
        piece->drag = true;
        // The delta runs from the pointer back to the start, so signs are turned round: x = 0.5 is
        // a move to the left and picks (1, 0), y = 0.5 a move down and picks (2, 1).
        piece->SwapDirection(c.delta);
        if (c.ti < 0) {
            EXPECT_FALSE(board->lockSwap) << c.delta.x << "," << c.delta.y;
            // Both rows without a swap leave the board unlocked and differ only here: 0.05 keeps
            // the drag alive, while 0.4 on both axes ends it.
            EXPECT_EQ(piece->drag, c.delta.x < 0.1f) << "only a short drag goes on";
            piece->Reset();
            continue;
        }
        EXPECT_EQ(piece->swapItem.Get(), Piece(c.ti, c.tj)) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(board->touchedItem.Get(), piece);
        // The swap and its way back have to finish before the next row, which looks up the centre
        // piece again and expects the same layout.
        ASSERT_TRUE(Settle(5));  // swapped back: no run
    }
}

// After the allowed swap, the rows change one thing at a time: the direction, the cell, the step,
// then the level with another direction. The first two are refused; the last two are allowed,
// because this limit does not hold there.
TEST_F(ItemRules, ATutorialStepAllowsOneSwapOnly) {
    Build({.items = {"b g b g", "g b g b", "b g b g", "g b g b", "b g b g"}}, 1);
    engine::GameObject* holder = engine::GameObject::Create("Help");
    StepHelp* help = holder->AddComponent<StepHelp>();
    BoardServices::SetHelp(help);
    struct Case {
        int level, step, i, j;
        SWAP_DIRECTION dir;
        bool allowed;
    };
    using D = SWAP_DIRECTION;
    // Level 1 step 2 allows cell 10 down or cell 17 up (a 4-wide board puts cell 10 at 2, 2).
    for (const Case& c : std::vector<Case>{{1, 2, 2, 2, D::BOTTOM, true},
                                           {1, 2, 2, 2, D::RIGHT, false},
                                           {1, 2, 0, 0, D::BOTTOM, false},
                                           {1, 1, 0, 0, D::BOTTOM, true},
                                           {7, 2, 0, 0, D::LEFT, true}}) {
        // Level and step change under a board that is already built, so the pieces stay the same
        // and only the rule sees the difference.
        Loader().level = c.level;
        help->at = c.step;
        EXPECT_EQ(Piece(c.i, c.j)->CheckHelpSwapable(c.dir), c.allowed) << c.level << "/" << c.step;
    }
    // Withdraws the help object this test installed, so that it does not remain the tutorial for
    // later tests.
    BoardServices::ResetHelp(help);
}

TEST_F(ItemRules, APressedCookieShowsItsPressedLookForAMoment) {
    Build({.items = {"b g o", "o r b", "g b r"}});
    Item* piece = Piece(1, 1);
    auto* click = piece->GetComponent<ItemClick>();
    ASSERT_NE(click, nullptr) << "plain cookies carry the pressed look";
    ASSERT_NE(click->press, nullptr);
    engine::SpriteRenderer* image = piece->Renderer();
    EXPECT_EQ(image->sprite, click->original);
    // Presses and releases the mouse over the centre cell, with one step for each, so that the two
    // arrive in separate frames.
    auto press = [&] {
        engine::InputDevice::MouseMove(ScreenOf(board->NodeLocalPosition(1, 1)));
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    };
    press();
    EXPECT_EQ(image->sprite, click->press);
    h.RunFor(0.4);
    press();  // a second press meanwhile changes nothing: the first one's time runs on
    // The check falls about 0.7 s after the first press and about 0.3 s after the second. By then
    // the first one's time has run out, and the plain sprite must be back.
    h.RunFor(0.3);
    EXPECT_EQ(image->sprite, click->original);
    EXPECT_FALSE(click->_isPress);
    // The board sends the message only to a piece it took; the look answers it alone as well.
    ASSERT_NE(Piece(0, 0)->GetComponent<ItemClick>(), nullptr);
    Piece(0, 0)->gameObject()->SendMessage("OnPointerDown", {},
                                           engine::SendMessageOptions::DontRequireReceiver);
    // Read with no step in between, so the sprite has to change within the message call itself.
    EXPECT_EQ(Piece(0, 0)->Renderer()->sprite, Piece(0, 0)->GetComponent<ItemClick>()->press);
}
