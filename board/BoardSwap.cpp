// The board's per-frame touch input and its state step.

#include "board/Board.h"
#include "board/Fence.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "game-data/config/Configure.h"

namespace {
// `out` is written only when there is a main camera, so callers must test the result before using
// it.
bool PointerWorld(engine::Vector3& out) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    out = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    out.z = 0;
    return true;
}

// The collider may sit on a child of the piece, so the search climbs from the hit object to its
// parents.
Item* ItemAt(engine::Vector3 world) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    return hit ? hit->gameObject()->GetComponentInParent<Item>() : nullptr;
}
}  // namespace

// Input is read before the state step, so a board that settles in this frame accepts touches from
// the next one.
void Board::Update() {
    HandleInput();
    // A combo task that still runs puts the state back itself when it ends (BoardCombos.cpp).
    if (state == GAME_STATE::DESTROYING_ITEMS && !lockSwap && destroyingItems == 0 && droppingItems == 0 &&
        flyingItems == 0 && matching == 0 && destroyingTasks == 0)
        state = GAME_STATE::WAITING_USER_SWAP;
}

void Board::HandleInput() {
    const Configure* config = Configure::instance();
    if (state != GAME_STATE::WAITING_USER_SWAP || lockSwap || moveLeft <= 0 ||
        (config && config->touchIsSwallowed))
        return;
    engine::Vector3 world;
    if (booster != BOOSTER_TYPE::NONE) {
        if (engine::Input::GetMouseButtonDown(0) && PointerWorld(world))
            if (Item* piece = ItemAt(world)) DestroyBoosterItems(piece);
        // While a booster is chosen no drag can start: this return is reached even in frames
        // without a press.
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        if (!PointerWorld(world)) return;
        Item* piece = ItemAt(world);
        if (!piece || !piece->Movable()) return;
        piece->drag = true;
        piece->mousePostion = world;
        piece->deltaPosition = engine::Vector3::zero();
        piece->SendMessage("OnPointerDown", {}, engine::SendMessageOptions::DontRequireReceiver);
        // These flags are cleared only when the press lands on a movable piece; the returns above
        // leave them as they were.
        skipGenerateGingerbread = false;
        movingGingerbread = false;
        generatingGingerbread = false;
        pestEatingCooking = false;
        generatingPest = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // Every drag ends with the release, also one released away from its piece: a piece left dragging
        // would swap at the next pointer move without a press.
        for (auto& ref : nodes) {
            Item* piece = ref ? ref->item.Get() : nullptr;
            if (piece && piece->drag) {
                piece->drag = false;
                piece->swapDirection = engine::Vector3::zero();
            }
        }
    }
}

// Checks both sides of the shared edge. A swap to the RIGHT is stopped by a Right fence on the
// starting cell or a Left fence on the target cell. The target's fence counts only while that cell
// holds a piece.
bool Board::FenceInTwoItems(SWAP_DIRECTION dir, Node* orignal, Node* target) const {
    Fence* from = orignal ? orignal->fence.Get() : nullptr;
    Fence* to = target && target->item ? target->fence.Get() : nullptr;
    if (!from && !to) return false;
    return (from && from->CannotSwap(dir, false)) || (to && to->CannotSwap(dir, true));
}
