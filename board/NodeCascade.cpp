// Falling: where a diagonal fall comes from, its path, and where new pieces may appear.

#include "board/Item.h"
#include "board/Node.h"

namespace {
// Finds diagonal falls by climbing from an empty cell, one row per step, so the recursion ends at
// the top. GetMovePath follows the same preferences as GetSourceNode, and the two must change
// together.
bool EmptyThrough(const Node* n) {
    return n && !n->item && n->CanGoThrough();
}
bool HoldsMovable(const Node* n) {
    const Item* piece = n ? n->item.Get() : nullptr;
    return piece && piece->Movable();
}
}  // namespace

// A route through the empty cell above wins, then upper left, then upper right. A movable piece
// straight above is not a source.
Node* Node::GetSourceNode() {
    Node* above = TopNeighbor();
    if (EmptyThrough(above))
        if (Node* source = above->GetSourceNode()) return source;
    for (Node* side : {TopLeftNeighbor(), TopRightNeighbor()}) {
        if (!side) continue;
        if (EmptyThrough(side)) {
            if (Node* source = side->GetSourceNode()) return source;
        } else if (HoldsMovable(side)) {
            return side;
        }
    }
    return nullptr;
}

std::vector<engine::Vector3> Node::GetMovePath() {
    std::vector<engine::Vector3> path{BoardPosition()};
    Node* above = TopNeighbor();
    if (EmptyThrough(above) && above->GetSourceNode()) {
        auto rest = above->GetMovePath();
        path.insert(path.end(), rest.begin(), rest.end());
        return path;
    }
    Node* upperLeft = TopLeftNeighbor();
    // The piece at the upper left is itself the source, so the path ends here.
    if (HoldsMovable(upperLeft)) return path;
    for (Node* side : {upperLeft, TopRightNeighbor()}) {
        if (EmptyThrough(side) && side->GetSourceNode()) {
            auto rest = side->GetMovePath();
            path.insert(path.end(), rest.begin(), rest.end());
            return path;
        }
    }
    return path;
}

bool Node::CanGenerateNewItem() {
    if (!CanStoreItem()) return false;
    for (Node* above = TopNeighbor(); above; above = above->TopNeighbor()) {
        if (!above->CanGoThrough()) return false;
        // A fixed piece anywhere above blocks new ones; movable pieces do not.
        if (const Item* piece = above->item.Get(); piece && !piece->Movable()) return false;
    }
    return true;
}
