// Target counting and the flights to the panel, the score target, and the refill of the pieces that
// targets need.

#include "engine/core/Random.h"
#include "game-data/data/ItemKind.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

using Targets = BoardFixture;

namespace {
// Counts the root objects whose name begins with "Flying "; rfind from position 0 can match only
// at the start. A flight parented under another object would not be counted.
int FlyingObjects() {
    int n = 0;
    for (engine::GameObject* root : engine::World::Current().Roots())
        n += root->name.rfind("Flying ", 0) == 0;
    return n;
}
}  // namespace

TEST_F(Targets, EachKindCountsForItsOwnTargetOnly) {
    struct Case {
        const char* piece;
        // A target reads as kind, amount and, for some kinds, a further number such as the colour.
        // With a red cookie "2,5,5" goes from 5 to 4, while "2,5,1" asks for another colour and
        // stays at 5.
        std::string target1, target2;
        int left1, left2;
        // Null when the piece serves neither target, in which case nothing may fly.
        const char* flyingName;
    };
    for (const Case& c : std::vector<Case>{
             {"r", "2,5,5", "2,5,1", 4, 5, "Flying Cookie"},
             {"red_row_breaker", "2,5,5", "6,5", 5, 4, "Flying Column Row Breaker"},
             {"red_column_breaker", "6,5", "2,5,5", 4, 5, "Flying Column Row Breaker"},
             {"red_bomb_breaker", "7,5", "6,5", 4, 5, "Flying Bomb Breaker"},
             {"red_x_breaker", "7,5", "8,5", 5, 4, "Flying X Breaker"},
             {"R", "10,5", "2,5,5", 4, 5, "Flying Rainbow"},
             {"marshmallow", "3,5", "2,5,5", 4, 5, "Flying Marshmallow"},
             {"red_gingerbread", "2,5,5", "11,5", 5, 4, "Flying Gingerbread"},
             {"red_rock_candy", "13,5", "2,5,5", 4, 5, "Flying Rock Candy"},
             {"chocolate_4", "12,5", "2,5,5", 4, 5, "Flying Chocolate"},
             {"pollution", "15,5", "2,5,5", 4, 5, "Flying Pollution"},
             {"magicbox_2", "2,5,5", "15,5", 5, 5, nullptr},
         }) {
        LevelLayout layout{.items = {std::string(c.piece) + " g o"}};
        layout.targets[0] = c.target1;
        layout.targets[1] = c.target2;
        Build(layout);
        board->CollectItem(Piece(0, 0));
        // The counters are read before any frame has run, so the amount has to drop at the moment
        // of collecting and not when the flight lands.
        EXPECT_EQ(board->target1Left, c.left1) << c.piece;
        EXPECT_EQ(board->target2Left, c.left2) << c.piece;
        EXPECT_EQ(FlyingObjects(), c.flyingName ? 1 : 0) << c.piece;
        if (c.flyingName) {
            EXPECT_NE(engine::GameObject::Find(c.flyingName), nullptr) << c.piece;
        }
        // Lets the flight end before the next case counts flying objects from zero. A lone cookie
        // flight takes about 1.04 s in the timing test below, so 2 s is enough for that.
        h.RunFor(2);
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Targets, AMetTargetTakesNothingMoreAndNothingFlies) {
    LevelLayout layout{.items = {"b b g"}};
    layout.targets[0] = "2,1,1";
    // The second target wants another colour, so the second blue cookie cannot be counted there
    // once the first target is met.
    layout.targets[1] = "2,9,2";
    Build(layout);
    board->CollectItem(Piece(0, 0));
    board->CollectItem(Piece(0, 1));
    EXPECT_EQ(board->target1Left, 0);
    // No frame has run since the first collect, so its flight is still in the air. The second
    // collect found 0 left and must not have added another.
    EXPECT_EQ(FlyingObjects(), 1);
}

TEST_F(Targets, AFlightTakesLongerTheMoreFlightsAreUnderWay) {
    struct Case {
        int others;
        double seconds;
    };
    // The two times fit 1 s plus 0.04 s for each flight under way, this one included: 1 + 0.04 * 1
    // = 1.04 and 1 + 0.04 * 10 = 1.4.
    for (const Case& c : std::vector<Case>{{0, 1.04}, {9, 1.4}}) {
        LevelLayout layout{.items = {"b g o"}};
        layout.targets[0] = "2,5,1";
        Build(layout);
        // Only the counter is set; no other flying objects exist. The duration must therefore come
        // from this number.
        board->flyingItems = c.others;
        double start = engine::Time::timeAsDouble();
        board->CollectItem(Piece(0, 0));
        ASSERT_TRUE(h.RunUntil([&] { return !panel->arrivals.empty(); }, 5));
        double took = engine::Time::timeAsDouble() - start;
        // The tolerance leaves room for whole frames, yet stays far below the 0.36 s between the
        // two cases.
        EXPECT_NEAR(took, c.seconds, 0.06) << c.others << " other flights";
        EXPECT_LT(panel->arrivals[0].distanceToGoal, 0.05f) << "it lands on the icon";
        // The counter must return to the preset number, so a flight takes out exactly what it
        // added.
        EXPECT_EQ(board->flyingItems, c.others);
        board->flyingItems = 0;
        // The panel's list outlives the board. Left filled, it would end the next case's wait at
        // once with the old arrival.
        panel->arrivals.clear();
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Targets, AScoreTargetIsMetAtItsScore) {
    LevelLayout layout{.items = {"b g o r"}};
    // For this kind the amount is a score, and target1Left counts the points still missing.
    layout.targets[0] = "1,25";
    Build(layout);
    EXPECT_EQ(board->target1Left, 25);
    EXPECT_FALSE(board->IsLevelCompleted());
    Piece(0, 0)->Destroy(false, false);
    Piece(0, 1)->Destroy(false, false);
    h.RunFor(0.5);
    // The numbers work only while scoreItem lies from 9 to 12: two pieces must stay within 25 and
    // three must reach it. With 10, for example, 5 are left here and the third piece overshoots to
    // 30, which is held at 0.
    EXPECT_EQ(board->target1Left, 25 - 2 * Tuning().scoreItem);
    Piece(0, 2)->Destroy(false, false);
    h.RunFor(0.5);
    EXPECT_EQ(board->target1Left, 0) << "never below 0";
    EXPECT_TRUE(board->IsLevelCompleted());
}

TEST_F(Targets, CollectiblesAreMadeOnlyWhileTheTargetsMissThem) {
    struct Case {
        std::string target;
        const char* onBoard;  // the piece already standing at 0, 0
        int maxOnBoard;
        std::vector<ITEM_TYPE> made;
    };
    using T = ITEM_TYPE;
    for (const Case& c :
         std::vector<Case>{{"5,3,2", "g", 5, {T::COLLECTIBLE_2, T::COLLECTIBLE_2, T::COLLECTIBLE_2}},
                           {"5,3,2", "collectible_2", 5, {T::COLLECTIBLE_2, T::COLLECTIBLE_2}},
                           {"5,1,2", "collectible_2", 5, {}},
                           {"5,3,2", "collectible_2", 1, {}},
                           {"2,3,1", "g", 5, {}}}) {
        LevelLayout layout{.items = {std::string(c.onBoard) + " o b"}};
        layout.targets[0] = c.target;
        layout.properties = {{"collectible_max_on_board", std::to_string(c.maxOnBoard)}};
        Build(layout, 1, false);
        auto made = board->CheckGenerateCollectible();
        // No value means that making collectibles is ruled out, either because the target is of
        // another kind or because the board is at its limit.
        if (c.target[0] != '5') {
            EXPECT_FALSE(made.has_value()) << c.target;
        } else if (c.maxOnBoard == 1) {
            EXPECT_FALSE(made.has_value()) << "the board holds its most already";
        } else {
            ASSERT_TRUE(made.has_value()) << c.target;
            // The pieces on the board are taken off the amount: 3 wanted with 1 standing makes 2,
            // and 1 wanted with 1 standing makes an empty list, which still counts as a value.
            EXPECT_EQ(*made, c.made) << c.target << " with " << c.onBoard;
        }
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Targets, MarshmallowsAreMadeWhileTheBoardHoldsFewerThanTheTargetNeeds) {
    struct Case {
        std::string target;
        int onBoard, moreThanTarget;
        bool make;
    };
    // With a marshmallow target, one is made while the count on the board is below the target plus
    // the extra allowance: 2 < 3 makes one, 3 < 3 does not, 3 < 3 + 1 does. An extra of 5 changes
    // nothing when the target is of another kind.
    for (const Case& c : std::vector<Case>{{"3,3", 2, 0, true},
                                           {"3,3", 3, 0, false},
                                           {"3,3", 3, 1, true},
                                           {"3,0", 0, 0, false},
                                           {"2,3,1", 0, 5, false}}) {
        std::string row;
        // Fills four cells from the left, so onBoard = 2 gives "M M g g ".
        for (int k = 0; k < 4; ++k) row += k < c.onBoard ? "M " : "g ";
        LevelLayout layout{.items = {row}};
        layout.targets[0] = c.target;
        layout.properties = {{"marshmallow_more_than_target", std::to_string(c.moreThanTarget)}};
        Build(layout, 1, false);
        EXPECT_EQ(board->CheckGenerateMarshmallow(), c.make) << c.target << " with " << c.onBoard;
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Targets, ARefillMakesAtMostOneMarshmallow) {
    // An empty board under a marshmallow target that misses many: every refill call makes one at most.
    LevelLayout layout{.items = {". . . .", ". . . .", ". . . ."}};
    // Twenty is more than the 12 cells can hold, so reaching the target can never be what limits
    // the marshmallows.
    layout.targets[0] = "3,20";
    for (uint64_t seed : {1u, 5u, 9u, 21u}) {
        // Seeding comes before the build, so whatever the build and the refill draw from this
        // generator repeats on every run.
        engine::Random::Logic().Seed(seed);
        Build(layout, 1, false);
        board->GenerateNewItems(false, engine::Vector3::zero());
        int marshmallows = 0, cookies = 0;
        for (ITEM_TYPE t : Kinds()) {
            marshmallows += t == ITEM_TYPE::MARSHMALLOW;
            cookies += ItemKind::IsPlainCookie(t);
        }
        EXPECT_LE(marshmallows, 1) << "seed " << seed;
        // Three rows of four cells. The sum also shows that the refill put in nothing but
        // marshmallows and plain cookies.
        EXPECT_EQ(marshmallows + cookies, 12) << "every cell is refilled";
        engine::DestroyImmediate(board->gameObject());
    }
}
