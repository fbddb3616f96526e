// Dragging a piece toward a neighbour, the swap tween, and what the board does when it ends.

#include <cmath>

#include "board/Board.h"
#include "board/Fence.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/BoardServices.h"
#include "engine/input/Input.h"
#include "engine/tween/NamedTweens.h"
#include "engine/world/Camera.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
// Turns a drag into a swap and settles the outcome. Update measures the drag, SwapDirection picks
// the neighbour and checks that the move is allowed, and Swap starts two tweens, whose named
// callbacks carry on from there. OnCompleteSwap exchanges the cells, then either tweens the pieces
// back, fires a combination or lets the board look for matches. `swapDirection`, `neighborNode`
// and `swapItem` hold the swap in progress until Reset clears them, and the board's `lockSwap` is
// held from the start of the swap.
size_t RunLength(Node* n) {
    if (!n) return 0;
    auto run = n->FindMatches(FIND_DIRECTION::NONE, 3);
    return run ? run->size() : 0;
}

// What a rainbow can be combined with: a plain cookie, a breaker or another rainbow. The pointer
// must not be null.
bool PlainBreakerOrRainbow(const Item* p) {
    return p->IsCookie() || p->IsBreaker() || p->type == ITEM_TYPE::COOKIE_RAINBOW;
}

float SwapTime() {
    const Configure* c = Configure::instance();
    return c ? c->swapTime : 0.2f;
}
}  // namespace

// ---- drag
// --------------------------------------------------------------------------------------------------

void Item::Update() {
    if (!drag) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    Vector3 pointer = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // Depth is dropped, so the delta is measured in the board's plane only.
    pointer.z = 0;
    deltaPosition = mousePostion - pointer;
    // The direction is chosen once per drag. While it is non-zero, further pointer movement cannot
    // pick another neighbour.
    if (swapDirection == Vector3::zero()) SwapDirection(deltaPosition);
}

// Ends the drag and forgets the partner. Callers that still need `swapItem` must use it before
// this call.
void Item::Reset() {
    drag = false;
    swapDirection = Vector3::zero();
    neighborNode.Reset();
    swapItem.Reset();
}

void Item::SwapDirection(Vector3 delta) {
    // Movement up to 0.1 is ignored and the drag goes on, so a slight tremble does not choose a
    // direction. A delta of (0.3, -0.1) is long enough and selects the left neighbour.
    if (std::sqrt(delta.x * delta.x + delta.y * delta.y) <= 0.1f) return;
    Node* here = node.Get();
    if (!here) return;
    Node* target = nullptr;
    SWAP_DIRECTION direction = SWAP_DIRECTION::NONE;
    float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
    // The delta is where the drag began minus where the pointer is: positive x means it moved left.
    if (ax > ay) {
        if (delta.x > 0) {
            // The vector keeps the sign of the delta, so it points away from the movement: a drag
            // to the left stores +1. Swap only needs it to be non-zero.
            swapDirection = {1, 0, 0};
            target = here->LeftNeighbor();
            direction = SWAP_DIRECTION::LEFT;
        } else {
            swapDirection = {-1, 0, 0};
            target = here->RightNeighbor();
            direction = SWAP_DIRECTION::RIGHT;
        }
    } else if (ay > ax) {
        if (delta.y > 0) {
            swapDirection = {0, 1, 0};
            target = here->BottomNeighbor();
            direction = SWAP_DIRECTION::BOTTOM;
        } else {
            swapDirection = {0, -1, 0};
            target = here->TopNeighbor();
            direction = SWAP_DIRECTION::TOP;
        }
    }
    Item* other = target ? target->item.Get() : nullptr;
    if (!other || !other->Movable()) target = nullptr;
    // The null test must come first, as the fence check is given the target. An exact diagonal
    // also ends here, since it chose no target. Any refusal ends the whole drag, not just this
    // frame's attempt.
    if (!target || !CheckHelpSwapable(direction) || FenceInTwoItems(direction, here, target)) {
        Reset();
        return;
    }
    neighborNode = target;
    swapItem = other;
    if (Board* b = board.Get()) {
        b->touchedItem = this;
        b->swappedItem = other;
    }
    // Not forced: the swap costs a move if it stands, and can be sent back if it achieves nothing.
    Swap(false);
}

// During a listed help step, only one pair of cells may be swapped, from either end. At level 1,
// step 2, cell 10 may go down or cell 17 up. Cell numbers depend on the level's column count: 10
// and 17 lie one above the other only with seven columns.
bool Item::CheckHelpSwapable(SWAP_DIRECTION direction) const {
    struct Allowed {
        int level, step, cellA;
        SWAP_DIRECTION dirA;
        int cellB;
        SWAP_DIRECTION dirB;
    };
    using D = SWAP_DIRECTION;
    static const Allowed kSteps[] = {
        {1, 2, 10, D::BOTTOM, 17, D::TOP},   {2, 1, 1, D::BOTTOM, 8, D::TOP},
        {2, 2, 9, D::BOTTOM, 16, D::TOP},    {3, 1, 2, D::BOTTOM, 10, D::TOP},
        {3, 2, 19, D::BOTTOM, 27, D::TOP},   {4, 1, 23, D::RIGHT, 24, D::LEFT},
        {4, 2, 41, D::RIGHT, 42, D::LEFT},   {5, 1, 21, D::RIGHT, 22, D::LEFT},
        {141, 1, 45, D::RIGHT, 46, D::LEFT},
    };
    const LevelLoader* loader = LevelLoader::instance();
    const Node* here = node.Get();
    if (!loader || !here) return true;
    int step = BoardServices::Help().step();
    for (const Allowed& a : kSteps) {
        // The first entry for this level and step decides alone. Levels and steps without an entry
        // are unrestricted, as the final return shows.
        if (a.level != loader->level || a.step != step) continue;
        int cell = here->OrderOnBoard();
        return (cell == a.cellA && direction == a.dirA) || (cell == a.cellB && direction == a.dirB);
    }
    return true;
}

bool Item::FenceInTwoItems(SWAP_DIRECTION dir, Node* orignal, Node* target) const {
    const Board* b = board.Get();
    return b ? b->FenceInTwoItems(dir, orignal, target) : false;
}

// ---- the swap
// ----------------------------------------------------------------------------------------------

void Item::Swap(bool forced) {
    // A swap needs a direction, a neighbour and a partner, all set beforehand; otherwise nothing
    // happens and the lock is not taken.
    Item* other = swapItem.Get();
    if (swapDirection == Vector3::zero() || !neighborNode || !other) return;
    // Held from now, not only from the tween's first frame, so no second drag starts in between.
    if (Board* b = board.Get()) b->lockSwap = true;
    // Both shakes stop before the positions are read, because those readings become the targets of
    // the tweens.
    StopLandingShake();
    other->StopLandingShake();
    Vector3 here = transform()->localPosition(), there = other->transform()->localPosition();
    float time = SwapTime();
    // Only this piece's tween carries callbacks, so the outcome is settled once per pair. They are
    // given by name, so renaming a method means changing its string too.
    engine::NamedTweens::MoveTo(gameObject(), {.position = there,
                                               .isLocal = true,
                                               .time = time,
                                               .ease = engine::Ease::Linear,
                                               .onStart = "OnStartSwap",
                                               .onComplete = "OnCompleteSwap",
                                               .onCompleteParams = {{"forced", forced}}});
    engine::NamedTweens::MoveTo(
        other->gameObject(), {.position = here, .isLocal = true, .time = time, .ease = engine::Ease::Linear});
}

void Item::OnStartSwap() {
    // The dragged piece is raised for the length of the tween; both completion callbacks put it
    // back to 0.
    SetSortingOrder(1);
    GameServices::Audio().SwapAudio();
    if (Board* b = board.Get()) {
        b->lockSwap = true;
        b->HideHint();
        b->dropTime = 1;
    }
    BoardServices::Help().Hide();
}

void Item::OnCompleteSwap(const engine::Params& args) {
    bool forced = args.Has("forced") && args["forced"].AsBool();
    SetSortingOrder(0);
    Board* b = board.Get();
    Item* other = swapItem.Get();
    // A piece or its cell may have gone while the tween ran. The lock is released here, because
    // this exit starts nothing that would release it later.
    if (!b || !other || !node || !other->node) {
        Reset();
        if (b) b->lockSwap = false;
        return;
    }
    // The cells are exchanged before the runs are counted, since runs are found through the cells.
    // If the swap fails, SwapItemBack undoes this.
    SwapItem();
    size_t mine = RunLength(node.Get()), theirs = RunLength(other->node.Get());
    bool rainbowPair = (type == ITEM_TYPE::COOKIE_RAINBOW && PlainBreakerOrRainbow(other)) ||
                       (other->type == ITEM_TYPE::COOKIE_RAINBOW && PlainBreakerOrRainbow(this));
    bool combo = rainbowPair || (IsBreaker() && other->IsBreaker());
    const Configure* config = Configure::instance();
    // The swap is sent back only if neither cell has a run, the pair is no combination, it was not
    // forced and checking is on. A missing configuration counts as checking on.
    if (mine < 1 && theirs < 1 && !combo && !forced && (!config || config->checkSwap)) {
        // The pieces have already traded places, so these fresh readings send each one home. The
        // cells stay exchanged until OnCompleteSwapBack.
        Vector3 here = transform()->localPosition(), there = other->transform()->localPosition();
        float time = SwapTime();
        engine::NamedTweens::MoveTo(gameObject(), {.position = there,
                                                   .isLocal = true,
                                                   .time = time,
                                                   .ease = engine::Ease::Linear,
                                                   .onStart = "OnStartSwapBack",
                                                   .onComplete = "OnCompleteSwapBack"});
        engine::NamedTweens::MoveTo(
            other->gameObject(),
            {.position = here, .isLocal = true, .time = time, .ease = engine::Ease::Linear});
        return;
    }
    // Only a swap made by the player and not sent back costs a move.
    if (!forced) {
        b->moveLeft -= 1;
        b->Top().DecreaseMoves(false);
    }
    if (combo) {
        // The calls below can remove the partner, so it is held by reference and fetched again
        // before each one.
        engine::Ref<Item> self(this), partner(other);
        StartCoroutine(RainbowDestroy(self, partner), "RainbowDestroy");
        // The tasks and calls below re-check that both pieces still stand where they were.
        if (Item* p = partner.Get()) TwoColRowBreakerDestroy(this, p);
        if (Item* p = partner.Get()) TwoBombBreakerDestroy(this, p);
        if (Item* p = partner.Get()) TwoXBreakerDestory(this, p);
        if (Item* p = partner.Get()) ColRowBreakerAndBombBreakerDestroy(this, p);
        if (Item* p = partner.Get()) ColRowBreakerAndXBreakerDestroy(this, p);
        if (Item* p = partner.Get()) BombBreakerAndXBreakerDestroy(this, p);
    } else {
        // This points from the partner to this piece, along the line of the swap. After a sideways
        // swap, x dominates and a run of four earns a row breaker; after a vertical one, a column
        // breaker.
        Vector3 towardThis = transform()->localPosition() - other->transform()->localPosition();
        // The first case that fits wins and sets one `next`. With runs of 3 and 5, the partner is
        // marked to become a rainbow; with 3 and 3, neither is marked.
        if (mine == 4) {
            next = GetColRowBreaker(type, towardThis);
        } else if (theirs == 4) {
            other->next = GetColRowBreaker(other->type, -towardThis);
        } else if (mine > 4) {
            next = ITEM_TYPE::COOKIE_RAINBOW;
        } else if (theirs > 4) {
            other->next = ITEM_TYPE::COOKIE_RAINBOW;
        }
        b->FindMatches();
    }
    Reset();
}

void Item::OnStartSwapBack() {
    SetSortingOrder(1);
    GameServices::Audio().SwapBackAudio();
    if (BoardServices::Help().IsObjectActive()) BoardServices::Help().HideOnSwapBack();
}

void Item::OnCompleteSwapBack() {
    SetSortingOrder(0);
    // The cells are restored first, so the positions set below are those of the original cells.
    // Setting them exactly removes any remainder of the tween, and Reset must wait because it
    // forgets the partner.
    SwapItemBack();
    if (Node* n = node.Get()) transform()->SetLocalPosition(n->BoardPosition());
    if (Item* other = swapItem.Get())
        if (Node* n = other->node.Get()) other->transform()->SetLocalPosition(n->BoardPosition());
    Reset();
    if (Board* b = board.Get()) {
        // The board is unlocked only now, with pieces and cells in agreement again, and then the
        // hint check starts.
        b->lockSwap = false;
        b->StartCoroutine(b->CheckHint(), "CheckHint");
    }
}

namespace {
// Keeps both directions of the link in step: each cell's `item` and that item's `node` must name
// each other. Both cells are checked before the first write, so the exchange happens completely or
// not at all.
void ExchangeCells(Item* a, Item* b) {
    Node* na = a->node.Get();
    Node* nb = b->node.Get();
    if (!na || !nb) return;
    na->item = b;
    nb->item = a;
    a->node = nb;
    b->node = na;
    a->transform()->SetParent(nb->transform(), true);
    b->transform()->SetParent(na->transform(), true);
}
}  // namespace

void Item::SwapItem() {
    if (Item* other = swapItem.Get()) ExchangeCells(this, other);
}

// The exchange is its own inverse, so running it a second time restores the original cells.
void Item::SwapItemBack() {
    if (Item* other = swapItem.Get()) ExchangeCells(this, other);
}
