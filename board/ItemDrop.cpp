// A piece falling to its cell, straight or along the path of a diagonal fall.

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/tween/NamedTweens.h"
#include "engine/tween/Tweens.h"
#include "game-data/config/Configure.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
// The height of one cell in board-local units, used to turn a distance into a number of cells.
constexpr float kCell = 0.96f;
float DropTimePerCell() {
    const Configure* c = Configure::instance();
    return c ? c->dropTime : 0.1f;
}
}  // namespace

void Item::Drop() {
    if (dropping) return;
    Board* b = board.Get();
    Node* n = node.Get();
    if (!b || !n) return;
    dropping = true;
    Vector3 at = transform()->localPosition();
    // With the piece at y 4.0 and a path starting at 2.08, points at 3.04 and 4.0 are put in
    // front, then the loop ends.
    if (dropPath.size() > 1) {
        // The path starts level with the piece: cells are added above its first point.
        while (at.y > dropPath.front().y + 0.1f)
            dropPath.insert(dropPath.begin(), dropPath.front() + Vector3(0, kCell, 0));
        StopLandingShake();
        b->droppingItems += 1;
        // Only the height counts, so a diagonal step takes as long as a straight one.
        float time = (at.y - dropPath.back().y) / kCell * DropTimePerCell();
        engine::NamedTweens::MoveTo(gameObject(), {.path = dropPath,
                                                   .isLocal = true,
                                                   .time = time,
                                                   .ease = engine::Ease::Linear,
                                                   .onStart = "OnStartDrop",
                                                   .onComplete = "OnCompleteDrop"});
        return;
    }
    Vector3 goal = n->BoardPosition();
    // Already in place: no tween and no count, but the flag must be lowered or the next Drop would
    // be refused.
    if (std::fabs(at.x - goal.x) < 0.1f && std::fabs(at.y - goal.y) < 0.1f) {
        dropping = false;
        return;
    }
    StopLandingShake();
    b->droppingItems += 1;
    // A fall of 2.88 is three cells, 0.3 s at 0.1 s each.
    float time = (at.y - goal.y) / kCell * DropTimePerCell();
    engine::NamedTweens::MoveTo(gameObject(), {.position = goal,
                                               .isLocal = true,
                                               .time = time,
                                               .ease = engine::Ease::Linear,
                                               .onStart = "OnStartDrop",
                                               .onComplete = "OnCompleteDrop"});
}

void Item::OnCompleteDrop() {
    // The fall may have been ended by OnCompleteDestroy, and the count must not go down twice.
    if (!dropping) return;
    GameServices::Audio().DropAudio();
    if (Board* b = board.Get()) b->droppingItems -= 1;
    // A path left here would send the next straight fall along the old route.
    dropPath.clear();
    dropping = false;
    // Kept so that StopLandingShake can end it before another tween moves the piece.
    landingShake_ = engine::Tweens::ShakePosition(transform(), 0.2f, {0.1f, 0.1f, 0}, 500, 90, false, true);
}
