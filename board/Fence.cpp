/*
 * Decides from a fence's side whether it blocks a swap, and registers its fields for reflection.
 */
#include "board/Fence.h"

#include "board/Node.h"

// With `Oppose` the fence belongs to the cell being entered, so a TOP swap is stopped by its
// Bottom side.
bool Fence::CannotSwap(SWAP_DIRECTION dir, bool Oppose) const {
    switch (dir) {
        case SWAP_DIRECTION::TOP:
            return type == (Oppose ? FENCE_TYPE::Bottom : FENCE_TYPE::Top);
        case SWAP_DIRECTION::RIGHT:
            return type == (Oppose ? FENCE_TYPE::Left : FENCE_TYPE::Right);
        case SWAP_DIRECTION::BOTTOM:
            return type == (Oppose ? FENCE_TYPE::Top : FENCE_TYPE::Bottom);
        case SWAP_DIRECTION::LEFT:
            return type == (Oppose ? FENCE_TYPE::Right : FENCE_TYPE::Left);
        case SWAP_DIRECTION::NONE:
            break;
    }
    return false;
}

void Fence::Describe(engine::Reflect<Fence>& r) {
    r.Base<engine::Behaviour>();
    r.Field("type", &Fence::type).Field("node", &Fence::node);
}
