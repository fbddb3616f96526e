// The piece's fields, its look on the board, and what it shows when it goes.

#include "board/Item.h"

#include "board/Board.h"
#include "board/Node.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tween/NamedTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/data/ItemKind.h"

// A renderer on the piece's own object wins; otherwise one on a child is used.
engine::SpriteRenderer* Item::Renderer() const {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer : GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Item::SetSortingOrder(int order) {
    if (auto* renderer = Renderer()) renderer->sortingOrder = order;
}

ITEM_TYPE Item::SetType(ITEM_TYPE t) {
    type = t;
    // Only these kinds carry their colour in the type. For any other kind `color` keeps its
    // earlier value, so a caller that needs a different one must set it.
    if (ItemKind::InCookieGroup(t) || ItemKind::IsXBreaker(t)) color = ItemKind::ColorOf(t);
    return type;
}

void Item::StopLandingShake() {
    if (landingShake_.IsActive()) landingShake_.Kill();
}

// Clears only the piece's own link to its cell; the cell's link to the piece is not touched here.
void Item::LeaveBoard() {
    engine::NamedTweens::Stop(gameObject());
    StopLandingShake();
    if (Board* b = board.Get()) {
        // Each flag says whether this piece is in that counter. Both are cleared below, so a
        // second call takes nothing off again; a count left too high would keep Board::Update from
        // returning to WAITING_USER_SWAP.
        if (dropping) b->droppingItems -= 1;
        if (destroyCounted_) b->destroyingItems -= 1;
    }
    dropping = false;
    destroyCounted_ = false;
    destroying = true;  // nothing may start its destroy road any more
    node.Reset();
}

// Spawns at the piece's x and y but at a fixed depth of -12; a piece without a board shows
// nothing.
void Item::ShowEffect(const std::string& path) const {
    if (Board* b = board.Get()) {
        engine::Vector3 at = transform()->position();
        at.z = -12;
        b->SpawnEffect(path, at);
    }
}

void Item::ShowStripe(const std::string& path, float degrees, bool builtInOnly) const {
    Board* b = board.Get();
    if (!b) return;
    // `builtInOnly` loads straight from Resources instead of through the board's LoadTemplate; a
    // board is needed in both cases.
    std::shared_ptr<engine::Template> prefab =
        builtInOnly ? engine::Resources::Load<engine::Template>(path) : b->LoadTemplate(path);
    if (!prefab) return;
    engine::GameObject* stripe = engine::Instantiate(prefab, nullptr, false);
    if (!stripe) return;
    engine::Vector3 at = transform()->position();
    stripe->transform()->SetPosition({at.x, at.y, -12});
    stripe->transform()->SetRotation(engine::Quaternion::AngleAxis(degrees, {0, 0, -1}));
    engine::Destroy(stripe, 1.0f);
}

// The strings are the names by which reflection finds these members, so renaming one means
// changing whatever looks it up by name.
void Item::Describe(engine::Reflect<Item>& r) {
    r.Base<engine::Behaviour>();
    r.Field("color", &Item::color).Field("type", &Item::type).Field("next", &Item::next);
    r.Field("effect", &Item::effect).Field("board", &Item::board).Field("node", &Item::node);
    r.Method("OnStartSwap", &Item::OnStartSwap);
    r.Method("OnCompleteSwap", &Item::OnCompleteSwap);
    r.Method("OnStartSwapBack", &Item::OnStartSwapBack);
    r.Method("OnCompleteSwapBack", &Item::OnCompleteSwapBack);
    r.Method("OnStartDestroy", &Item::OnStartDestroy);
    r.Method("OnCompleteDestroy", &Item::OnCompleteDestroy);
    r.Method("OnStartDrop", &Item::OnStartDrop);
    r.Method("OnCompleteDrop", &Item::OnCompleteDrop);
    r.Method("CompleteChangeToBig", &Item::CompleteChangeToBig);
    r.Method("ResetDestroying", &Item::ResetDestroying);
}
