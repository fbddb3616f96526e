#pragma once
// Cage: over the piece. A caged piece cannot move but still matches; a hit breaks the cage, not the piece.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Node;

class Cage : public engine::Behaviour {
public:
    CAGE_TYPE type = CAGE_TYPE::NONE;
    engine::Ref<Node> node;

    static void Describe(engine::Reflect<Cage>& r);
};
