// The blockers' view of a cell.

#include "board/Item.h"
#include "board/Node.h"

// Gathers the pieces beside the cell that can turn into pollution, in the order top, left, right,
// bottom.
std::vector<Item*> Node::GetNeiBorCanToPollution() {
    std::vector<Item*> out;
    for (Node* side : {TopNeighbor(), LeftNeighbor(), RightNeighbor(), BottomNeighbor()}) {
        Item* piece = side ? side->item.Get() : nullptr;
        if (piece && piece->IsCanChangeToPollution()) out.push_back(piece);
    }
    return out;
}
