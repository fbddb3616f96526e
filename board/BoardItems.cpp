// The board's lists of pieces, and the damage a destroyed piece does to its four neighbours.

#include <cstdlib>

#include "board/Board.h"
#include "board/Freeze.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/core/Random.h"
#include "game-data/level/LevelLoader.h"

namespace {
// Null stands for two cases here: no cell at that place, or a cell that holds no piece.
Item* PieceAt(const Board* b, int i, int j) {
    Node* n = b->GetNode(i, j);
    return n ? n->item.Get() : nullptr;
}
}  // namespace

// Gives one entry per live node, with null for an empty cell, so callers test each entry before
// using it.
std::vector<Item*> Board::GetListItems() {
    std::vector<Item*> out;
    out.reserve(nodes.size());
    for (auto& ref : nodes)
        if (Node* n = ref.Get()) out.push_back(n->item.Get());
    return out;
}

// Unlike the other lists of cells, this one holds no nulls. PreWinAutoPlay relies on that and on
// an empty result meaning that no special is left to set off.
std::vector<Item*> Board::GetAllSpecialItems() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && (piece->type == ITEM_TYPE::COOKIE_RAINBOW || piece->IsBreaker())) out.push_back(piece);
    return out;
}

std::vector<Item*> Board::RowItems(int row) {
    std::vector<Item*> out;
    const LevelLoader* loader = LevelLoader::instance();
    for (int j = 0; loader && j < loader->column; ++j)
        if (Node* n = GetNode(row, j)) out.push_back(n->item.Get());
    return out;
}

std::vector<Item*> Board::ColumnItems(int column) {
    std::vector<Item*> out;
    const LevelLoader* loader = LevelLoader::instance();
    for (int i = 0; loader && i < loader->row; ++i)
        if (Node* n = GetNode(i, column)) out.push_back(n->item.Get());
    return out;
}

// Scans the 3 by 3 block centred on the node, so the node's own piece is among the results. Empty
// cells add null entries, while places without a node add nothing.
std::vector<Item*> Board::ItemAround(Node* node) {
    std::vector<Item*> out;
    if (!node) return out;
    for (int i = node->i - 1; i <= node->i + 1; ++i)
        for (int j = node->j - 1; j <= node->j + 1; ++j)
            if (Node* n = GetNode(i, j)) out.push_back(n->item.Get());
    return out;
}

// Walks the rows and takes the two cells as far sideways as the row is away from the node. For a
// node at row 3, column 4, row 1 gives d = 2 and so columns 2 and 6.
std::vector<Item*> Board::XCrossItems(Node* node) {
    std::vector<Item*> out;
    const LevelLoader* loader = LevelLoader::instance();
    if (!node || !loader) return out;
    for (int r = 0; r < loader->row; ++r) {
        // At distance 0 left and right are the same cell, so without this branch the node's own
        // piece would be listed twice.
        if (r == node->i) {
            if (Item* own = PieceAt(this, r, node->j)) out.push_back(own);
            continue;
        }
        int d = std::abs(r - node->i);
        if (Item* left = PieceAt(this, r, node->j - d)) out.push_back(left);
        if (Item* right = PieceAt(this, r, node->j + d)) out.push_back(right);
    }
    return out;
}

// Draws without repeats from the logic stream, since each pick leaves the pool. Asking for 10 with
// 6 cookies on the board returns 6, and zero or less returns none.
std::vector<Item*> Board::GetRandomItems(int number) {
    std::vector<Item*> cookies;
    for (Item* piece : GetListItems())
        if (piece && piece->IsCookie() && piece->node) cookies.push_back(piece);
    std::vector<Item*> out;
    while (number-- > 0 && !cookies.empty()) {
        int k = engine::Random::Logic().Range(0, static_cast<int>(cookies.size()));
        out.push_back(cookies[k]);
        cookies.erase(cookies.begin() + k);
    }
    return out;
}

void Board::DestroyNeighborItems(Item* item) {
    DestroyNeighborSpecialItem(item);
}

void Board::DestroyNeighborSpecialItem(Item* item) {
    if (!item || state == GAME_STATE::PRE_WIN_AUTO_PLAYING) return;
    if (item->IsMarshmallow() || item->IsCollectible() || item->IsGingerbread() || item->IsChocolate() ||
        item->IsRockCandy() || item->IsPollution() || item->IsMagicBox() ||
        item->type == ITEM_TYPE::Add_5Moves)
        return;
    Node* n = item->node.Get();
    if (!n) return;
    // Pieces are gathered first and destroyed after the loop, so every side is tested before the
    // first of these Destroy calls can change the board.
    std::vector<Item*> hit;
    for (Node* side : {n->TopNeighbor(), n->RightNeighbor(), n->BottomNeighbor(), n->LeftNeighbor()}) {
        if (!side) continue;
        // A frozen cell takes the hit itself, and its piece is left alone in this call.
        if (side->freeze) {
            side->FreezeExplode();
        } else if (CheckIsNeiborItem(side, item)) {
            hit.push_back(side->item.Get());
        }
    }
    for (Item* piece : hit)
        if (piece) piece->Destroy(false, false);
}
