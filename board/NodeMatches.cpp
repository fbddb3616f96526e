// Runs through a cell.

#include "board/Item.h"
#include "board/Node.h"

namespace {
bool Counted(const MatchMap& map, int order) {
    for (const auto& entry : map)
        if (entry.first == order) return true;
    return false;
}
}  // namespace

// Walks one line by recursion, adding each fitting piece to the caller's map. The `Counted` test
// ends the walk back: when the left neighbour looks right, it meets this cell already in the map
// and returns.
MatchMap& Node::FindMoreMatches(int color, MatchMap& countedNodes, FIND_DIRECTION direction) {
    Item* piece = item.Get();
    if (!piece || piece->destroying || piece->color != color || Counted(countedNodes, OrderOnBoard()) ||
        !piece->Matchable() || !piece->node)
        return countedNodes;
    countedNodes.emplace_back(OrderOnBoard(), piece);
    // The start cell first, then outward to the left (up), then outward to the right (down).
    if (direction == FIND_DIRECTION::ROW) {
        if (Node* left = LeftNeighbor()) left->FindMoreMatches(color, countedNodes, direction);
        if (Node* right = RightNeighbor()) right->FindMoreMatches(color, countedNodes, direction);
    } else if (direction == FIND_DIRECTION::COLUMN) {
        if (Node* top = TopNeighbor()) top->FindMoreMatches(color, countedNodes, direction);
        if (Node* bottom = BottomNeighbor()) bottom->FindMoreMatches(color, countedNodes, direction);
    }
    return countedNodes;
}

std::optional<std::vector<Item*>> Node::FindMatches(FIND_DIRECTION direction, int matches) {
    Item* piece = item.Get();
    // No value means there is no piece here that can match; an empty vector means there is one but
    // its run is too short.
    if (!piece || !piece->Matchable()) return std::nullopt;
    MatchMap map;
    if (direction != FIND_DIRECTION::COLUMN) {
        FindMoreMatches(piece->color, map, FIND_DIRECTION::ROW);
        if (static_cast<int>(map.size()) < matches) map.clear();
    }
    if (direction != FIND_DIRECTION::ROW) {
        // When both directions are searched, a row that is long enough keeps the start cell in the
        // map, so this call returns at once and the row is the result. With `matches` 3, a row of
        // 2 has been cleared and a column of 4 gives 4 pieces.
        FindMoreMatches(piece->color, map, FIND_DIRECTION::COLUMN);
        if (static_cast<int>(map.size()) < matches) map.clear();
    }
    std::vector<Item*> run;
    run.reserve(map.size());
    for (const auto& entry : map) run.push_back(entry.second);
    return run;
}
