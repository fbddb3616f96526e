#pragma once
// Waffle: layers (3 down to 1) under the piece; each destroyed cookie or special on it takes one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Node;

class Waffle : public engine::Behaviour {
public:
    WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
    engine::Ref<Node> node;

    static void Describe(engine::Reflect<Waffle>& r);
};
