// The areas the specials clear, at the board's edges and around holes, with their sounds, stripes and the
// bomb's camera shake; a rainbow in an area clears one colour of the level, once.

#include <cmath>
#include <set>

#include "engine/world/EffectPool.h"
#include "game-data/data/ItemKind.h"
#include "game-data/paths/PrefabPath.h"
#include "tests/board/FxFixture.h"

using namespace boardtest;

namespace {

using Explosion = FxFixture;

// Picture tokens: B the exploding special, x a piece it destroys, . a piece that stays, # a hole (no tile),
// c a caged piece that loses its cage and stays.
struct AreaCase {
    // The name goes to SCOPED_TRACE, so a failed check inside the shared loop says which picture
    // it belongs to.
    const char* name;
    const char* special;  // the level's image name of B
    // Written over the effect of the built piece just before it is destroyed. A big row or a cross
    // therefore starts from an ordinary row breaker image and differs from it by this value alone.
    BREAKER_EFFECT effect;
    // Exact counts, not minimums. The cross with X expects 2 line sounds, no bomb sound and 4
    // stripes; the bomb with X expects 1, 1 and 2. A bombSounds above zero also means the camera
    // must be shaking.
    int colRowSounds, bombSounds, stripes;
    // One string per board row, top row first, with tokens parted by spaces. Row and column
    // indexes in this picture are the same ones that Piece, Cell and the snapshot use.
    std::vector<std::string> picture;
};

// The table is built on the first call and kept for the whole run, so the reference returned stays
// good. To cover another area, add a picture here; the test body needs no change.
const std::vector<AreaCase>& AreaCases() {
    // clang-format off
    static const std::vector<AreaCase> cases = {
        {"row in the middle", "yellow_row_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 1,
         {". . . . . .",
          ". . . . . .",
          "x x x B x x",
          ". . . . . .",
          ". . . . . ."}},
        {"row along the top past holes and a cage", "yellow_row_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 1,
         {"B x # c # x",
          ". . . . . .",
          ". . . . . .",
          ". . . . . .",
          ". . . . . ."}},
        {"column at the bottom right corner", "yellow_column_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 1,
         {". . . . . x",
          ". . . . . x",
          ". . . . . x",
          ". . . . . x",
          ". . . . . B"}},
        {"column through holes", "yellow_column_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 1,
         {". . # . . .",
          ". . B . . .",
          ". . x . . .",
          ". . # . . .",
          ". . x . . ."}},
        {"bomb at the top left corner", "yellow_bomb_breaker", BREAKER_EFFECT::NORMAL, 0, 1, 0,
         {"B x . . . .",
          "x x . . . .",
          ". . . . . .",
          ". . . . . .",
          ". . . . . ."}},
        {"bomb in the middle", "yellow_bomb_breaker", BREAKER_EFFECT::NORMAL, 0, 1, 0,
         {". . . . . .",
          ". . x x x .",
          ". . x B x .",
          ". . x x x .",
          ". . . . . ."}},
        {"bomb at the bottom edge beside a hole", "yellow_bomb_breaker", BREAKER_EFFECT::NORMAL, 0, 1, 0,
         {". . . . . .",
          ". . . . . .",
          ". . . . . .",
          ". . . . x #",
          ". . . . x B"}},
        {"X in the middle", "yellow_x_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 2,
         {"x . . . x .",
          ". x . x . .",
          ". . B . . .",
          ". x . x . .",
          "x . . . x ."}},
        {"X at the top right corner with a hole on its diagonal", "yellow_x_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 2,
         {". . . . . B",
          ". . . . x .",
          ". . . # . .",
          ". . x . . .",
          ". x . . . ."}},
        {"big row in the top row", "yellow_row_breaker", BREAKER_EFFECT::BIG_ROW_BREAKER, 1, 0, 1,
         {"x x B x x x",
          "x x x x x x",
          ". . . . . .",
          ". . . . . .",
          ". . . . . ."}},
        {"big row in the last row beside a hole", "yellow_row_breaker", BREAKER_EFFECT::BIG_ROW_BREAKER, 1, 0, 1,
         {". . . . . .",
          ". . . . . .",
          ". . . . . .",
          "# x x x x x",
          "x B x x x x"}},
        {"big column at the left edge", "yellow_column_breaker", BREAKER_EFFECT::BIG_COLUMN_BREAKER, 1, 0, 1,
         {"x x . . . .",
          "x x . . . .",
          "B x . . . .",
          "x x . . . .",
          "x x . . . ."}},
        {"big column at the right edge", "yellow_column_breaker", BREAKER_EFFECT::BIG_COLUMN_BREAKER, 1, 0, 1,
         {". . . . x x",
          ". . . . x B",
          ". . . . x x",
          ". . . . x x",
          ". . . . x x"}},
        {"cross", "yellow_row_breaker", BREAKER_EFFECT::CROSS, 1, 0, 2,
         {". . . . x .",
          "x x x x B x",
          ". . . . x .",
          ". . . . x .",
          ". . . . x ."}},
        {"bomb and X", "yellow_bomb_breaker", BREAKER_EFFECT::BOMB_X_BREAKER, 1, 1, 2,
         {". . . . x .",
          ". . . x . .",
          "x x x . . .",
          "x B x . . .",
          "x x x . . ."}},
        {"cross and X at the top edge with holes", "yellow_row_breaker", BREAKER_EFFECT::CROSS_X_BREAKER, 2, 0, 4,
         {"x x B x x x",
          ". x x x . .",
          "x . x . # .",
          ". . # . . x",
          ". . x . . ."}},
        {"X at the bottom left corner", "yellow_x_breaker", BREAKER_EFFECT::NORMAL, 1, 0, 2,
         {". . . . x .",
          ". . . x . .",
          ". . x . . .",
          ". x . . . .",
          "B . . . . ."}},
        {"big row in the middle across holes", "yellow_row_breaker", BREAKER_EFFECT::BIG_ROW_BREAKER, 1, 0, 1,
         {". . . . . .",
          "x x # x x x",
          "x x B x # x",
          "# x x x x x",
          ". . . . . ."}},
        {"big column through holes", "yellow_column_breaker", BREAKER_EFFECT::BIG_COLUMN_BREAKER, 1, 0, 1,
         {". . x # x .",
          ". . # x x .",
          ". . x B x .",
          ". . x x # .",
          ". . x # x ."}},
        {"cross at the bottom left corner past holes", "yellow_row_breaker", BREAKER_EFFECT::CROSS, 1, 0, 2,
         {"x . . . . .",
          "# . . . . .",
          "x . . . . .",
          "x . . . . .",
          "B x x # x x"}},
        {"bomb and X at the left edge beside a hole", "yellow_bomb_breaker", BREAKER_EFFECT::BOMB_X_BREAKER, 1, 1, 2,
         {". . # . . .",
          "x x . . . .",
          "B x . . . .",
          "x x . . . .",
          ". . x . . ."}},
    };
    // clang-format on
    return cases;
}

// Looks for the name part among root objects only, so a stripe parented to another object would
// not be counted. The count covers the whole current world, which is why each case must end with
// no stripes left over.
int StripesOnStage() {
    int n = 0;
    for (engine::GameObject* root : engine::World::Current().Roots())
        if (root->name.find("StripeAnim") != std::string::npos) n += 1;
    return n;
}

}  // namespace

// Each picture is both the board to build and the expected result. The test builds it, sets off B,
// lets the explosion finish and then asks of every original piece whether it is gone. All cases
// share one fixture, so each must clean up before the next.
TEST_F(Explosion, EachAreaClearsExactlyItsCells) {
    for (const AreaCase& c : AreaCases()) {
        SCOPED_TRACE(c.name);
        LevelLayout layout;
        // Derives the cage layer from the picture: the row "B x # c # x" becomes ". . . cage_1 .
        // .". The layer has a token for every cell, so its columns stay in line with the pieces.
        for (const std::string& row : c.picture) {
            std::string cages;
            for (const std::string& t : Tokens(row))
                cages += (cages.empty() ? "" : " ") + std::string(t == "c" ? "cage_1" : ".");
            layout.cages.push_back(cages);
        }
        BuildPicture(c.picture, {{"B", c.special}}, layout);
        auto [bi, bj] = Find(c.picture, "B");
        Item* special = Piece(bi, bj);
        // An assertion that stops the test, because the next line writes through this pointer.
        ASSERT_NE(special, nullptr);
        special->effect = c.effect;
        // Taken before the explosion, as the cells may hold other pieces afterwards. Each entry
        // refers to the piece itself, so its fate can be told wherever it has moved since.
        auto before = Snapshot();
        // Drops sounds recorded up to here, so the exact counts below cover this explosion alone.
        audio.plays.clear();

        special->Destroy(false, false);
        h.Step(3);  // the tween starts: the explosion
        // The shake and the stripes are read right after the explosion starts, since both are
        // passing effects; the cleared cells are read later, once the pieces have had time to go.
        EXPECT_EQ(holder->mainCamera->isShaking(), c.bombSounds > 0) << "only a bomb shakes the camera";
        EXPECT_EQ(StripesOnStage(), c.stripes);
        h.RunFor(0.5);

        for (size_t i = 0; i < c.picture.size(); ++i) {
            std::vector<std::string> cells = Tokens(c.picture[i]);
            for (size_t j = 0; j < cells.size(); ++j) {
                const std::string& t = cells[j];
                int ii = static_cast<int>(i), jj = static_cast<int>(j);
                // A hole must still be without a piece, and it has no original piece to follow.
                // Skipping it here also keeps the lookup below away from a cell that may have no
                // entry, where at() would throw.
                if (t == "#") {
                    EXPECT_EQ(Piece(ii, jj), nullptr);
                    continue;
                }
                engine::Ref<Item> was = before.at({ii, jj});
                // The tokens "." and "c" both mean that the piece survives; a caged piece differs
                // only in that its cage must be gone as well.
                bool destroyed = t == "x" || t == "B";
                // Checked in both directions: an x that survives fails, and so does a "." that is
                // destroyed, so an area that is too large is caught as well as one too small.
                EXPECT_EQ(!was.IsValid(), destroyed) << "cell " << i << "," << j;
                if (t == "c") {
                    EXPECT_FALSE(Cell(ii, jj)->cage) << "the cage at " << i << "," << j << " broke";
                }
            }
        }
        EXPECT_EQ(audio.Count("ColRowBreakerExplode"), c.colRowSounds);
        EXPECT_EQ(audio.Count("BombExplode"), c.bombSounds);
        // The board's count of running destructions must be back at zero; a leftover would mean
        // that one was started and not ended.
        EXPECT_EQ(board->destroyingItems, 0);
        // Together with the three steps and the 0.5 seconds above, this comes to more than 1.1
        // seconds since the explosion, just past the life of a stripe.
        h.RunFor(0.6);
        EXPECT_EQ(StripesOnStage(), 0) << "stripes live one second";
        // Removed at once rather than at the end of a frame, because the next case builds its
        // board without a step in between.
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

// The row breaker at (1, 0) clears row 1 and reaches the rainbow at (1, 2). The colour it takes is
// not fixed by the test, so the result is judged by sorting the pieces of the other rows into
// cleared and kept colours.
TEST_F(Explosion, ALineThatHitsARainbowClearsOneColourOfTheLevelAndTheRainbow) {
    std::vector<std::string> picture = {". . . . . .", "B . R . . .", ". . . . . .", ". . . . . ."};
    BuildPicture(picture, {{"B", "yellow_row_breaker"}, {"R", "rainbow"}});
    auto before = Snapshot();
    engine::Ref<Item> rainbow = Piece(1, 2);
    Piece(1, 0)->Destroy(false, false);
    // Until the colour's last piece went (the list empties) and before anything falls.
    bool listed = false;
    // The list is also empty before the rainbow is hit, so emptiness alone would end the wait at
    // once. The flag remembers that the list was filled, and only then does an empty list count as
    // the end.
    ASSERT_TRUE(StepUntil([&] { return listed && board->sameColorList.empty(); }, 5,
                          [&] { listed = listed || !board->sameColorList.empty(); }));
    EXPECT_TRUE(Gone(rainbow));
    std::set<int> cleared, kept;
    for (auto& [cell, piece] : before) {
        // Row 1 is lost to the line whatever its colours, so its pieces would put extra colours
        // into the cleared set; they are checked here and left out of the sorting.
        if (cell.first == 1) {
            EXPECT_TRUE(Gone(piece)) << "the row goes";
            continue;
        }
        // The colour comes from the pattern the board was filled with, not from the piece, which
        // may no longer exist.
        int colour = FxFixture::ColourOf(PatternAt(cell.first, cell.second));
        (Gone(piece) ? cleared : kept).insert(colour);
    }
    // Must stop the test on failure, because the next check reads the first element, and an empty
    // set has none.
    ASSERT_EQ(cleared.size(), 1u) << "one colour off the row is cleared";
    // A colour cleared only in part would appear in both sets.
    EXPECT_EQ(kept.count(*cleared.begin()), 0u) << "all of it";
    EXPECT_EQ(kept.size(), 4u) << "and no other";
}

TEST_F(Explosion, ARainbowHitByTwoLinesAtOnceClearsOneColour) {
    // The row of the first and the column of the second meet at the rainbow.
    std::vector<std::string> picture = {"H . R . .", ". . . . .", ". . V . .", ". . . . ."};
    BuildPicture(picture, {{"H", "yellow_row_breaker"}, {"V", "yellow_column_breaker"}, {"R", "rainbow"}});
    Piece(0, 0)->Destroy(false, false);
    // Both are destroyed before any step, so the two lines run in the same frames and reach the
    // rainbow at (0, 2) together.
    Piece(2, 2)->Destroy(false, false);
    h.Step(3);
    ASSERT_FALSE(board->sameColorList.empty());
    std::set<Item*> distinct;
    // The first entry sets the colour that the rest must share; whichever colour was picked is
    // accepted.
    int colour = board->sameColorList.front()->color;
    for (auto& ref : board->sameColorList) {
        ASSERT_TRUE(ref.IsValid());
        EXPECT_EQ(ref->color, colour) << "a second colour was listed";
        distinct.insert(ref.Get());
    }
    // The set drops repeated pointers, so it is smaller than the list as soon as one piece was
    // added twice, for instance once for each line.
    EXPECT_EQ(distinct.size(), board->sameColorList.size()) << "a piece was listed twice";
}

TEST_F(Explosion, NoColourClearsNothing) {
    // Colour 0 is every piece without a colour: rainbows, marshmallows, chocolate.
    std::vector<std::string> picture = {"R . M . C", ". . . . ."};
    BuildPicture(picture, {{"R", "rainbow"}, {"M", "marshmallow"}, {"C", "chocolate_1"}});
    // The plain piece at (1, 1) merely serves to make the call. If 0 were matched like a real
    // colour, the three pieces in row 0 would be listed.
    Piece(1, 1)->DestroyItemsSameColor(0, false);
    EXPECT_TRUE(board->sameColorList.empty());
    EXPECT_EQ(board->destroyingTasks, 0);
    // Gives a delayed destruction time to show before the pieces are looked up.
    h.RunFor(1.0);
    for (int j : {0, 2, 4}) EXPECT_NE(Piece(0, j), nullptr) << j;
}

TEST_F(Explosion, StripesLieAlongTheLinesTheyClearInFrontOfThePiece) {
    // A stripe template is drawn upright; its turn decides which way it lies: | - / or \.
    auto lie = [](engine::Transform* t) {
        // Turns the upright direction by the stripe's rotation. A result near (0.71, 0.71) reads
        // as "/" and one near (-0.71, 0.71) as "\". A half turn flips both signs and leaves their
        // product alone, so a stripe turned upside down reads the same.
        engine::Vector3 along = t->rotation() * engine::Vector3{0, 1, 0};
        if (std::abs(along.x) < 0.1f) return std::string("|");
        if (std::abs(along.y) < 0.1f) return std::string("-");
        return std::string(along.x * along.y > 0 ? "/" : "\\");
    };
    struct Case {
        const char* special;
        BREAKER_EFFECT effect;
        // A multiset ignores the order in which stripes appear but keeps repeats, so two stripes
        // lying the same way do not pass for one.
        std::multiset<std::string> stripes;
    };
    for (const Case& c : std::vector<Case>{
             {"yellow_row_breaker", BREAKER_EFFECT::NORMAL, {"-"}},
             {"yellow_column_breaker", BREAKER_EFFECT::NORMAL, {"|"}},
             {"yellow_x_breaker", BREAKER_EFFECT::NORMAL, {"/", "\\"}},
             {"yellow_row_breaker", BREAKER_EFFECT::BIG_ROW_BREAKER, {"-"}},
             {"yellow_column_breaker", BREAKER_EFFECT::BIG_COLUMN_BREAKER, {"|"}},
             {"yellow_row_breaker", BREAKER_EFFECT::CROSS, {"|", "-"}},
             {"yellow_bomb_breaker", BREAKER_EFFECT::BOMB_X_BREAKER, {"/", "\\"}},
             {"yellow_row_breaker", BREAKER_EFFECT::CROSS_X_BREAKER, {"|", "-", "/", "\\"}},
         }) {
        SCOPED_TRACE(::testing::Message() << c.special << " effect " << static_cast<int>(c.effect));
        std::vector<std::string> picture = {". . . . .", ". . . . .", ". . B . .", ". . . . .", ". . . . ."};
        BuildPicture(picture, {{"B", c.special}});
        Item* special = Piece(2, 2);
        special->effect = c.effect;
        // Copied before the explosion, since the piece cannot be relied on to exist once it has
        // run.
        engine::Vector3 at = special->transform()->position();
        special->Destroy(false, false);
        h.Step(3);
        std::multiset<std::string> seen;
        for (engine::GameObject* root : engine::World::Current().Roots()) {
            if (root->name.find("StripeAnim") == std::string::npos) continue;
            engine::Vector3 p = root->transform()->position();
            // Every stripe is centred on the special, including the single stripe of a big row or
            // big column.
            EXPECT_NEAR(p.x, at.x, 1e-4f);
            EXPECT_NEAR(p.y, at.y, 1e-4f);
            EXPECT_FLOAT_EQ(p.z, -12) << "in front of the board";
            seen.insert(lie(root->transform()));
        }
        EXPECT_EQ(seen, c.stripes);
        // Stripes are roots of their own, so destroying the board would not take them along.
        // Waiting past their one second keeps them out of the next case's set.
        h.RunFor(1.2);
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(Explosion, EachPlainKindPlaysItsOwnSoundAndShowsItsOwnEffect) {
    const auto red = ItemColor::Red;
    struct Case {
        const char* piece;
        const char* sound;
        std::string effect;  // empty: none
    };
    const std::vector<Case> cases = {
        {"r", "CookieCrush", PrefabPath::CookieExplosion(red)},
        {"red_gingerbread", "GingerbreadExplode", PrefabPath::CookieExplosion(red)},
        {"marshmallow", "MarshmallowExplode", PrefabPath::MarshmallowExplosion()},
        {"pollution", "MarshmallowExplode", PrefabPath::MarshmallowExplosion()},
        {"chocolate_1", "ChocolateExplode", PrefabPath::ChocolateExplosion()},
        {"red_rock_candy", "RockCandyExplode", PrefabPath::CookieExplosion(red)},
        {"collectible_1", "CollectibleExplode", ""},
        {"rainbow", "RainbowExplode", PrefabPath::RainbowExplosion()},
    };
    // Gathers each effect once, although the red cookie explosion serves three cases. Every case
    // is then checked against all of them, so showing a wrong effect fails too, and the
    // collectible must show none.
    std::set<std::string> effects;
    for (const Case& c : cases)
        if (!c.effect.empty()) effects.insert(c.effect);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        // The pool is shared and not part of the board, so effects of the previous case would
        // otherwise still be counted.
        engine::EffectPool::Shared().Clear();
        BuildPicture({"B"}, {{"B", c.piece}});
        audio.plays.clear();
        Piece(0, 0)->Destroy(true, false);  // forced: a collectible leaves only so
        h.Step(3);
        // Compares the whole map, so a second play of the right sound or one play of any other
        // fails.
        EXPECT_EQ(audio.plays, (std::map<std::string, int>{{c.sound, 1}}));
        for (const std::string& effect : effects)
            EXPECT_EQ(engine::EffectPool::Shared().CountOf(effect), effect == c.effect ? 1 : 0) << effect;
        EXPECT_TRUE(board->sameColorList.empty()) << "a rainbow on its own clears no colour";
        h.RunFor(0.5);
        engine::DestroyImmediate(board->gameObject());
        engine::DestroyImmediate(holder->gameObject());
    }
}
