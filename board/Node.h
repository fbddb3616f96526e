#pragma once
// Node: one cell of the board, a component on the cell's object. The cell object stays at the board's
// origin; every layer object of the cell (tile, grass, waffle, piece, mask, fence, freeze, cage, box, effect)
// is its child and stands at the cell's board position itself. A layer record is absent where the layer
// holds nothing.
//
// Sections (one source file each): the cell and its neighbours, making pieces (Node.cpp); runs through the
// cell (NodeMatches.cpp); falling (NodeCascade.cpp); layer effects of a destroyed piece (NodeLayers.cpp);
// blockers (NodeBlockers.cpp); the oven booster's mark (NodeBoosters.cpp).

#include <optional>
#include <utility>
#include <vector>

#include "board/Cage.h"
#include "board/Fence.h"
#include "board/Freeze.h"
#include "board/Grass.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Board;
class Item;

/// A run being counted: cell order to piece, in insertion order.
using MatchMap = std::vector<std::pair<int, Item*>>;

class Node : public engine::Behaviour {
public:
    engine::Ref<Board> board;
    engine::Ref<Tile> tile;
    engine::Ref<Grass> grass;
    engine::Ref<Waffle> waffle;
    engine::Ref<Item> item;  // the piece in the cell; absent when empty
    engine::Ref<Fence> fence;
    engine::Ref<Freeze> freeze;
    engine::Ref<Cage> cage;
    engine::Ref<engine::GameObject> ovenActive;  // the oven booster's mark
    int i = 0;                                   // row, 0 at the top
    int j = 0;                                   // column, 0 at the left

    // ---- the cell ----
    /// The tile is light or dark: only such cells hold pieces.
    bool CanStoreItem() const;
    /// The tile is anything but NONE: falling pieces pass.
    bool CanGoThrough() const;
    /// j + i x column.
    int OrderOnBoard() const;
    /// The cell's position on the board.
    engine::Vector3 BoardPosition() const;
    Node* TopNeighbor() const;
    Node* BottomNeighbor() const;
    Node* LeftNeighbor() const;
    Node* RightNeighbor() const;
    Node* TopLeftNeighbor() const;
    Node* TopRightNeighbor() const;
    Node* BottomLeftNeighbor() const;
    Node* BottomRightNeighbor() const;

    // ---- making pieces ----
    /// Makes a piece of `type` in the cell and returns it. Kinds outside 1..79 make nothing; the random
    /// gingerbread and rock candy make a piece but return none (read `item`).
    Item* GenerateItem(ITEM_TYPE type);
    Item* GenerateRandomCookie();
    /// The piece of a concrete kind from its template, at the cell's position; null when nothing loads.
    Item* InstantiateItem(ITEM_TYPE type);
    /// Replaces the cell's piece at once (not through the destroy road) by a new one of `type`; with
    /// `addToChangeList` the new piece joins the board's changingList.
    void ChangeNodeItemToTargetType(ITEM_TYPE type, bool addToChangeList);

    // ---- runs through the cell ----
    /// The run through this cell (its row run when long enough, else its column run when long enough,
    /// else empty); absent when the cell has no matchable piece.
    std::optional<std::vector<Item*>> FindMatches(FIND_DIRECTION direction, int matches);
    /// The flood step: adds this cell's piece to `countedNodes` and spreads along the direction.
    MatchMap& FindMoreMatches(int color, MatchMap& countedNodes, FIND_DIRECTION direction);

    // ---- falling ----
    /// Where a diagonal fall into this empty cell comes from; null when nothing can come.
    Node* GetSourceNode();
    /// This cell's position followed by the path up to the source.
    std::vector<engine::Vector3> GetMovePath();
    /// Holds pieces and every cell above can be gone through and holds no fixed piece.
    bool CanGenerateNewItem();

    // ---- layer effects of a piece destroyed here ----
    void CageExplode();
    void FreezeExplode();
    void WaffleExplode();
    void GrassGenerate();

    // ---- blockers ----
    /// The pieces of the top, left, right and bottom neighbours that can turn into pollution.
    std::vector<Item*> GetNeiBorCanToPollution();

    // ---- boosters ----
    void AddOvenBoosterActive();
    void RemoveOvenBoosterActive();

    static void Describe(engine::Reflect<Node>& r);

private:
    Node* Neighbor(int di, int dj) const;
};
