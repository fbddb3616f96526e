#pragma once
// Tile: the floor of a cell. Light and dark tiles hold pieces; a pass-through tile lets falling pieces
// through; NONE is no cell at all. The tile also draws the board's edge (SetBorder).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Node;

class Tile : public engine::Behaviour {
public:
    TILE_TYPE type = TILE_TYPE::NONE;
    engine::Ref<Node> node;
    float borderPosition = 0.55f;  // distance of a border piece from the tile's centre

    /// True for NONE and PASS_THROUGH: nothing can stand here.
    bool NoTile() const;
    /// True when `check` exists and its tile holds pieces (light or dark).
    static bool TileNode(const Node* check);

    /// Adds the border pieces of the top, bottom, left and right sides, in that order. A side gets one only
    /// when this tile holds pieces and the neighbour on that side does not.
    void SetBorder();

    static void Describe(engine::Reflect<Tile>& r);

private:
    void AddBorder(int side);
};
