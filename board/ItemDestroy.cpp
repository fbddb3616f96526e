// The destroy road of a piece: the call, the shrink tween, its start step and its completion step.

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Freeze.h"
#include "board/Grass.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/ICookieScoreText.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/tween/NamedTweens.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

namespace {
// Also the wait in ResetDestroying, so the shrink tween and the pause after a hit on a cage or ice
// have the same length.
float DestroyTime() {
    const Configure* c = Configure::instance();
    return c ? c->destroyTime : 0.2f;
}
}  // namespace

// Accepts a hit and starts the shrink tween, whose start step explodes and whose completion step
// scores, refills the cell and removes the object. `forced` skips only the Destroyable test; a
// piece already being destroyed still refuses.
void Item::Destroy(bool forced, bool grassInSwap) {
    if (destroying) return;
    if (!Destroyable() && !forced) return;
    // Set before anything else, because explosions come back to this piece: a row breaker's own
    // row contains it, and that second call must end at the first line.
    destroying = true;
    // Numbers each accepted hit, so ResetDestroying can tell whether a newer one came during its
    // wait.
    destroyMark_ += 1;
    Node* n = node.Get();
    // A cage or ice takes the hit; the piece stays and ignores hits for a moment.
    if (n && n->cage) {
        // Returns with `destroying` still set, no tween started and nothing counted;
        // ResetDestroying is the method that lowers the mark again.
        n->CageExplode();
        return;
    }
    if (n && n->freeze) {
        n->FreezeExplode();
        return;
    }
    // Placed after the cage and ice, so a hit they absorb lays no grass.
    if (grassInSwap && n && !n->grass) n->GrassGenerate();
    Board* b = board.Get();
    if (b) {
        // Paired with the decrement in OnCompleteDestroy. `destroyCounted_` remembers that this
        // piece was counted, so a piece that had no board here is not subtracted later.
        b->destroyingItems += 1;
        destroyCounted_ = true;
        if (IsPollution()) b->isPollutionExploreThisTime = true;
    }
    StopLandingShake();
    engine::NamedTweens::ScaleTo(gameObject(), {.scale = {0, 0, 0},
                                                .time = DestroyTime(),
                                                .ease = engine::Ease::Linear,
                                                .onStart = "OnStartDestroy",
                                                .onComplete = "OnCompleteDestroy"});
}

// Runs when the tween starts, while the piece still has its node, which the area explosions need
// to find their centre.
void Item::OnStartDestroy() {
    Board* b = board.Get();
    if (Node* n = node.Get()) n->WaffleExplode();
    if (!b) return;
    b->CollectItem(this);
    b->DestroyNeighborItems(this);
    // NORMAL lets the kind of the piece decide. The other values are set by the pair methods and
    // override the kind, so a row breaker marked CROSS clears a column too.
    switch (effect) {
        case BREAKER_EFFECT::NORMAL:
            if (IsCookie())
                CookieExplosion();
            else if (IsGingerbread())
                GingerbreadExplosion();
            else if (IsMarshmallow() || IsPollution())
                MarshmallowExplosion();
            else if (IsChocolate())
                ChocolateExplosion();
            else if (IsRockCandy())
                RockCandyExplosion();
            else if (IsCollectible())
                CollectibleExplosion();
            else if (IsBombBreaker())
                BombBreakerExplosion();
            else if (IsXBreaker())
                XBreakerExplosion();
            else if (type == ITEM_TYPE::COOKIE_RAINBOW)
                RainbowExplosion();
            else if (IsColumnBreaker())
                ColumnBreakerExplosion();
            else if (IsRowBreaker())
                RowBreakerExplosion();
            break;
        case BREAKER_EFFECT::BIG_ROW_BREAKER:
            BigRowBreakerExplosion();
            break;
        case BREAKER_EFFECT::BIG_COLUMN_BREAKER:
            BigColumnBreakerExplosion();
            break;
        case BREAKER_EFFECT::CROSS:
            CrossBreakerExplosion();
            break;
        case BREAKER_EFFECT::CROSS_X_BREAKER:
            CrossXBreakerExplosion();
            break;
        case BREAKER_EFFECT::BOMB_X_BREAKER:
            BombXBreakerExplosion();
            break;
        // Clears nothing around it, yet the piece still scores and empties its cell on completion.
        case BREAKER_EFFECT::NONE:
            break;
    }
}

void Item::OnCompleteDestroy() {
    Board* b = board.Get();
    Node* n = node.Get();
    if (b) {
        const Configure* config = Configure::instance();
        int perPiece = 0;
        if (config)
            perPiece =
                b->state == GAME_STATE::PRE_WIN_AUTO_PLAYING ? config->finishedScoreItem : config->scoreItem;
        // The multiplier is the board's `dropTime`: 20 points a piece at a `dropTime` of 3 gives
        // 60. Without a Configure the piece gives 0.
        int points = perPiece * b->dropTime;
        GenerateScoreObj(points);
        b->score += points;
        b->Top().UpdateProgressBar(b->score);
        b->Top().UpdateScoreAmount(b->score);
        b->CountScoreTargets();
    }
    bool mine = n && n->item.Get() == this;  // the cell may already hold the piece that replaces this one
    // A waiting `next` goes before the layer rules below, so a piece that is to become a special
    // leaves that special in its cell.
    if (n && next != ITEM_TYPE::NONE) {
        if (nextSound) {
            if (IsBombBreaker(next) || IsXBreaker(next))
                GameServices::Audio().BombBreakerAudio();
            else if (IsRowBreaker(next) || IsColumnBreaker(next))
                GameServices::Audio().ColRowBreakerAudio();
            else if (next == ITEM_TYPE::COOKIE_RAINBOW)
                GameServices::Audio().RainbowAudio();
        }
        n->GenerateItem(next);
    } else if (n && mine) {
        // Chocolate loses one layer per destroy: three layers leave a new piece with two, while a
        // single layer falls through to the last branch and empties the cell.
        int layers = ItemKind::ChocolateLayers(type);
        if (layers >= 2) {
            n->item.Reset();
            n->GenerateItem(ItemKind::Chocolate(layers - 1));
        } else if (type == ITEM_TYPE::MagicBox_1) {
            if (b) b->AddToMagicBoxList(this);
            n->item.Reset();
            // The same kind is made again, so this box does not leave its cell by being hit.
            n->GenerateItem(ITEM_TYPE::MagicBox_1);
        } else if (type == ITEM_TYPE::MagicBox_2 || type == ITEM_TYPE::MagicBox_3) {
            n->item.Reset();
            // Steps down to the kind whose value is one lower.
            n->GenerateItem(ItemKind::Of(ItemKind::Value(type) - 1));
        } else {
            // The five-moves piece empties its cell too: the cell must not keep a piece that is going.
            if (type == ITEM_TYPE::Add_5Moves && b) b->AddMosesItemDestory(n);
            n->item.Reset();
        }
    }
    // Stands before the return below, so the board's count is balanced even when the piece stays.
    if (b && destroyCounted_) b->destroyingItems -= 1;
    destroyCounted_ = false;
    // A piece whose mark was lowered in the meantime is kept, which is why ResetDestroying must
    // not lower it at the wrong time.
    if (!destroying) return;
    // Destroyed in mid-fall: its share of the falling count is given back here, and the lowered
    // flag makes a later OnCompleteDrop return at once.
    if (b && dropping) b->droppingItems -= 1;
    dropping = false;
    node.Reset();
    engine::Destroy(gameObject());
}

// Returns null when there is no board, prefab or text component; the score itself is added by the
// caller and does not depend on it.
ICookieScoreText* Item::GenerateScoreObj(int points) {
    Board* b = board.Get();
    auto prefab = b ? b->LoadTemplate(PrefabPath::CookieScore(static_cast<ItemColor>(color))) : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* shown = engine::Instantiate(prefab, nullptr, false);
    if (!shown) return nullptr;
    shown->transform()->SetPosition(transform()->position());
    shown->transform()->SetRotation(engine::Quaternion::identity());
    auto* text = shown->GetComponent<ICookieScoreText>();
    if (text)
        text->SetScoreAndColor(points, transform()->localPosition());
    else
        engine::Destroy(shown, 1.0f);  // nothing on it would ever remove it
    return text;
}

engine::Coroutine Item::ResetDestroying() {
    // A late reset (two layers hit a moment apart) must not clear the mark of a later hit: the piece may be
    // on its destroy road by then, and a cleared mark would let it be destroyed twice and stay behind.
    unsigned mark = destroyMark_;
    co_await engine::WaitForSeconds(DestroyTime());
    // If hit 4 started this wait and hit 5 came during it, the mark reads 5 against the remembered
    // 4 and `destroying` stays set.
    if (destroyMark_ == mark) destroying = false;
}
