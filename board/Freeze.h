#pragma once
// Freeze: ice over the cell (3 layers down to 1). A frozen piece neither moves nor matches; a hit takes a
// layer instead of the piece.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Node;

class Freeze : public engine::Behaviour {
public:
    FREEZE_TYPE type = FREEZE_TYPE::NONE;
    engine::Ref<Node> node;

    static void Describe(engine::Reflect<Freeze>& r);
};
