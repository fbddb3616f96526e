// Two specials swapped together: each breaker pair's area and sounds, the rainbow with a cookie, a breaker
// and a rainbow with their timings on the virtual clock, the growth into a big breaker, and the board's
// state around the combo tasks (the turn's end is always dispatched, however the tasks overlap).

#include <algorithm>
#include <map>

#include "board/services/IUVChainLightning.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/data/ItemKind.h"
#include "tests/board/FxFixture.h"

using namespace boardtest;

namespace {

using Combo = FxFixture;

constexpr double kFrame = 1.0 / 60;
// That is 0.025 s. It leaves room for a late frame, yet it is a quarter of the shortest gap
// measured here (0.1 s), so a piece that goes one slot too early or too late still fails its
// check.
constexpr double kSlack = 1.5 * kFrame;  // a wait may end one frame late

// A board of 5 rows and 6 columns; S (swiped) at (2,2) is dragged onto O at (2,3).
const std::vector<std::string> kPair = {". . . . . .", ". . . . . .", ". . S O . .", ". . . . . .",
                                        ". . . . . ."};

/// Drags S onto O and steps until the combo's pieces are gone and nothing fell yet: the destroy counter rose
/// and came back to 0.
bool SwapAndExplode(Combo& t) {
    // The last two arguments are the step to the target cell: (2,2) plus (0,1) is O's cell (2,3).
    t.Drag(2, 2, 0, 1);
    // The counter is 0 before the swap as well, so waiting for 0 alone would succeed before
    // anything exploded. The flag makes the wait see a rise first.
    bool rose = false;
    return t.StepUntil([&] { return rose && t.board->destroyingItems == 0; }, 5,
                       [&] { rose = rose || t.board->destroyingItems > 0; });
}

// Notes the virtual time at which a watched piece is first seen with its destroying mark. Look has
// to run on each step of the wait: a piece that is marked and removed between two looks leaves no
// entry. The map's keys are bare addresses that outlive their pieces, so use them to look up a
// time and never to reach the piece.
struct Watch {
    std::map<Item*, double> goneAt;  // by the piece it watched
    std::vector<engine::Ref<Item>> pieces;
    void Add(Item* p) { pieces.emplace_back(p); }
    void Look() {
        for (auto& ref : pieces) {
            Item* key = ref.Get();
            // The null test comes first because the reference empties once the piece is removed.
            // The count test keeps the first sighting; without it the time would move on with each
            // look while the piece shrinks.
            if (key && ref->destroying && !goneAt.count(key)) goneAt[key] = engine::Time::timeAsDouble();
        }
    }
    // Gives -1 for a piece that was never seen going. Callers assert that their start time is not
    // negative before they subtract it, and a piece that was missed then lies more than a second
    // off its expected time and fails.
    double At(Item* p) const {
        auto found = goneAt.find(p);
        return found == goneAt.end() ? -1 : found->second;
    }
};

// Counts the root objects that carry a bolt themselves; a bolt parented under another object would
// not be found.
int LightningsOnStage() {
    int n = 0;
    for (engine::GameObject* root : engine::World::Current().Roots())
        if (root->GetComponent<IUVChainLightning>()) n += 1;
    return n;
}

}  // namespace

// ---- breaker pairs

TEST_F(Combo, EachBreakerPairClearsItsAreaWithItsOwnSounds) {
    // The cleared map is compared with the pieces as they stood before the swap. That works
    // because every map has an x at both (2,2) and (2,3), so it makes no difference that S and O
    // have traded cells by the time they explode.
    struct Case {
        const char* name;
        const char* swiped;
        const char* other;
        int colRowSounds, bombSounds;
        std::vector<std::string> cleared;
    };
    // clang-format off
    const std::vector<std::string> cross = {". . . x . .",
                                            ". . . x . .",
                                            "x x x x x x",
                                            ". . . x . .",
                                            ". . . x . ."};
    // Centred on (2,3), where the swiped piece lands: row 2 and column 3, plus the diagonals
    // through (1,2), (0,1), (1,4), (0,5) and their mirror cells below.
    const std::vector<std::string> crossX = {". x . x . x",
                                             ". . x x x .",
                                             "x x x x x x",
                                             ". . x x x .",
                                             ". x . x . x"};
    // The block round (2,3) covers rows 1 to 3 and columns 2 to 4. The diagonals share its
    // corners, so they add just the four far cells (0,1), (0,5), (4,1) and (4,5).
    const std::vector<std::string> bombX = {". x . . . x",
                                            ". . x x x .",
                                            ". . x x x .",
                                            ". . x x x .",
                                            ". x . . . x"};
    // Places follow from the swap: S explodes at (2,3) and O at (2,2). Two bombs clear columns 2
    // to 4 and 1 to 3, together 1 to 4. With a bomb swiped onto a column breaker, the column
    // breaker ends at (2,2), so columns 1 to 3 go. Two X reach the top row at columns 0 and 4 from
    // one centre and 1 and 5 from the other.
    const std::vector<Case> cases = {
        {"row and column: one cross on the swiped piece", "yellow_row_breaker", "yellow_column_breaker", 1, 0, cross},
        {"two columns: one cross", "yellow_column_breaker", "yellow_column_breaker", 1, 0, cross},
        {"two bombs: two blocks", "yellow_bomb_breaker", "yellow_bomb_breaker", 0, 2,
         {". . . . . .",
          ". x x x x .",
          ". x x x x .",
          ". x x x x .",
          ". . . . . ."}},
        {"two X: four diagonals", "yellow_x_breaker", "yellow_x_breaker", 2, 0,
         {"x x . . x x",
          ". x x x x .",
          ". . x x . .",
          ". x x x x .",
          "x x . . x x"}},
        {"row and bomb: three rows round the row breaker", "yellow_row_breaker", "yellow_bomb_breaker", 1, 0,
         {". . . . . .",
          "x x x x x x",
          "x x x x x x",
          "x x x x x x",
          ". . . . . ."}},
        {"bomb and column: three columns round the column breaker", "yellow_bomb_breaker", "yellow_column_breaker", 1, 0,
         {". x x x . .",
          ". x x x . .",
          ". x x x . .",
          ". x x x . .",
          ". x x x . ."}},
        {"row and X: cross and diagonals on the swiped piece", "yellow_row_breaker", "yellow_x_breaker", 2, 0, crossX},
        {"X and column: cross and diagonals on the swiped piece", "yellow_x_breaker", "yellow_column_breaker", 2, 0, crossX},
        {"bomb and X: block and diagonals on the swiped piece", "yellow_bomb_breaker", "yellow_x_breaker", 1, 1, bombX},
        {"X and bomb: block and diagonals on the swiped piece", "yellow_x_breaker", "yellow_bomb_breaker", 1, 1, bombX},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildPicture(kPair, {{"S", c.swiped}, {"O", c.other}});
        // Taken before the drag, so that a cell of the map leads to the piece that stood there
        // even after the piece has moved or been destroyed.
        auto before = Snapshot();
        int moves = board->moveLeft;
        // The recorder is shared by all cases of the loop; without the clearing, the sounds of
        // earlier combos would be added to this one's counts.
        audio.plays.clear();
        // The wait stops before the board refills. Cascades after the fall could clear pieces
        // outside the map and add sounds, so the map and both counts are checked before Settle.
        ASSERT_TRUE(SwapAndExplode(*this));
        EXPECT_EQ(board->moveLeft, moves - 1) << "a combo spends the move";
        for (int i = 0; i < 5; ++i) {
            std::vector<std::string> cells = Tokens(c.cleared[static_cast<size_t>(i)]);
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(Gone(before.at({i, j})), cells[static_cast<size_t>(j)] == "x")
                    << "cell " << i << "," << j;
        }
        EXPECT_EQ(audio.Count("ColRowBreakerExplode"), c.colRowSounds);
        EXPECT_EQ(audio.Count("BombExplode"), c.bombSounds);
        ASSERT_TRUE(Settle());
        // The next case builds its own board and holder, so the old pair is removed first.
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(Combo, ALineBreakerSwappedWithABombGrowsToDoubleSizeFirst) {
    BuildPicture(kPair, {{"S", "yellow_column_breaker"}, {"O", "yellow_bomb_breaker"}});
    engine::Ref<Item> line = Piece(2, 2);
    Drag(2, 2, 0, 1);
    // The clock below starts on the first frame that shows the growth, not at the drag, so the
    // length of the swap does not enter the measured time.
    ASSERT_TRUE(StepUntil([&] { return line->changing; }, 2)) << "the swap ends and the growth begins";
    double began = engine::Time::timeAsDouble();
    EXPECT_EQ(line->Renderer()->sortingLayerName, "Effect");
    float grow = Tuning().changingTime;
    h.RunFor(grow / 2);
    // Growth from 1 to 2 at an even pace gives 1.5 at half time; the 0.1 allows for the frame on
    // which the run stops.
    EXPECT_NEAR(line->transform()->localScale().x, 1.5f, 0.1f);
    EXPECT_FALSE(line->destroying) << "it explodes only at full size";
    ASSERT_TRUE(StepUntil([&] { return line->destroying; }, 1));
    // Both ends of the interval are read on whole frames, so the tolerance is doubled to 0.05 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - began, grow, 2 * kSlack);
    EXPECT_EQ(line->effect, BREAKER_EFFECT::BIG_COLUMN_BREAKER);
}

// ---- the rainbow

TEST_F(Combo, ARainbowAndACookieClearTheCookiesColourOneByOne) {
    BuildPicture(kPair, {{"S", "rainbow"}});
    // The plain address is kept next to the reference because the reference empties when the
    // rainbow goes, while the address still finds its time in the watch.
    Item* rainbowKey = Piece(2, 2);
    engine::Ref<Item> rainbow = rainbowKey;
    int colour = Piece(2, 3)->color;
    Watch watch;
    watch.Add(rainbowKey);
    // The colour's pieces in board order once the swap put the cookie where the rainbow stood.
    std::map<std::pair<int, int>, Item*> ofColour;
    std::vector<engine::Ref<Item>> others;
    for (auto& [cell, piece] : Snapshot()) {
        if (piece->color == colour) {
            watch.Add(piece.Get());
            // The map sorts by row and then by column, so walking it later yields the pieces in
            // the order in which they are expected to go.
            ofColour[cell == std::make_pair(2, 3) ? std::make_pair(2, 2) : cell] = piece.Get();
        } else if (piece != rainbow) {
            others.push_back(piece);
        }
    }
    int moves = board->moveLeft;
    Drag(2, 2, 0, 1);
    bool listed = false, alwaysDestroying = true;
    // The list is empty before the swap ends as well as after the last piece, so it must have been
    // seen filled before an empty list counts as the end.
    ASSERT_TRUE(StepUntil([&] { return listed && board->sameColorList.empty(); }, 5,
                          [&] {
                              watch.Look();
                              listed = listed || !board->sameColorList.empty();
                              if (listed && !board->sameColorList.empty())
                                  alwaysDestroying =
                                      alwaysDestroying && board->state == GAME_STATE::DESTROYING_ITEMS;
                          }));
    EXPECT_TRUE(alwaysDestroying);
    // Checked before Settle, since cascades after the fall may rightly take pieces of other
    // colours.
    for (auto& other : others) EXPECT_FALSE(Gone(other)) << "another colour was touched";

    // 0.1 s apart, the first 0.1 s after the rainbow went.
    double start = watch.At(rainbowKey);
    ASSERT_GE(start, 0);
    size_t k = 0;
    for (auto& [cell, piece] : ofColour) {
        k += 1;
        // Each time is measured from the rainbow and not from the piece before, so the third piece
        // is due at 0.3 s with the same slack as the first, and a delay that adds up along the
        // list shows.
        EXPECT_NEAR(watch.At(piece) - start, 0.1 * static_cast<double>(k), kSlack)
            << "piece at " << cell.first << "," << cell.second;
    }
    // The watch holds the rainbow and the colour's pieces. Had two pieces landed on one key of the
    // map, the walk would have come out short.
    EXPECT_EQ(k, watch.pieces.size() - 1);

    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->moveLeft, moves - 1);
    EXPECT_FALSE(rainbow.IsValid());
}

TEST_F(Combo, ARainbowAndABombTurnTheColourIntoBombsThenExplodeThemOneByOne) {
    BuildPicture(kPair, {{"S", "rainbow"}, {"O", "purple_bomb_breaker"}});
    engine::Ref<Item> rainbow = Piece(2, 2);
    const int purple = 4;
    // Recorded before the drag and still right after it, because the swap moves just the rainbow
    // and the bomb. The swapped bomb is purple too, but it is no cookie and so stays out.
    std::vector<std::pair<int, int>> cells;  // the purple cookies, in board order
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j)
            if (Piece(i, j)->IsCookie() && Piece(i, j)->color == purple) cells.push_back({i, j});
    // The sound counts at the end rest on this five: five bolts, and five bombs plus the swapped
    // one.
    ASSERT_EQ(cells.size(), 5u);

    Drag(2, 2, 0, 1);
    // -1 means not seen yet. It stops a bomb from being timed twice, and a bomb that never changed
    // breaks the 0.2 s differences below.
    std::vector<double> changedAt(cells.size(), -1);
    std::vector<engine::Ref<Item>> made(cells.size());
    bool lightningsRight = true;
    // Runs on each step and judges a bomb on the first frame it is seen. The bolt has to be
    // checked there and then, as the next change must again find exactly one bolt on stage.
    auto look = [&] {
        for (size_t k = 0; k < cells.size(); ++k) {
            Item* p = Piece(cells[k].first, cells[k].second);
            if (changedAt[k] >= 0 || !p || !p->IsBombBreaker()) continue;
            changedAt[k] = engine::Time::timeAsDouble();
            made[k] = p;
            // One bolt, from the rainbow to the new bomb, while the lightning mask is up.
            int bolts = 0;
            for (engine::GameObject* root : engine::World::Current().Roots())
                if (auto* bolt = root->GetComponent<IUVChainLightning>()) {
                    bolts += 1;
                    // The bolt's start is the new bomb and its target the rainbow. The validity
                    // test stands before the rainbow is used, so a rainbow gone too early gives a
                    // failed check and not a crash.
                    lightningsRight = lightningsRight && bolt->start.Get() == p->transform() &&
                                      rainbow.IsValid() && bolt->target.Get() == rainbow->transform();
                }
            lightningsRight =
                lightningsRight && bolts == 1 && holder->ThunderMask->activeSelf() && board->isPlayTween;
        }
    };
    ASSERT_TRUE(StepUntil([&] { return changedAt.back() >= 0; }, 3, look));
    EXPECT_TRUE(lightningsRight);
    for (size_t k = 1; k < cells.size(); ++k)
        EXPECT_NEAR(changedAt[k] - changedAt[k - 1], 0.2, kSlack) << "bomb " << k;
    EXPECT_FALSE(Gone(rainbow)) << "the rainbow waits for the last change";

    // Then: the bolts and the mask go, and the bombs explode in that order, each once the board settled.
    std::vector<double> explodedAt(cells.size(), -1);
    bool settledBetween = true;
    ASSERT_TRUE(StepUntil([&] { return explodedAt.back() >= 0; }, 10,
                          [&] {
                              for (size_t k = 0; k < made.size(); ++k) {
                                  if (explodedAt[k] >= 0 || !Gone(made[k])) continue;
                                  explodedAt[k] = engine::Time::timeAsDouble();
                                  // The first bomb has no predecessor to compare with. For a later
                                  // one, the bomb before it must be fully removed, not just
                                  // marked, and nothing may still be falling.
                                  if (k > 0)
                                      settledBetween = settledBetween && !made[k - 1].IsValid() &&
                                                       board->droppingItems == 0;
                              }
                          }));
    EXPECT_EQ(LightningsOnStage(), 0);
    EXPECT_FALSE(holder->ThunderMask->activeSelf());
    EXPECT_FALSE(board->isPlayTween);
    EXPECT_TRUE(settledBetween);
    // A bomb that was missed keeps its -1 and breaks the order, unless it is the first; that one
    // is caught by the delay check below.
    EXPECT_TRUE(std::is_sorted(explodedAt.begin(), explodedAt.end()));
    // The last bolt holds 0.2 s, the board 0.1 s more, the list 0.5 s before its first piece.
    EXPECT_NEAR(explodedAt.front() - changedAt.back(), 0.8, 2 * kSlack);
    h.Step(2);  // the last one's blast
    EXPECT_EQ(audio.Count("ThunderGenerate"), 5);
    EXPECT_EQ(audio.Count("BombExplode"), 6) << "the five changed and the swapped one, reached by a blast";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
}

TEST_F(Combo, TwoRainbowsClearTheBoardColumnByColumnThenCascade) {
    BuildPicture(kPair, {{"S", "rainbow"}, {"O", "rainbow"}});
    Watch watch;
    // Columns are taken before the swap. The two rainbows are the pieces that change column, and
    // the loop below skips them.
    std::map<Item*, int> column;
    for (auto& [cell, piece] : Snapshot()) {
        watch.Add(piece.Get());
        column[piece.Get()] = cell.second;
    }
    Item* swiped = Piece(2, 2);  // keys only, never read after the sweep
    Item* other = Piece(2, 3);
    Drag(2, 2, 0, 1);

    bool held = true;
    ASSERT_TRUE(StepUntil([&] { return watch.goneAt.size() == watch.pieces.size(); }, 5,
                          [&] {
                              watch.Look();
                              // The state is sampled from the first piece's going onwards, because
                              // the swap before it is not part of the sweep.
                              if (!watch.goneAt.empty())
                                  held = held && board->state == GAME_STATE::DESTROYING_ITEMS;
                          }));
    EXPECT_TRUE(held) << "the sweep holds the board";
    double start = watch.At(swiped);
    ASSERT_GE(start, 0);
    EXPECT_NEAR(watch.At(other), start, kSlack);
    for (auto& [piece, j] : column) {
        // The rainbows go at the start and not with their columns, which would be due at 0.4 s and
        // 0.6 s.
        if (piece == swiped || piece == other) continue;
        // Column 0 goes together with the rainbows and column 5 one second later.
        EXPECT_NEAR(watch.At(piece) - start, 0.2 * j, kSlack) << "column " << j;
    }
    EXPECT_EQ(audio.Count("RainbowExplode"), 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_NE(Piece(i, j), nullptr) << "refilled " << i << "," << j;
}

// ---- the board's state around the combo tasks

TEST_F(Combo, OverlappingColourTasksHoldTheBoardUntilTheLastOneEnds) {
    // Two colour tasks sharing the board's list; whichever ends last, the board stays destroying until then
    // and the turn's end (here: no move left, so the lose path) is dispatched once both are over.
    struct Case {
        // The delay is how long the first task runs alone before the second starts. The values
        // vary how far the two overlap.
        int firstColour, secondColour;
        double delay;
    };
    for (const Case& c :
         std::vector<Case>{{1, 2, 0.05}, {1, 2, 0.15}, {3, 5, 0.05}, {3, 5, 0.25}, {2, 4, 0.35}}) {
        SCOPED_TRACE(testing::Message()
                     << c.firstColour << " then " << c.secondColour << " after " << c.delay);
        BuildPicture(kPair, {});
        board->moveLeft = 0;  // the last move was spent
        board->lockSwap = true;
        engine::Ref<Item> caller = Piece(0, 0);
        caller->DestroyItemsSameColor(c.firstColour, false);
        bool held = true;
        double end = engine::Time::timeAsDouble() + c.delay;
        while (engine::Time::timeAsDouble() < end) {
            h.Step();
            held = held && board->state == GAME_STATE::DESTROYING_ITEMS;
        }
        // Started from another piece than the first task, so the two share the board and its list
        // but not their caller.
        Piece(4, 5)->DestroyItemsSameColor(c.secondColour, false);
        // Proves that the tasks really overlap: had the first one ended by now, the rest of the
        // case would show nothing about sharing.
        ASSERT_EQ(board->destroyingTasks, 2);
        ASSERT_TRUE(StepUntil([&] { return board->destroyingTasks == 0; }, 5,
                              [&] {
                                  // The state may already have moved on in the very step that
                                  // brings the count to 0, so that step is exempt.
                                  held = held && (board->destroyingTasks == 0 ||
                                                  board->state == GAME_STATE::DESTROYING_ITEMS);
                              }));
        EXPECT_TRUE(held);
        EXPECT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::OPENING_POPUP; }, 10))
            << "the board waits with no moves, state " << static_cast<int>(board->state);
        EXPECT_EQ(board->moveLeft, 0);
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(Combo, TheLastMoveOnAComboThatTakesItsTimeEndsTheLevelsTurn) {
    // Each combo here ends in a task or a tween, not at once. In the second case the cookie's colour holds a
    // row breaker whose row holds a second rainbow: a colour task within one.
    struct Case {
        const char* name;
        std::map<std::string, std::string> pieces;
    };
    // H stands at (3,0) and Q at (3,4), in one row, so a row breaker at H reaches a rainbow at Q.
    // Cases that do not name them leave both out of the map.
    const std::vector<std::string> picture = {". . . . . .", ". . . . . .", ". . S O . .", "H . . . Q .",
                                              ". . . . . ."};
    for (const Case& c : std::vector<Case>{
             {"a rainbow and a cookie", {{"S", "rainbow"}}},
             {"a second rainbow set off", {{"S", "rainbow"}, {"H", "purple_row_breaker"}, {"Q", "rainbow"}}},
             {"a rainbow and a bomb", {{"S", "rainbow"}, {"O", "purple_bomb_breaker"}}},
             {"two rainbows", {{"S", "rainbow"}, {"O", "rainbow"}}},
             {"a column breaker growing with a bomb", {{"S", "yellow_column_breaker"}, {"O", "yellow_bomb_breaker"}}},
         }) {
        SCOPED_TRACE(c.name);
        BuildPicture(picture, c.pieces);
        // The drag spends this move, so the popup state can be reached only if the turn's end is
        // noticed after the combo's delayed work; a lost end would run into the 15 s limit.
        board->moveLeft = 1;
        Drag(2, 2, 0, 1);
        EXPECT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::OPENING_POPUP; }, 15))
            << "state " << static_cast<int>(board->state) << " with " << board->moveLeft << " moves";
        EXPECT_EQ(board->moveLeft, 0);
        // A hold left over here would mean that a task ended without giving back its count.
        EXPECT_EQ(board->destroyingTasks, 0);
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(Combo, AWinStoppingTheTasksLeavesNoHoldBehind) {
    BuildPicture(kPair, {{"S", "rainbow"}});
    Drag(2, 2, 0, 1);
    ASSERT_TRUE(StepUntil([&] { return board->destroyingTasks > 0; }, 2));
    // A coroutine stopped midway never reaches its closing lines, so a count given back just there
    // would stay up for good. The check follows with no step between, so the count has to fall
    // with the stop itself.
    board->StopAllCoroutines();
    EXPECT_EQ(board->destroyingTasks, 0);
}

// ---- what the pairs count and grow

TEST_F(Combo, EachBreakerPairCountsItsPiecesAsWhatTheyBecame) {
    // The board's pattern holds no yellow: only a special of the pair that became a plain cookie counts for
    // the yellow cookies. A line breaker that gave its blast to the other still counts as a breaker.
    struct Case {
        const char* name;
        const char* swiped;
        const char* other;
        // The number after the first comma is the amount, and left holds what remains of it. Row
        // and column take 2 from the first target, 5 to 3, and nothing from the yellow cookies.
        // Row and X take 1 from each of the first two, while the third stays at 5 because the X no
        // longer counts as one.
        std::string targets[3];
        int left[3];
    };
    const std::vector<Case> cases = {
        {"row and column", "yellow_row_breaker", "yellow_column_breaker", {"6,5", "2,5,6", "7,5"}, {3, 5, 5}},
        {"row and X", "yellow_row_breaker", "yellow_x_breaker", {"6,5", "2,5,6", "8,5"}, {4, 4, 5}},
        {"bomb and X", "yellow_bomb_breaker", "yellow_x_breaker", {"7,5", "2,5,6", "8,5"}, {4, 4, 5}},
        {"X and bomb", "yellow_x_breaker", "yellow_bomb_breaker", {"8,5", "2,5,6", "7,5"}, {4, 4, 5}},
        {"row and bomb", "yellow_row_breaker", "yellow_bomb_breaker", {"6,5", "2,5,6", "7,5"}, {4, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLayout layout;
        // Filled in one by one because a C array cannot be assigned as a whole.
        for (int k = 0; k < 3; ++k) layout.targets[k] = c.targets[k];
        BuildPicture(kPair, {{"S", c.swiped}, {"O", c.other}}, layout);
        Drag(2, 2, 0, 1);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(board->target1Left, c.left[0]);
        EXPECT_EQ(board->target2Left, c.left[1]);
        EXPECT_EQ(board->target3Left, c.left[2]);
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(Combo, APairWithGrassUnderEitherPieceGrowsGrassWhereverItDestroys) {
    // The grass stands under S before the swap, so under O after it: the blast comes from S, which stands on
    // bare ground.
    struct Case {
        const char* name;
        const char* swiped;
        const char* other;
        std::vector<std::string> grass;  // g: grass once the pair's pieces are gone
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"row and column", "yellow_row_breaker", "yellow_column_breaker",
         {". . . g . .",
          ". . . g . .",
          "g g g g g g",
          ". . . g . .",
          ". . . g . ."}},
        {"two bombs", "yellow_bomb_breaker", "yellow_bomb_breaker",
         {". . . . . .",
          ". g g g g .",
          ". g g g g .",
          ". g g g g .",
          ". . . . . ."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLayout layout{.grass = {". . . . . .", ". . . . . .", ". . grass . . .", ". . . . . .", ". . . . . ."}};
        BuildPicture(kPair, {{"S", c.swiped}, {"O", c.other}}, layout);
        ASSERT_TRUE(SwapAndExplode(*this));
        for (int i = 0; i < 5; ++i) {
            std::vector<std::string> cells = Tokens(c.grass[static_cast<size_t>(i)]);
            // The grass belongs to the cell and not to the piece, so no snapshot is needed. Cells
            // without a g are checked too, which catches grass that spreads too far.
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(Cell(i, j)->grass.IsValid(), cells[static_cast<size_t>(j)] == "g")
                    << "cell " << i << "," << j;
        }
        ASSERT_TRUE(Settle());
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }

    // A rainbow and a cookie: the grass reaches every piece of the colour.
    LevelLayout layout{.grass = {". . . . . .", ". . . . . .", ". . grass . . .", ". . . . . .", ". . . . . ."}};
    BuildPicture(kPair, {{"S", "rainbow"}}, layout);
    int colour = Piece(2, 3)->color;
    std::vector<std::pair<int, int>> ofColour;
    // These are cells from before the swap, so (2,3) is among them. The cookie itself goes at
    // (2,2), which had grass from the start.
    for (auto& [cell, piece] : Snapshot())
        if (piece->color == colour) ofColour.push_back(cell);
    Drag(2, 2, 0, 1);
    bool listed = false;
    ASSERT_TRUE(StepUntil([&] { return listed && board->sameColorList.empty(); }, 5,
                          [&] { listed = listed || !board->sameColorList.empty(); }));
    for (auto [i, j] : ofColour) EXPECT_TRUE(Cell(i, j)->grass.IsValid()) << "cell " << i << "," << j;
    EXPECT_TRUE(Cell(2, 3)->grass.IsValid()) << "where the rainbow went";
}

// ---- the rainbow and a breaker

TEST_F(Combo, ARainbowTurnsTheColourIntoItsPartnersKindWhicheverOfThemIsSwiped) {
    struct Case {
        const char* swiped;
        const char* other;
        bool (*family)(ITEM_TYPE);
    };
    // Takes rows and columns alike, so the test fixes the family a cookie turns into and not the
    // direction. The lambdas capture nothing, which is what lets them convert to the plain
    // function pointer in Case.
    auto line = [](ITEM_TYPE t) { return ItemKind::IsRowBreaker(t) || ItemKind::IsColumnBreaker(t); };
    auto x = [](ITEM_TYPE t) { return ItemKind::IsXBreaker(t); };
    for (const Case& c : std::vector<Case>{
             {"rainbow", "purple_row_breaker", line},
             {"rainbow", "purple_column_breaker", line},
             {"rainbow", "purple_x_breaker", x},
             {"purple_x_breaker", "rainbow", x},
             {"purple_column_breaker", "rainbow", line},
         }) {
        SCOPED_TRACE(::testing::Message() << c.swiped << " onto " << c.other);
        BuildPicture(kPair, {{"S", c.swiped}, {"O", c.other}});
        const int purple = 4;
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j)
                if (Piece(i, j)->IsCookie() && Piece(i, j)->color == purple) cells.push_back({i, j});
        ASSERT_EQ(cells.size(), 5u);
        audio.plays.clear();
        Drag(2, 2, 0, 1);
        std::vector<ITEM_TYPE> became(cells.size(), ITEM_TYPE::NONE);
        // Waiting for the last cell is enough, since the changes come in board order; an earlier
        // cell that was skipped would still hold NONE when it is checked.
        ASSERT_TRUE(StepUntil([&] { return became.back() != ITEM_TYPE::NONE; }, 3,
                              [&] {
                                  for (size_t k = 0; k < cells.size(); ++k) {
                                      Item* p = Piece(cells[k].first, cells[k].second);
                                      // The first kind seen is kept. Later the cell may be empty
                                      // or hold a piece that fell in, and neither may replace the
                                      // record.
                                      if (became[k] == ITEM_TYPE::NONE && p && !p->IsCookie())
                                          became[k] = p->type;
                                  }
                              }));
        for (size_t k = 0; k < cells.size(); ++k) {
            EXPECT_TRUE(c.family(became[k])) << "cell " << cells[k].first << "," << cells[k].second;
            EXPECT_EQ(ItemKind::ColorOf(became[k]), purple);
        }
        EXPECT_EQ(audio.Count("ThunderGenerate"), 5);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(Combo, ACookieSwipedOntoARainbowClearsTheCookiesColour) {
    BuildPicture(kPair, {{"O", "rainbow"}});
    engine::Ref<Item> rainbow = Piece(2, 3);
    int colour = Piece(2, 2)->color;
    std::vector<engine::Ref<Item>> ofColour, others;
    for (auto& [cell, piece] : Snapshot()) {
        // The rainbow stays out of both lists, so whatever colour it reports cannot put it among
        // the wrong pieces; it has its own check at the end.
        if (piece == rainbow) continue;
        (piece->color == colour ? ofColour : others).push_back(piece);
    }
    Drag(2, 2, 0, 1);
    bool listed = false;
    ASSERT_TRUE(StepUntil([&] { return listed && board->sameColorList.empty(); }, 5,
                          [&] { listed = listed || !board->sameColorList.empty(); }));
    for (auto& piece : ofColour) EXPECT_TRUE(Gone(piece));
    for (auto& piece : others) EXPECT_FALSE(Gone(piece));
    EXPECT_TRUE(Gone(rainbow));
}
