/*
 * Answers whether a cell can hold pieces and builds the border of a tile out of separate pieces.
 * SetBorder runs AddBorder for each side; AddBorder looks at the neighbouring cells through the
 * tile's node, composes a template name from them and hangs the piece on the tile. TileNode is the
 * shared test, both for the neighbours that shape the name and for the one that suppresses the
 * side. The neighbours' tiles must therefore have their final type before SetBorder is called.
 */
#include "board/Tile.h"

#include "board/Board.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "game-data/paths/PrefabPath.h"

namespace {
enum Side { kTop, kBottom, kLeft, kRight };
}

bool Tile::NoTile() const {
    return type == TILE_TYPE::NONE || type == TILE_TYPE::PASS_THROUGH;
}

bool Tile::TileNode(const Node* check) {
    // A null cell, such as a missing neighbour, counts as no tile, so the callers pass neighbours
    // on unchecked.
    const Tile* tile = check ? check->tile.Get() : nullptr;
    return tile && (tile->type == TILE_TYPE::LIGHT_TILE || tile->type == TILE_TYPE::DARD_TILE);
}

void Tile::SetBorder() {
    for (int side : {kTop, kBottom, kLeft, kRight}) AddBorder(side);
}

void Tile::AddBorder(int side) {
    Node* n = node.Get();
    Board* board = n ? n->board.Get() : nullptr;
    if (!board || (type != TILE_TYPE::LIGHT_TILE && type != TILE_TYPE::DARD_TILE)) return;

    // Each side names its piece after the side and how its two ends meet the neighbouring cells: a bevel
    // where the diagonal cell is a tile, straight where the end's own neighbour is, a corner otherwise.
    Node* outside = nullptr;
    std::string name, folder;
    engine::Vector3 offset;
    auto end = [](const Node* diagonal, const Node* beside, const char* bevel, const char* straight,
                  const char* corner) {
        // The diagonal is tested first, so it wins when both cells are tiles. For a top side whose
        // only neighbouring tile is on the left, the ends give "top_" and "right_corner", and the
        // name becomes "top_top_right_corner".
        return TileNode(diagonal) ? bevel : TileNode(beside) ? straight : corner;
    };
    switch (side) {
        case kTop:
            outside = n->TopNeighbor();
            // Starts from a std::string because `end` returns plain char pointers, which cannot be
            // joined with +.
            name = std::string("top_") +
                   end(n->TopLeftNeighbor(), n->LeftNeighbor(), "left_bevel_", "top_", "left_corner_") +
                   end(n->TopRightNeighbor(), n->RightNeighbor(), "right_bevel", "top", "right_corner");
            folder = PrefabPath::TileBorderTop();
            offset = {0, borderPosition, 0};
            break;
        case kBottom:
            outside = n->BottomNeighbor();
            name = std::string("bottom_") +
                   end(n->BottomLeftNeighbor(), n->LeftNeighbor(), "left_bevel_", "bottom_", "left_corner_") +
                   end(n->BottomRightNeighbor(), n->RightNeighbor(), "right_bevel", "bottom", "right_corner");
            folder = PrefabPath::TileBorderBottom();
            offset = {0, -borderPosition, 0};
            break;
        case kLeft:
            outside = n->LeftNeighbor();
            name = std::string("left_") +
                   end(n->TopLeftNeighbor(), n->TopNeighbor(), "top_bevel_", "left_", "top_corner_") +
                   end(n->BottomLeftNeighbor(), n->BottomNeighbor(), "bottom_bevel", "left", "bottom_corner");
            folder = PrefabPath::TileBorderLeft();
            offset = {-borderPosition, 0, 0};
            break;
        default:
            outside = n->RightNeighbor();
            name =
                std::string("right_") +
                end(n->TopRightNeighbor(), n->TopNeighbor(), "top_bevel_", "right_", "top_corner_") +
                end(n->BottomRightNeighbor(), n->BottomNeighbor(), "bottom_bevel", "right", "bottom_corner");
            folder = PrefabPath::TileBorderRight();
            offset = {borderPosition, 0, 0};
            break;
    }
    // A neighbour that holds pieces leaves this side open. A null `outside` counts as empty, so
    // the border is drawn.
    if (TileNode(outside)) return;
    // Placed beside the tile, then made its child keeping that placement.
    auto prefab = board->LoadTemplate(folder + name);
    if (!prefab) return;
    engine::GameObject* piece =
        board->CreateLayerObject(folder + name, n->transform(), name, transform()->localPosition() + offset);
    if (piece) piece->transform()->SetParent(transform(), true);
}

void Tile::Describe(engine::Reflect<Tile>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &Tile::type).Field("node", &Tile::node).Field("borderPosition", &Tile::borderPosition);
}
