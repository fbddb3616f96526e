// Boosters on the board: the armed booster acts on the touched piece instead of a swap.

#include "board/Board.h"
#include "board/Freeze.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/BoardServices.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/tween/NamedTweens.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
// Without a loaded level this gives 0, which matches none of the level numbers tested here, so the
// help steps stay untouched.
int Level() {
    const LevelLoader* l = LevelLoader::instance();
    return l ? l->level : 0;
}
}  // namespace

// Two roads lead on from here. The breakers need a destroyable piece, act on one touch and are
// reported complete at once; the oven breaker needs a movable piece and takes two touches, so it
// locks and completes inside its own coroutine. A piece that fits neither road leaves lockSwap and
// the booster as they were.
void Board::DestroyBoosterItems(Item* boosterItem) {
    if (!boosterItem) return;
    if (boosterItem->Destroyable() && booster != BOOSTER_TYPE::OVEN_BREAKER) {
        // The rainbow breaker clears by the touched piece's colour, so a piece that is no cookie
        // is refused before anything is locked or completed.
        if (booster == BOOSTER_TYPE::RAINBOW_BREAKER && !boosterItem->IsCookie()) return;
        // Released at the end of Board::EndOfTurn, once no cascade is running.
        lockSwap = true;
        switch (booster) {
            case BOOSTER_TYPE::SINGLE_BREAKER:
                DestroySingleBooster(boosterItem);
                break;
            case BOOSTER_TYPE::COLUMN_BREAKER:
                StartCoroutine(DestroyColumnBooster(boosterItem), "DestroyColumnBooster");
                break;
            case BOOSTER_TYPE::ROW_BREAKER:
                StartCoroutine(DestroyRowBooster(boosterItem), "DestroyRowBooster");
                break;
            case BOOSTER_TYPE::RAINBOW_BREAKER:
                StartCoroutine(DestroyRainbowBooster(boosterItem), "DestroyRainbowBooster");
                break;
            default:
                break;
        }
        // The column, row and rainbow coroutines may still be waiting here. They work from the
        // piece handed to them and do not read `booster` again.
        BoardServices::Booster().BoosterComplete();
        int level = Level();
        if ((level == 12 || level == 14 || level == 15 || level == 18) && BoardServices::Help().step() == 2)
            BoardServices::Help().Hide();
        return;
    }
    if (boosterItem->Movable() && booster == BOOSTER_TYPE::OVEN_BREAKER)
        StartCoroutine(DestroyOvenBooster(boosterItem), "DestroyOvenBooster");
}

// A rainbow cookie hit by this booster also clears one drawn colour, unless it is frozen; then it
// only takes the plain Destroy below. A piece without a cell counts as not frozen.
void Board::DestroySingleBooster(Item* boosterItem) {
    HideHint();
    GameServices::Audio().SingleBoosterAudio();
    Node* n = boosterItem->node.Get();
    bool frozen = n && n->freeze && n->freeze->type != FREEZE_TYPE::NONE;
    if (boosterItem->type == ITEM_TYPE::COOKIE_RAINBOW && !frozen)
        if (LevelLoader* loader = LevelLoader::instance())
            boosterItem->DestroyItemsSameColor(loader->RandomColor(), boosterItem->needGenreateGrass());
    boosterItem->Destroy(false, false);
    FindMatches();
}

// The piece is held as a reference and read again after the wait, because it may be gone half a
// second later.
engine::Coroutine Board::DestroyColumnBooster(engine::Ref<Item> boosterItem) {
    HideHint();
    GameServices::Audio().ColumnBoosterAudio();
    if (Item* piece = boosterItem.Get())
        if (auto prefab = LoadTemplate(PrefabPath::ColumnPropEffect()))
            if (engine::GameObject* effect = engine::Instantiate(prefab, nullptr, false)) {
                effect->transform()->SetPosition({piece->transform()->localPosition().x, -5.5f, -16});
                engine::Destroy(effect, 1.0f);  // the effect does not remove itself
            }
    co_await engine::WaitForSeconds(0.5f);
    if (Item* piece = boosterItem.Get()) piece->ColumnDestroy(-1, false);
    // This runs even if the piece has vanished: the cascade started below is what releases
    // lockSwap in the end.
    co_await engine::WaitForSeconds(0.1f);
    FindMatches();
}

// Same steps as the column booster, but the effect takes its height from the piece and its x is
// fixed.
engine::Coroutine Board::DestroyRowBooster(engine::Ref<Item> boosterItem) {
    HideHint();
    GameServices::Audio().RowBoosterAudio();
    if (Item* piece = boosterItem.Get())
        if (auto prefab = LoadTemplate(PrefabPath::RowPropEffect()))
            if (engine::GameObject* effect = engine::Instantiate(prefab, nullptr, false)) {
                effect->transform()->SetPosition({5.5f, piece->transform()->localPosition().y, -16});
                engine::Destroy(effect, 1.0f);
            }
    co_await engine::WaitForSeconds(0.5f);
    if (Item* piece = boosterItem.Get()) piece->RowDestroy(-1, false);
    co_await engine::WaitForSeconds(0.1f);
    FindMatches();
}

engine::Coroutine Board::DestroyRainbowBooster(engine::Ref<Item> boosterItem) {
    HideHint();
    GameServices::Audio().RainbowBoosterAudio();
    if (Item* piece = boosterItem.Get())
        piece->DestroyItemsSameColor(piece->color, piece->needGenreateGrass());
    co_await engine::WaitForFixedUpdate();
}

// The first touch stores the piece in ovenTouchItem and marks its cell. A second touch on the same
// cell cancels the choice, and one on another cell exchanges the two pieces.
engine::Coroutine Board::DestroyOvenBooster(engine::Ref<Item> boosterItem) {
    HideHint();
    Item* second = boosterItem.Get();
    if (!second) co_return;
    Item* first = ovenTouchItem.Get();
    // Also taken when the stored piece no longer exists: the present touch then counts as the
    // first.
    if (!first) {
        ovenTouchItem = second;
        if (Node* n = second->node.Get()) n->AddOvenBoosterActive();
        GameServices::Audio().ButtonClickAudio();
        co_await engine::WaitForFixedUpdate();
        co_return;
    }
    Node* a = first->node.Get();
    Node* b = second->node.Get();
    if (!a || !b) co_return;
    // Cancelled: neither lockSwap nor BoosterComplete has been reached, so the player can choose
    // again.
    if (a->OrderOnBoard() == b->OrderOnBoard()) {
        a->RemoveOvenBoosterActive();
        ovenTouchItem.Reset();
        GameServices::Audio().ButtonClickAudio();
        co_return;
    }
    lockSwap = true;
    if (Level() == 25 && BoardServices::Help().step() == 2) BoardServices::Help().Hide();
    b->AddOvenBoosterActive();
    GameServices::Audio().OvenBoosterAudio();
    GameServices::Audio().ButtonClickAudio();
    const Configure* config = Configure::instance();
    float time = config ? config->swapTime : 0.2f;
    // Pieces and cells are kept as references across the wait, since any of the four may be
    // destroyed during the slide.
    engine::Ref<Item> one(first), two(second);
    engine::Ref<Node> cellA(a), cellB(b);
    engine::NamedTweens::MoveTo(
        first->gameObject(),
        {.position = second->transform()->position(), .time = time, .ease = engine::Ease::Linear});
    engine::NamedTweens::MoveTo(
        second->gameObject(),
        {.position = first->transform()->position(), .time = time, .ease = engine::Ease::Linear});
    co_await engine::WaitForSeconds(time);
    if (Node* n = cellA.Get()) n->RemoveOvenBoosterActive();
    if (Node* n = cellB.Get()) n->RemoveOvenBoosterActive();
    Item* p1 = one.Get();
    Item* p2 = two.Get();
    Node* n1 = cellA.Get();
    Node* n2 = cellB.Get();
    // All or nothing: with one of the four gone, no link changes. Otherwise a piece P from cell A
    // and Q from cell B end with A holding Q and B holding P, with cell, piece and parent links
    // agreeing.
    if (p1 && p2 && n1 && n2) {
        n1->item = p2;
        n2->item = p1;
        p1->node = n2;
        p2->node = n1;
        p1->transform()->SetParent(n2->transform(), true);
        p2->transform()->SetParent(n1->transform(), true);
    }
    co_await engine::WaitForEndOfFrame();
    // Cleared even when no exchange took place, so the next use starts with a first touch again.
    ovenTouchItem.Reset();
    BoardServices::Booster().BoosterComplete();
    co_await engine::WaitForSeconds(0.1f);
    // The exchange stands even if it makes no run; the cascade is still needed to refill, close
    // the turn and unlock swapping.
    FindMatches();
    co_await engine::WaitForFixedUpdate();
}
