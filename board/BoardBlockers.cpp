// The blockers' turn, run by the end-of-turn dispatch: gingerbread climbs, leaves at the top and comes up in
// the bottom row; pests eat a piece and hatch; pollution spreads to a neighbour; opened magic boxes spray
// four cookies each. Every replacement here takes the old piece off at once (no destroy road, so nothing is
// counted for a target), so a cell never holds two pieces when a step ends.
//
// A draw from an empty list draws nothing: a level without gingerbread markers makes no gingerbread, a pest
// with nothing to eat stays, and a box sprays only as many cookies as there are pieces left to hit.

#include <algorithm>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/NamedTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
constexpr int kBoxCookies = 4;
constexpr float kPestMoveTime = 0.3f;
constexpr float kCookieFlyTime = 0.4f;

float SwapTime() {
    const Configure* c = Configure::instance();
    return c ? c->swapTime : 0.2f;
}

/// One entry drawn uniformly; null for an empty list.
template <class T>
T* Draw(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[engine::Random::Logic().Range(0, static_cast<int>(list.size()))];
}

/// Takes `piece` off the board at once: no tween completion, no busy counter, no target.
void TakeOff(Item* piece) {
    if (!piece) return;
    Node* cell = piece->node.Get();
    if (cell && cell->item.Get() == piece) cell->item.Reset();
    piece->LeaveBoard();
    engine::Destroy(piece->gameObject());
}

/// The cell a tween's parameters name: "node" when given, else the cell of "item".
Node* CellOf(const engine::Params& args) {
    if (args.Has("node"))
        if (Node* cell = args["node"].AsRef<Node>().Get()) return cell;
    Item* piece = args.Has("item") ? args["item"].AsRef<Item>().Get() : nullptr;
    return piece ? piece->node.Get() : nullptr;
}
}  // namespace

// ---- gingerbread ----

bool Board::IsGingerbreadTarget() const {
    const LevelLoader* l = LevelLoader::instance();
    if (!l) return false;
    for (TARGET_TYPE t : {l->target1Type, l->target2Type, l->target3Type, l->target4Type})
        if (t == TARGET_TYPE::GINGERBREAD) return true;
    return false;
}

std::vector<Item*> Board::GingerbreadOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsGingerbread()) out.push_back(piece);
    return out;
}

bool Board::MoveGingerbread() {
    if (!IsGingerbreadTarget() || movingGingerbread) return false;
    movingGingerbread = true;
    // References: a gingerbread that leaves replaces itself, and the next one must not read a stale piece.
    std::vector<engine::Ref<Item>> all;
    for (Item* piece : GingerbreadOnBoard()) all.emplace_back(piece);
    for (auto& ref : all) {
        Item* gingerbread = ref.Get();
        Node* cell = gingerbread ? gingerbread->node.Get() : nullptr;
        if (!cell) continue;
        Item* upper = GetUpperItem(cell);
        Node* upperCell = upper ? upper->node.Get() : nullptr;
        if (upper && upperCell && !upper->IsGingerbread() && !cell->cage) {
            // Climb: the two exchange cells and slide into each other's place.
            gingerbread->neighborNode = upperCell;
            gingerbread->swapItem = upper;
            touchedItem = gingerbread;
            swappedItem = upper;
            gingerbread->SwapItem();
            if (engine::SpriteRenderer* renderer = gingerbread->Renderer()) renderer->sortingOrder = 1;
            for (Item* mover : {gingerbread, upper}) {
                mover->StopLandingShake();
                Node* goal = mover->node.Get();
                engine::NamedTweens::MoveTo(mover->gameObject(),
                                            {.position = NodeLocalPosition(goal->i, goal->j),
                                             .isLocal = true,
                                             .time = SwapTime(),
                                             .ease = engine::Ease::Linear});
            }
        } else if (!upper || !upperCell) {
            // Nothing above: it leaves the board at the top as a cookie of a drawn colour.
            LevelLoader* loader = LevelLoader::instance();
            int colour = loader ? loader->RandomColor() : 0;
            if (colour < 1 || colour > 6) continue;  // a level without cookie weights: it stays
            GameServices::Audio().GingerbreadExplodeAudio();
            gingerbread->color = colour;
            ITEM_TYPE cookie = gingerbread->ChangeSpriteAndType(colour);
            cell->ChangeNodeItemToTargetType(cookie, false);
            skipGenerateGingerbread = true;
        }
        // Otherwise blocked by a gingerbread or its own cage: it stays.
    }
    return !all.empty();
}

bool Board::GenerateGingerbread() {
    if (!IsGingerbreadTarget() || skipGenerateGingerbread) return false;
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    const TARGET_TYPE types[] = {loader->target1Type, loader->target2Type, loader->target3Type,
                                 loader->target4Type};
    const int left[] = {target1Left, target2Left, target3Left, target4Left};
    int needed = 0;
    for (int k = 0; k < 4; ++k)
        if (types[k] == TARGET_TYPE::GINGERBREAD) needed += left[k];
    if (needed == 0) return false;
    if (static_cast<int>(GingerbreadOnBoard().size()) >= loader->maxGingerbread || generatingGingerbread)
        return false;
    // The coin may skip a turn, but never more than two in a row.
    if (engine::Random::Logic().Range(0, 2) == 0 && skipGingerbreadCount < 2) {
        skipGingerbreadCount += 1;
        return false;
    }
    skipGingerbreadCount = 0;
    generatingGingerbread = true;
    if (loader->gingerbreadMarkers.empty()) return false;
    const auto& markers = loader->gingerbreadMarkers;
    int column = markers[engine::Random::Logic().Range(0, static_cast<int>(markers.size()))];
    Node* cell = GetNode(loader->row - 1, column);
    Item* piece = cell ? cell->item.Get() : nullptr;
    if (!piece) return false;
    if (piece->CanChangeToGingerbread(ITEM_TYPE::GINGERBREAD_RANDOM)) {
        ITEM_TYPE kind = loader->RandomGingerbread();
        // No gingerbread with a weight: the piece stays rather than leave an empty cell.
        if (ItemKind::IsGingerbread(kind)) cell->ChangeNodeItemToTargetType(kind, false);
    }
    return true;
}

// ---- pests ----

std::vector<Item*> Board::GetPestOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->type == ITEM_TYPE::Pest) out.push_back(piece);
    return out;
}

std::vector<Item*> Board::GetCanEatItemOnBoardOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsCanEatByPest()) out.push_back(piece);
    return out;
}

bool Board::DoPestEatAction() {
    if (pestEatingCooking) return false;
    pestEatingCooking = true;
    std::vector<Item*> pests = GetPestOnBoard();
    for (Item* pest : pests) {
        // Drawn again for each pest, so two pests may choose one piece and become one pest there.
        Item* meal = Draw(GetCanEatItemOnBoardOnBoard());
        if (!meal) continue;
        engine::NamedTweens::MoveTo(
            pest->gameObject(), {.position = meal->transform()->position(),
                                 .time = kPestMoveTime,
                                 .ease = engine::Ease::Linear,
                                 .onComplete = "OnCompletePestMove",
                                 .onCompleteTarget = gameObject(),
                                 .onCompleteParams = {{"item", meal}, {"pest", pest}, {"node", meal->node}}});
    }
    return !pests.empty();
}

void Board::OnCompletePestMove(const engine::Params& args) {
    Item* pest = args.Has("pest") ? args["pest"].AsRef<Item>().Get() : nullptr;
    Node* cell = CellOf(args);
    if (!pest || !cell) return;
    if (Node* from = pest->node.Get(); from && from->item.Get() == pest) from->item.Reset();
    if (Item* eaten = cell->item.Get())
        SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(eaten->color)),
                    eaten->transform()->position());
    TakeOff(pest);
    // The second of two pests that chose one piece replaces the pest the first one made.
    cell->ChangeNodeItemToTargetType(ITEM_TYPE::Pest, false);
}

bool Board::GeneratePest() {
    const LevelLoader* loader = LevelLoader::instance();
    int maxPest = loader ? loader->maxPest : 0;
    if (static_cast<int>(GetPestOnBoard().size()) >= maxPest || generatingPest) return false;
    generatingPest = true;
    Item* chosen = Draw(GetCanEatItemOnBoardOnBoard());
    Node* cell = chosen ? chosen->node.Get() : nullptr;
    if (!cell) return false;
    SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(chosen->color)),
                chosen->transform()->position());
    cell->ChangeNodeItemToTargetType(ITEM_TYPE::Pest, false);
    return true;
}

// ---- pollution ----

std::vector<Item*> Board::GetPollutionOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsPollution()) out.push_back(piece);
    return out;
}

std::vector<Item*> Board::GetPollutionNeiBorItemOnBoard() {
    std::vector<Item*> out;
    for (Item* pollution : GetPollutionOnBoard())
        if (Node* n = pollution->node.Get())
            for (Item* piece : n->GetNeiBorCanToPollution())
                if (std::find(out.begin(), out.end(), piece) == out.end()) out.push_back(piece);
    return out;
}

void Board::GeneratePollution() {
    // One piece a turn, however many pollution pieces there are.
    Item* chosen = Draw(GetPollutionNeiBorItemOnBoard());
    if (Node* cell = chosen ? chosen->node.Get() : nullptr)
        cell->ChangeNodeItemToTargetType(ITEM_TYPE::Pollution, false);
}

// ---- magic boxes ----

void Board::AddToMagicBoxList(Item* magicBox) {
    Node* n = magicBox ? magicBox->node.Get() : nullptr;
    if (!n) return;
    for (auto& queued : magicBoxList)
        if (queued.Get() == n) return;
    magicBoxList.emplace_back(n);
}

std::vector<Item*> Board::GetCanExchangeOnBoard() {
    return GetCanEatItemOnBoardOnBoard();
}

void Board::GenearteSomeSameColorCookie() {
    std::vector<Item*> targets = GetCanExchangeOnBoard();
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader || loader->boxUsingCookies.empty()) return;
    const auto& kinds = loader->boxUsingCookies;
    // One kind for every cookie of every box this turn.
    ITEM_TYPE kind = kinds[engine::Random::Logic().Range(0, static_cast<int>(kinds.size()))];
    for (auto& queued : magicBoxList) {
        Node* cell = queued.Get();
        Item* box = cell ? cell->item.Get() : nullptr;
        if (!box || !box->IsMagicBox()) continue;
        engine::Ref<Item> boxRef(box), previous(box);
        Vector3 home = NodeLocalPosition(cell->i, cell->j);
        for (int k = 0; k < kBoxCookies && !targets.empty(); ++k) {
            // Each burst stands where the cookie before it was put (the first at the box).
            if (Item* before = previous.Get())
                SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(before->color)),
                            before->transform()->position());
            Item* cookie = cell->GenerateItem(kind);
            if (!cookie) break;
            // A flying cookie belongs to no cell: the box keeps its own until it is refilled.
            cookie->node.Reset();
            cell->item = boxRef;
            cookie->transform()->SetLocalPosition(home + Vector3(engine::Random::Logic().Range(-0.5f, 0.5f),
                                                                 engine::Random::Logic().Range(0.0f, 0.5f),
                                                                 0));
            // No piece is hit twice in one turn.
            int pick = engine::Random::Logic().Range(0, static_cast<int>(targets.size()));
            Item* target = targets[static_cast<size_t>(pick)];
            targets.erase(targets.begin() + pick);
            engine::NamedTweens::MoveTo(
                cookie->gameObject(),
                {.position = target->transform()->position(),
                 .time = kCookieFlyTime,
                 .ease = engine::Ease::InCubic,
                 .onComplete = "OnCompleteCookieMove",
                 .onCompleteTarget = gameObject(),
                 .onCompleteParams = {{"item", target}, {"temp", cookie}, {"node", target->node}}});
            previous = cookie;
        }
        // The box is full again.
        TakeOff(boxRef.Get());
        if (Item* refilled = cell->GenerateItem(ITEM_TYPE::MagicBox_3))
            refilled->transform()->SetLocalPosition(home);
    }
    magicBoxList.clear();
}

void Board::OnCompleteCookieMove(const engine::Params& args) {
    Item* flying = args.Has("temp") ? args["temp"].AsRef<Item>().Get() : nullptr;
    Node* cell = CellOf(args);
    if (!flying) return;
    ITEM_TYPE kind = flying->type;
    flying->LeaveBoard();
    engine::Destroy(flying->gameObject());
    if (!cell) return;
    if (Item* hit = cell->item.Get())
        SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(hit->color)),
                    hit->transform()->position());
    cell->ChangeNodeItemToTargetType(kind, false);
}
