// Building a level's board: the templates it loads, where cells stand, the edge of the board, the layers,
// and the board that starts without runs.

#include <set>

#include "board/Tile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/world/Collider2D.h"
#include "game-data/data/ItemKind.h"
#include "game-data/paths/PrefabPath.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

// Lists the direct children only, in child order and with duplicates kept. Grandchildren are not
// visited, unlike in CountNamed.
std::vector<std::string> ChildNames(engine::Transform* t) {
    std::vector<std::string> names;
    for (engine::Transform* c : t->children()) names.push_back(c->gameObject()->name);
    return names;
}

// Counts t itself as well as everything below it, at any depth, so a test can start from the
// board's root without knowing which cell or layer holds the object.
int CountNamed(engine::Transform* t, const std::string& name) {
    int n = t->gameObject()->name == name ? 1 : 0;
    for (engine::Transform* c : t->children()) n += CountNamed(c, name);
    return n;
}

}  // namespace

using BoardBuild = BoardFixture;

TEST_F(BoardBuild, EveryTemplateTheBoardLoadsExistsAndLoadsCleanly) {
    std::vector<std::string> paths = {PrefabPath::NodePrefab(),
                                      PrefabPath::Mask(),
                                      PrefabPath::NoneTilePrefab(),
                                      PrefabPath::LightTilePrefab(),
                                      PrefabPath::DarkTilePrefab(),
                                      PrefabPath::PassEffect(),
                                      PrefabPath::Grass(),
                                      PrefabPath::CollectibleBox(),
                                      PrefabPath::ColumnRowBreaker(),
                                      PrefabPath::GenericBombBreaker(),
                                      PrefabPath::GenericXBreaker(),
                                      PrefabPath::GingerbreadGeneric(),
                                      PrefabPath::RockCandyGeneric(),
                                      PrefabPath::RainbowExplosion(),
                                      PrefabPath::ChocolateExplosion(),
                                      PrefabPath::MarshmallowExplosion(),
                                      PrefabPath::BoosterActive(),
                                      PrefabPath::ColumnPropEffect(),
                                      PrefabPath::RowPropEffect(),
                                      PrefabPath::StarGold(),
                                      "Prefabs/PlayScene/FlyItem"};
    // Thirty paths: five templates for each of the colours 1 to 6. A colour whose template is
    // missing shows up later by its path.
    for (int c = 1; c <= 6; ++c) {
        auto colour = static_cast<ItemColor>(c);
        for (std::string p : {PrefabPath::CookieExplosion(colour), PrefabPath::BreakerExplosion(colour),
                              PrefabPath::ColRowBreaker(colour), PrefabPath::ColumnBreakerAnimation(colour),
                              PrefabPath::BigColumnBreakerAnimation(colour)})
            paths.push_back(p);
    }
    for (int k = 1; k <= 3; ++k) {
        paths.push_back(PrefabPath::Waffle(static_cast<WAFFLE_TYPE>(k)));
        paths.push_back(PrefabPath::Freeze(static_cast<FREEZE_TYPE>(k)));
    }
    paths.push_back(PrefabPath::Cage(CAGE_TYPE::CAGE_1));
    for (int f = 1; f <= 4; ++f) paths.push_back(PrefabPath::Fence(static_cast<FENCE_TYPE>(f)));
    int borders = 0;
    for (const char* side : {"Top/top_", "Bottom/bottom_", "Left/left_", "Right/right_"}) {
        std::string s = side;
        // Cuts the bare side word out of the prefix by dropping the folder, the slash and the
        // final underscore. For "Top/top_" the slash is at 3 and the size is 8, so 8 - 3 - 2 = 3
        // characters from index 4 give "top".
        std::string word = s.substr(s.find('/') + 1, s.size() - s.find('/') - 2);
        bool horizontal = word == "top" || word == "bottom";
        // A border's name says how each of its two ends finishes: bevel, the plain side word when
        // the edge simply runs on, or corner. Horizontal sides name their left end first, vertical
        // sides their top end.
        std::vector<std::string> firsts =
            horizontal ? std::vector<std::string>{"left_bevel_", word + "_", "left_corner_"}
                       : std::vector<std::string>{"top_bevel_", word + "_", "top_corner_"};
        std::vector<std::string> seconds =
            horizontal ? std::vector<std::string>{"right_bevel", word, "right_corner"}
                       : std::vector<std::string>{"bottom_bevel", word, "bottom_corner"};
        for (auto& a : firsts)
            for (auto& b : seconds) {
                // For the top side, "Top/top_" + "left_bevel_" + "right_corner" gives
                // "Top/top_left_bevel_right_corner", and the two plain ends give
                // "Top/top_top_top".
                paths.push_back("Prefabs/PlayScene/TileLayer/" + s + a + b);
                borders += 1;
            }
    }
    // Four sides with three first ends and three second ends: 4 x 3 x 3 = 36. The count guards the
    // loops above, since a list that came out short would otherwise just test fewer templates.
    EXPECT_EQ(borders, 36);
    // Every piece kind the board can make.
    Build({.items = {"b"}}, 1, false);
    // One cell serves all the kinds in turn, which is why its item is reset before each new piece
    // is made.
    Node* cell = Cell(0, 0);
    for (int v = 2; v <= 79; ++v) {
        auto kind = ItemKind::Of(v);
        if (kind == ITEM_TYPE::GINGERBREAD_RANDOM || kind == ITEM_TYPE::ROCK_CANDY_RANDOM) continue;
        cell->item.Reset();
        Item* made = cell->InstantiateItem(kind);
        // An ASSERT, because the checks below dereference the piece.
        ASSERT_NE(made, nullptr) << "no piece for kind " << v;
        EXPECT_EQ(made->type, kind);
        EXPECT_EQ(made->color, ItemKind::ColorOf(kind)) << v;
        EXPECT_NE(made->Renderer(), nullptr) << v;
        EXPECT_NE(made->GetComponent<engine::Collider2D>(), nullptr) << "kind " << v << " cannot be touched";
    }
    // Two paths that came out equal would shrink the set. This catches a path function that
    // ignores its colour or type argument, which the load check alone would let through.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    for (const std::string& path : paths)
        EXPECT_NE(engine::Resources::Load<engine::Template>(path), nullptr) << path;
    // Read last, so it covers errors logged while making the pieces as well as while loading the
    // templates.
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(BoardBuild, CellsStandCentredOnTheBoard) {
    // Cells are 0.96 apart and the grid is centred on the origin, with row 0 at the top. In a 9 x
    // 9 board cell 0,0 lies four steps out: x = -4 x 0.96 = -3.84 and y = +3.84. With an even
    // number of rows the centre falls between cells, so row 1 of 2 is half a step down, at -0.48.
    struct Case {
        int rows, columns, i, j;
        float x, y;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 0, 0, 0, 0},
                                           {9, 9, 0, 0, -3.84f, 3.84f},
                                           {9, 9, 8, 8, 3.84f, -3.84f},
                                           {2, 3, 1, 2, 0.96f, -0.48f}}) {
        // One "." for each column, separated by blanks, as the layout's rows are written.
        std::string row;
        for (int j = 0; j < c.columns; ++j) row += ". ";
        Build({.items = std::vector<std::string>(c.rows, row)}, 1, false);
        engine::Vector3 p = board->NodeLocalPosition(c.i, c.j);
        EXPECT_NEAR(Cell(c.i, c.j)->tile->transform()->position().x, c.x, 1e-4)
            << "the tile stands there too";
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.rows << "x" << c.columns << " cell " << c.i << "," << c.j;
        EXPECT_NEAR(p.y, c.y, 1e-4) << c.rows << "x" << c.columns << " cell " << c.i << "," << c.j;
        // Each case builds its own board, so the previous one is removed at once and two boards do
        // not exist together.
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(BoardBuild, BordersJoinTheEdgeOfTheBoard) {
    // Row 0: a light cell and a missing one; row 1: two light cells.
    Build({.items = {"b .", "g r"}, .tiles = {"L N", "L L"}}, 1, false);
    // Takes all direct children of the tile as a set, so order does not matter, but an unexpected
    // extra child makes the comparison fail.
    auto borders = [&](int i, int j) {
        std::set<std::string> names;
        for (const std::string& n : ChildNames(Cell(i, j)->tile->transform())) names.insert(n);
        return names;
    };
    // No bottom border, as cell 1,0 continues below. The left side begins with a corner and runs
    // on downwards, so its second end is the plain "left". The right side faces the missing cell
    // and ends in a bevel where it meets the tile at 1,1.
    EXPECT_EQ(borders(0, 0), (std::set<std::string>{"top_left_corner_right_corner", "left_top_corner_left",
                                                    "right_top_corner_bottom_bevel"}));
    // Below a missing cell whose upper-left neighbour is a tile: the top side starts with a bevel.
    EXPECT_EQ(borders(1, 1),
              (std::set<std::string>{"top_left_bevel_right_corner", "bottom_bottom_right_corner",
                                     "right_top_corner_bottom_corner"}));
    EXPECT_TRUE(borders(0, 1).empty()) << "a missing cell draws no edge";
    // Two light cells side by side have no border between them.
    EXPECT_EQ(borders(1, 0).count("right_top_bevel_bottom_corner"), 0u);
    // The full set also shows that nothing is drawn towards 0,0 above or 1,1 to the right. The
    // left side's first end is plain because the edge comes down from the cell above.
    EXPECT_EQ(borders(1, 0), (std::set<std::string>{"left_left_bottom_corner", "bottom_left_corner_bottom"}));
    // A border stands beside its tile, 0.55 out.
    engine::Transform* left = Cell(1, 0)->tile->transform()->Find("left_left_bottom_corner");
    ASSERT_NE(left, nullptr);
    EXPECT_NEAR(left->position().x - Cell(1, 0)->tile->transform()->position().x, -0.55f, 1e-4);
}

TEST_F(BoardBuild, APassThroughColumnShowsOneMarkerOnItsTopCell) {
    // Rows 1 to 3 are pass-through cells between two ordinary ones, so the marker belongs to row
    // 1, the topmost of the three.
    Build({.items = {"b", ".", ".", ".", "g"}, .tiles = {"L", "P", "P", "P", "L"}}, 1, false);
    EXPECT_EQ(CountNamed(board->transform(), "passThrough"), 1);
    engine::Transform* marker = Cell(1, 0)->transform()->Find("passThrough");
    ASSERT_NE(marker, nullptr);
    // The marker is a child of the cell, yet its local position is in board coordinates. Row 1 of
    // 5 is at y = 0.96, so the marker is expected at 0.96 + 0.384 = 1.344.
    EXPECT_NEAR(marker->localPosition().y, board->NodeLocalPosition(1, 0).y + 0.384f, 1e-4);
}

TEST_F(BoardBuild, CollectibleBoxesOnlyForACollectibleTarget) {
    // The marker property below names columns 0 and 2, which gives two boxes. With a missing tile
    // at the bottom of column 0 only the box of column 2 remains, and with the other target there
    // are none.
    struct Case {
        std::string target;
        std::string bottomTile;
        int boxes;
    };
    for (const Case& c : std::vector<Case>{{"5,2,1", "L", 2}, {"1,100", "L", 0}, {"5,2,1", "N", 1}}) {
        LevelLayout layout{.items = {"b g b", "g b g"}, .tiles = {"L L L", c.bottomTile + " L L"}};
        layout.targets[0] = c.target;
        layout.properties = {{"collectible_collect_marker", "0,2"}, {"collectible_collect_node_marker", ""}};
        Build(layout, 1, false);
        EXPECT_EQ(CountNamed(board->transform(), "Box"), c.boxes) << c.target << " bottom " << c.bottomTile;
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(BoardBuild, EmptyOptionalLayersAreLeftOut) {
    Build({.items = {"b g", "g b"}}, 1, false);
    for (const char* layer : {"Grass", "Freeze", "Fence", "Waffle", "Cage"})
        EXPECT_EQ(CountNamed(board->transform(), layer), 0) << layer;
    // One mask for each cell of the 2 x 2 board, which also shows that CountNamed does find layers
    // that are present.
    EXPECT_EQ(CountNamed(board->transform(), "Mask"), 4);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(BoardBuild, APieceAskedForACellThatHoldsNoneIsIgnored) {
    // The layout asks for a piece on the missing cell 0,1 and on the pass-through cell 1,1. Cell
    // 0,0 is the control: the same letter "b" does make a piece there.
    Build({.items = {"b b", "g r"}, .tiles = {"L N", "L P"}}, 1, false);
    EXPECT_EQ(TypeAt(0, 1), ITEM_TYPE::NONE);
    EXPECT_EQ(TypeAt(1, 1), ITEM_TYPE::NONE);
    EXPECT_EQ(TypeAt(0, 0), ITEM_TYPE::COOKIE_1);
}

TEST_F(BoardBuild, RandomCookiesStartWithoutRuns) {
    // Three colours on 81 cells make chance runs very likely, so the build has to remove them.
    LevelLayout layout{.items = std::vector<std::string>(9, "? ? ? ? ? ? ? ? ?"), .cookies = "1,1,1,0,0,0"};
    for (uint64_t seed : {1u, 2u, 3u, 17u}) {
        // Seeded before Build, because the pieces are drawn during it. A failing seed can then be
        // repeated.
        engine::Random::Logic().Seed(seed);
        Build(layout, 1, false);
        EXPECT_TRUE(board->GetMatches(FIND_DIRECTION::NONE, 3).empty()) << "seed " << seed;
        for (ITEM_TYPE t : Kinds()) EXPECT_TRUE(ItemKind::IsPlainCookie(t));
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(BoardBuild, ARunPlacedByTheLevelStaysAndIsMatchedInTheFirstCascade) {
    // The placed reds are of a kind that the two drawn colours do not include, so no drawn piece
    // can lengthen the run.
    Build({.items = {"r r r ? ?", "? ? ? ? ?", "? ? ? ? ?"}, .cookies = "1,1,0,0,0,0"}, 1, false);
    EXPECT_EQ(TypeAt(0, 0), ITEM_TYPE::COOKIE_5);
    EXPECT_EQ(TypeAt(0, 1), ITEM_TYPE::COOKIE_5);
    EXPECT_EQ(TypeAt(0, 2), ITEM_TYPE::COOKIE_5);
    // Only the placed run is left; the drawn pieces were recoloured around it.
    auto groups = board->GetMatches(FIND_DIRECTION::NONE, 3);
    // One run of three cells is reported as three groups, so the size is not a number of separate
    // runs. The loop then checks that all their pieces lie in row 0.
    ASSERT_EQ(groups.size(), 3u);
    for (auto& g : groups)
        for (Item* p : g) EXPECT_EQ(p->node->i, 0);
    // The board must come to rest before matching is started by hand; the wait gives up after 10
    // seconds.
    ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10));
    board->FindMatches();
    ASSERT_TRUE(Settle());
    // A lower bound, since pieces that fall in may form more runs and add to the score.
    EXPECT_GE(board->score, 3 * Tuning().scoreItem);
}

TEST_F(BoardBuild, ALevelOfOneColourStillBuilds) {
    // Every drawn piece has the same colour, so no recolouring can avoid runs: the build ends anyway.
    Build({.items = {"? ? ?", "? ? ?", "? ? ?"}, .cookies = "1,0,0,0,0,0"}, 1, false);
    // Nine equal pieces are left matching. The build reports this as a warning and does not keep
    // recolouring for ever.
    EXPECT_FALSE(board->GetMatches(FIND_DIRECTION::NONE, 3).empty());
    EXPECT_TRUE(h.log().Contains("runs on the board", engine::LogLevel::Warning)) << h.log().Dump();
}
