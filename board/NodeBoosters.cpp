// The oven booster's mark on a cell.

#include "board/Board.h"
#include "board/Node.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "game-data/paths/PrefabPath.h"

void Node::AddOvenBoosterActive() {
    Board* b = board.Get();
    // Loaded from the built-in resources directly, not through the patched lookup.
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath::BoosterActive());
    if (!b || !prefab) return;
    engine::GameObject* mark = engine::Instantiate(prefab, transform(), false);
    if (!mark) return;
    mark->transform()->SetLocalPosition(b->NodeLocalPosition(i, j));
    ovenActive = mark;
}

void Node::RemoveOvenBoosterActive() {
    if (engine::GameObject* mark = ovenActive.Get()) engine::Destroy(mark);
    ovenActive.Reset();
}
