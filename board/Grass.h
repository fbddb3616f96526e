#pragma once
// Grass: the cell is covered with grass (a Grass target counts each cell where it grows).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Node;

class Grass : public engine::Behaviour {
public:
    Grass_TYPE type = Grass_TYPE::NONE;
    engine::Ref<Node> node;

    static void Describe(engine::Reflect<Grass>& r);
};
