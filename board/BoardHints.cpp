// Hints, no-move detection and reshuffle. First form: the check finds nothing and shows nothing, so a board
// without moves is not detected yet; hiding a hint and the recolouring are real.

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/NamedTweens.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"

void Board::Hint() {
    StartCoroutine(CheckHint(), "CheckHint");
}

engine::Coroutine Board::CheckHint() {
    co_return;
}

bool Board::GetHintByRainbowItem() {
    return false;
}
bool Board::GetHintByBreaker() {
    return false;
}
bool Board::GetHintByColor() {
    return false;
}

void Board::CheckHintNode(Node* node, int color, bool needMove) {
    Item* piece = node ? node->item.Get() : nullptr;
    if (!piece || piece->color != color || (needMove && !piece->Movable()) || !piece->Matchable()) return;
    hintItems.emplace_back(piece);
}

std::vector<int>& Board::Shuffle(std::vector<int>& list) {
    for (int k = static_cast<int>(list.size()) - 1; k >= 1; --k) {
        int other = engine::Random::Hint().Range(0, k + 1);
        std::swap(list[k], list[other]);
    }
    return list;
}

engine::Coroutine Board::ShowHint() {
    co_return;
}

void Board::OnCompleteShowHint(const engine::Params& args) {
    if (Item* piece = args.Has("item") ? args["item"].AsRef<Item>().Get() : nullptr)
        engine::NamedTweens::RotateTo(piece->gameObject(), {.rotation = {0, 0, 0}, .time = 0.2f});
}

void Board::HideHint() {
    for (auto& ref : hintItems) {
        Item* piece = ref.Get();
        if (!piece) continue;
        engine::NamedTweens::Stop(piece->gameObject(), "HintAnimation");
        engine::NamedTweens::RotateTo(piece->gameObject(), {.rotation = {0, 0, 0}, .time = 0.2f});
    }
    hintItems.clear();
}

void Board::NoMoveRegenerate() {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    std::vector<engine::Ref<Item>> cookies;
    for (Item* piece : GetListItems())
        if (piece && piece->Movable() && piece->IsCookie()) cookies.emplace_back(piece);
    for (auto& ref : cookies) {
        Item* piece = ref.Get();
        Node* n = piece ? piece->node.Get() : nullptr;
        if (!n) continue;
        int colour = loader->RandomColor();
        piece->color = colour;
        if (ItemKind::IsColour(colour)) n->ChangeNodeItemToTargetType(ItemKind::Cookie(colour), false);
    }
}
