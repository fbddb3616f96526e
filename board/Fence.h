#pragma once
// Fence: closes one side of its cell (Top, Bottom, Left, Right); no swap crosses it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game-data/data/GameEnums.h"

class Node;

class Fence : public engine::Behaviour {
public:
    FENCE_TYPE type = FENCE_TYPE::NONE;
    engine::Ref<Node> node;

    /// Whether this fence stops a swap toward `dir` (with `Oppose`, a swap arriving from the opposite side).
    /// SWAP_DIRECTION::NONE is never stopped.
    bool CannotSwap(SWAP_DIRECTION dir, bool Oppose) const;

    static void Describe(engine::Reflect<Fence>& r);
};
