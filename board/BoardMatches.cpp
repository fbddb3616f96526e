// Runs on the board and the specials they make.

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "game-data/data/ItemKind.h"

// Asks each live cell for its run in the given direction and keeps those of at least `matches`
// pieces. Repeats are not filtered here: a run that FindMatches reports from several of its cells
// is listed that many times.
std::vector<std::vector<Item*>> Board::GetMatches(FIND_DIRECTION direction, int matches) {
    std::vector<std::vector<Item*>> groups;
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        auto run = node->FindMatches(direction, matches);
        if (run && static_cast<int>(run->size()) >= matches) groups.push_back(std::move(*run));
    }
    return groups;
}

namespace {
// True once a piece of the group already has a kind to leave behind; the combine methods then
// leave the group alone, so it does not get a second special.
bool AnyNextChosen(const std::vector<Item*>& group) {
    for (const Item* piece : group)
        if (piece && piece->next != ITEM_TYPE::NONE) return true;
    return false;
}

// Pieces without a cell are skipped because the order is read through the cell. With orders 12,
// 10, 11 the piece at 10 wins; null means no piece of the group stands on the board.
Item* LowestOrder(const std::vector<Item*>& group) {
    Item* lowest = nullptr;
    for (Item* piece : group) {
        if (!piece || !piece->node) continue;
        if (!lowest || piece->node->OrderOnBoard() < lowest->node->OrderOnBoard()) lowest = piece;
    }
    return lowest;
}

bool StandsIn(const Item* piece, const Node* cell) {
    return cell && piece && piece->node.Get() == cell;
}

bool Contains(const std::vector<Item*>& list, const Item* piece) {
    for (const Item* p : list)
        if (p && p == piece) return true;
    return false;
}
}  // namespace

// The orientation is read from the group itself: if one of its pieces stands right of the
// lowest-order piece the run is horizontal, if one stands below it the run is vertical. If neither
// holds, nothing is set.
void Board::SetColRowBreakerCombine(const std::vector<Item*>& group) {
    if (AnyNextChosen(group)) return;
    Item* q = LowestOrder(group);
    if (!q) return;
    Node* right = q->node->RightNeighbor();
    Node* below = q->node->BottomNeighbor();
    for (Item* piece : group) {
        if (StandsIn(piece, right)) {
            q->next = ItemKind::ColumnBreaker(q->color);  // a horizontal run of four
            return;
        }
        if (StandsIn(piece, below)) {
            q->next = ItemKind::RowBreaker(q->color);  // a vertical run of four
            return;
        }
    }
}

void Board::SetRainbowCombine(const std::vector<Item*>& group) {
    if (AnyNextChosen(group)) return;
    Item* r = LowestOrder(group);
    if (!r) return;
    Node* right = r->node->RightNeighbor();
    Node* below = r->node->BottomNeighbor();
    Item* chosen = nullptr;
    for (Item* piece : group) {
        // The size test guards group[2]. The index counts in the order the group was filled, so
        // this choice depends on the run being listed from left to right.
        if (StandsIn(piece, right) && group.size() > 2) {
            chosen = group[2];  // the third cell from the left of a horizontal run
            break;
        }
        if (StandsIn(piece, below)) {
            chosen = r;  // the top cell of a vertical run
            break;
        }
    }
    if (chosen) chosen->next = ITEM_TYPE::COOKIE_RAINBOW;
}

// Expects row runs: for each piece it looks for a column run through the same cell, and a piece
// lying in both gets the special.
void Board::SetBombBreakerOrXBreakerCombine(const std::vector<std::vector<Item*>>& groups) {
    for (const auto& group : groups) {
        for (Item* piece : group) {
            Node* n = piece ? piece->node.Get() : nullptr;
            if (!n) continue;
            auto column = n->FindMatches(FIND_DIRECTION::COLUMN, 3);
            if (!column || column->size() < 3 || piece->next != ITEM_TYPE::NONE) continue;
            // The piece is the crossing of a row run and a column run.
            Node* up = n->TopNeighbor();
            Node* down = n->BottomNeighbor();
            // An X breaker needs cells on both sides of the crossing in the column; at the top or
            // bottom edge the piece becomes a bomb breaker.
            if (up && down) {
                Item* above = up->item.Get();
                Item* below = down->item.Get();
                Node* up2 = up->TopNeighbor();
                Node* down2 = down->BottomNeighbor();
                Node* leftCell = n->LeftNeighbor();
                Node* rightCell = n->RightNeighbor();
                Item* left = leftCell ? leftCell->item.Get() : nullptr;
                Item* right = rightCell ? rightCell->item.Get() : nullptr;
                bool insideRow = left && right && Contains(group, left) && Contains(group, right);
                bool insideColumn = Contains(*column, above) && Contains(*column, below);
                bool goesUp =
                    up2 && Contains(*column, above) && Contains(*column, up2->item.Get()) && insideRow;
                bool goesDown =
                    down2 && Contains(*column, below) && Contains(*column, down2->item.Get()) && insideRow;
                // Either the column run passes through the piece, or it extends two cells up or
                // down while the row run has pieces on both sides. An X breaker ends the whole
                // scan; a bomb breaker lets it continue.
                if (insideColumn || goesUp || goesDown) {
                    piece->next = ItemKind::XBreaker(piece->color);
                    return;
                }
            }
            piece->next = ItemKind::BombBreaker(piece->color);
        }
    }
}

// The listed kinds count whatever the colour of `orignal`, even when it is null. Rock candy counts
// only beside a piece of its own colour.
bool Board::CheckIsNeiborItem(Node* nerborNode, Item* orignal) const {
    const Item* piece = nerborNode ? nerborNode->item.Get() : nullptr;
    if (!piece) return false;
    if (piece->IsMarshmallow() || piece->IsChocolate() || piece->IsPollution() || piece->IsMagicBox() ||
        piece->type == ITEM_TYPE::Add_5Moves)
        return true;
    return piece->IsRockCandy() && orignal && piece->color == orignal->color;
}
