// A layer's hit protects its piece for a moment; a late reset from an earlier hit must not undo the mark of a
// later destroy, or the piece would be destroyed twice and stay behind as an invisible leftover.

#include "tests/board/FxFixture.h"

using namespace boardtest;

using DestroyReset = FxFixture;

TEST_F(DestroyReset, ALateIceResetDoesNotClearTheMarkOfAPieceOnItsWay) {
    // The middle cookie's ice takes a hit, then its last layer goes to a neighbour's damage a moment later
    // (a second reset, due later), then the cookie is destroyed between the two resets.
    struct Case {
        const char* name;
        double neighbourAfter;  // seconds after the first hit
        double destroyAfter;    // after the first hit; between the first and the second reset
    };
    float d = Tuning().destroyTime;
    for (const Case& c : std::vector<Case>{{"second reset halfway through the destroy", 0.1, d + 0.05},
                                           {"second reset just before the destroy ends", 0.15, d + 0.02}}) {
        SCOPED_TRACE(c.name);
        Build({.items = {"b g o p", "o p b g"}, .freezes = {". freeze_2 . .", ". . . ."}});
        engine::Ref<Item> iced = Piece(0, 1);
        iced->Destroy(false, false);
        ASSERT_TRUE(Cell(0, 1)->freeze) << "one layer left";
        h.RunFor(c.neighbourAfter);
        Piece(0, 0)->Destroy(false, false);  // its start step breaks the ice next door
        h.RunFor(c.destroyAfter - c.neighbourAfter);
        ASSERT_FALSE(Cell(0, 1)->freeze);
        ASSERT_FALSE(iced->destroying) << "the first reset is over";
        int score = board->score;
        iced->Destroy(false, false);
        ASSERT_EQ(board->destroyingItems, 2) << "the cookie and its neighbour's last frames";
        h.RunFor(d + 0.3);
        EXPECT_FALSE(iced.IsValid()) << "the piece is removed, not left behind";
        EXPECT_EQ(Piece(0, 1), nullptr);
        EXPECT_EQ(board->destroyingItems, 0);
        EXPECT_EQ(board->score - score, 2 * Tuning().scoreItem) << "it and its neighbour score once each";
        engine::DestroyImmediate(board->gameObject());
    }
}
