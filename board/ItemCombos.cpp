// Two specials swapped together, and the rainbow's effects on a colour.

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/IUVChainLightning.h"
#include "board/services/JustForGetCamera.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/tween/NamedTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/config/Configure.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

namespace {
// The partners a rainbow reacts with; with anything else RainbowDestroy ends without touching
// either piece.
bool PlainBreakerOrRainbow(const Item* p) {
    return p->IsCookie() || p->IsBreaker() || p->type == ITEM_TYPE::COOKIE_RAINBOW;
}
bool LineBreaker(const Item* p) {
    return p->IsRowBreaker() || p->IsColumnBreaker();
}
// Does nothing when the camera holder or its mask is absent, so the rainbow's work goes on without
// the mask.
void ShowThunderMask(bool shown) {
    if (JustForGetCamera* holder = JustForGetCamera::Ins())
        if (engine::GameObject* mask = holder->ThunderMask.Get()) mask->SetActive(shown);
}
}  // namespace

// ---- the rainbow's pairs
// ----------------------------------------------------------------------------------------

engine::Coroutine Item::RainbowDestroy(engine::Ref<Item> thisItem, engine::Ref<Item> otherItem) {
    // Both pieces must be destroyable before anything starts, so a refused pair is left whole
    // rather than half destroyed.
    Item* swiped = thisItem.Get();
    Item* other = otherItem.Get();
    if (!swiped || !other || !swiped->Destroyable() || !other->Destroyable()) co_return;
    engine::Ref<Item> rainbow, partner;
    // With two rainbows this first test already holds: the swiped one becomes `rainbow`, the other
    // `partner`, and the last branch below handles them.
    if (swiped->type == ITEM_TYPE::COOKIE_RAINBOW && PlainBreakerOrRainbow(other)) {
        rainbow = swiped;
        partner = other;
    } else if (other->type == ITEM_TYPE::COOKIE_RAINBOW && PlainBreakerOrRainbow(swiped)) {
        rainbow = other;
        partner = swiped;
    } else {
        co_return;
    }
    // Read before anything is destroyed, because a piece drops its node at the end of its destroy
    // road and the breaker branch waits a long time before using the answer.
    bool grass = GrassInTwoSpecialNode(swiped->node.Get(), other->node.Get());
    Item* p = partner.Get();
    if (p->IsCookie()) {
        // The partner carries this colour itself, so it gets no Destroy call of its own here, only
        // the rainbow does.
        rainbow->DestroyItemsSameColor(p->color, grass);
        rainbow->Destroy(false, grass);
    } else if (p->IsBreaker()) {
        // The rainbow stays on the board while the cookies change, since the lightning aims at it.
        // It may be gone after the wait, hence the fresh Get().
        co_await ChangeItemsType(p->color, p->type, grass, rainbow);
        if (Item* r = rainbow.Get()) r->Destroy(false, grass);
    } else {
        if (Board* b = board.Get()) b->DoubleRainbowDestroy(grass);
        if (Item* a = thisItem.Get()) a->Destroy(false, grass);
        if (Item* o = otherItem.Get()) o->Destroy(false, grass);
    }
}

// Turns the cookies of one colour into breakers one after another, then has the board destroy them
// together. Each changed cookie costs 0.2 s and the end another 0.1 s, so ten cookies take about
// 2.1 s. The board, the pieces and the rainbow can go away during any wait and are looked up again
// after it.
engine::Coroutine Item::ChangeItemsType(int color, ITEM_TYPE changeToType, bool orignalHasGrass,
                                        engine::Ref<Item> rainBow) {
    Board* b = board.Get();
    if (!b) co_return;
    b->isPlayTween = true;
    ShowThunderMask(true);
    auto lightningPrefab = b->LoadTemplate(PrefabPath::ChainThunderEffect());
    // A list of weakly held pieces taken before the first wait: pieces that arrive later are not
    // changed, and one that has died in the meantime gives null and is skipped.
    std::vector<engine::Ref<Item>> pieces;
    for (Item* piece : b->GetListItems())
        if (piece) pieces.emplace_back(piece);
    for (auto& ref : pieces) {
        Item* piece = ref.Get();
        b = board.Get();
        // Checked at each piece's turn and not when the list is made, because a piece can change
        // kind during the waits before it.
        if (!b || !piece || !piece->IsCookie() || piece->color != color) continue;
        Node* n = piece->node.Get();
        if (!n) continue;
        b->SpawnEffect(PrefabPath::RainbowExplosion(), piece->transform()->position());
        ITEM_TYPE kind = piece->type;
        // `changeToType` picks only the family; the exact kind is what the piece's own method
        // returns, so a row breaker as partner does not by itself mean row breakers everywhere.
        if (IsRowBreaker(changeToType) || IsColumnBreaker(changeToType))
            kind = piece->ChangeToColRowBreaker();
        else if (IsBombBreaker(changeToType))
            kind = piece->ChangeToBombBreaker();
        else if (IsXBreaker(changeToType))
            kind = piece->ChangeToXBreaker();
        n->ChangeNodeItemToTargetType(kind, true);
        engine::Ref<engine::GameObject> lightning;
        if (lightningPrefab) {
            lightning = engine::Instantiate(lightningPrefab, nullptr, false);
            if (auto* line = lightning ? lightning->GetComponent<IUVChainLightning>() : nullptr) {
                if (Item* r = rainBow.Get()) line->target = r->transform();
                // Taken from the cell and not from `piece`, as the change above may have put
                // another object there.
                if (Item* made = n->item.Get()) line->start = made->transform();
            }
        }
        GameServices::Audio().ThunderGenerateAudio();
        co_await engine::WaitForSeconds(0.2f);
        // Held by Ref over the wait, because the lightning may have removed itself by now. An
        // object without the lightning component is destroyed directly.
        if (engine::GameObject* shown = lightning.Get()) {
            if (auto* line = shown->GetComponent<IUVChainLightning>())
                line->Destroy();
            else
                engine::Destroy(shown);
        }
    }
    co_await engine::WaitForSeconds(0.1f);
    if (Board* after = board.Get()) {
        // The flag and the mask are released before the changed pieces are destroyed, so the board
        // no longer counts as playing this tween when that starts.
        after->isPlayTween = false;
        ShowThunderMask(false);
        after->DestroyChangingList(orignalHasGrass);
    }
}

void Item::DestroyItemsSameColor(int color, bool orignalHasGrass) {
    Board* b = board.Get();
    // No colour (a level that draws no cookie gives 0) clears nothing: colour 0 is every piece without one.
    if (!b || color <= 0) return;
    // Compares colour alone, so breakers of the colour are gathered too, unlike in
    // ChangeItemsType, which takes cookies only. Nothing is destroyed until the list is complete.
    for (Item* piece : b->GetListItems())
        if (piece && piece->color == color) b->sameColorList.emplace_back(piece);
    b->DestroySameColorList(orignalHasGrass);
}

// ---- breaker pairs
// ----------------------------------------------------------------------------------------------

void Item::TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem) {
    if (!LineBreaker(thisItem) || !LineBreaker(otherItem)) return;
    bool grass = GrassInTwoSpecialNode(thisItem->node.Get(), otherItem->node.Get());
    // The effects must be set before Destroy, since OnStartDestroy reads them when the tween
    // starts. One piece clears a row and a column; the other gets NONE, or it would clear a line
    // of its own on top.
    thisItem->effect = BREAKER_EFFECT::CROSS;
    otherItem->effect = BREAKER_EFFECT::NONE;
    thisItem->Destroy(false, grass);
    otherItem->Destroy(false, grass);
    if (Board* b = board.Get()) b->FindMatches();
}

void Item::TwoBombBreakerDestroy(Item* thisItem, Item* otherItem) {
    // Neither effect is changed here, so each bomb explodes by its own setting, around its own
    // cell.
    if (!thisItem->IsBombBreaker() || !otherItem->IsBombBreaker()) return;
    bool grass = GrassInTwoSpecialNode(thisItem->node.Get(), otherItem->node.Get());
    thisItem->Destroy(false, grass);
    otherItem->Destroy(false, grass);
    if (Board* b = board.Get()) b->FindMatches();
}

void Item::TwoXBreakerDestory(Item* thisItem, Item* otherItem) {
    if (!thisItem->IsXBreaker() || !otherItem->IsXBreaker()) return;
    bool grass = GrassInTwoSpecialNode(thisItem->node.Get(), otherItem->node.Get());
    thisItem->Destroy(false, grass);
    otherItem->Destroy(false, grass);
    if (Board* b = board.Get()) b->FindMatches();
}

// Only prepares the pair and starts the growth. The destroying and FindMatches follow in
// CompleteChangeToBig, when the tween has ended.
void Item::ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem) {
    Item* line = nullptr;
    Item* bomb = nullptr;
    if (LineBreaker(thisItem) && otherItem->IsBombBreaker()) {
        line = thisItem;
        bomb = otherItem;
    } else if (thisItem->IsBombBreaker() && LineBreaker(otherItem)) {
        line = otherItem;
        bomb = thisItem;
    } else {
        return;
    }
    // The direction of the line breaker is kept and widened to three lines: one in row 4 clears
    // rows 3, 4 and 5, leaving out those outside the grid.
    line->effect =
        line->IsRowBreaker() ? BREAKER_EFFECT::BIG_ROW_BREAKER : BREAKER_EFFECT::BIG_COLUMN_BREAKER;
    // Given the cookie type so that it does not explode as a bomb when the wide line reaches it.
    bomb->type = GetCookie(bomb->type);
    line->ChangeToBig();
}

void Item::ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
    bool pair = (LineBreaker(thisItem) && otherItem->IsXBreaker()) ||
                (thisItem->IsXBreaker() && LineBreaker(otherItem));
    if (!pair) return;
    bool grass = GrassInTwoSpecialNode(thisItem->node.Get(), otherItem->node.Get());
    // The swiped piece carries the whole effect, whichever of the two it is: its row, its column
    // and both diagonals. The other is made a cookie first, so that its own special does not go
    // off as well.
    thisItem->effect = BREAKER_EFFECT::CROSS_X_BREAKER;
    otherItem->type = GetCookie(otherItem->type);
    thisItem->Destroy(false, grass);
    otherItem->Destroy(false, grass);
    if (Board* b = board.Get()) b->FindMatches();
}

void Item::BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem) {
    bool pair = (thisItem->IsBombBreaker() && otherItem->IsXBreaker()) ||
                (thisItem->IsXBreaker() && otherItem->IsBombBreaker());
    if (!pair) return;
    bool grass = GrassInTwoSpecialNode(thisItem->node.Get(), otherItem->node.Get());
    // One piece does both the bomb's area and the diagonals, from its own cell; the other goes as
    // a cookie.
    thisItem->effect = BREAKER_EFFECT::BOMB_X_BREAKER;
    otherItem->type = GetCookie(otherItem->type);
    thisItem->Destroy(false, grass);
    otherItem->Destroy(false, grass);
    if (Board* b = board.Get()) b->FindMatches();
}

// ---- growing into a big breaker
// --------------------------------------------------------------------------------

void Item::ChangeToBig() {
    // A second call would start a second tween and with it a second completion.
    if (changing) return;
    changing = true;
    if (auto* renderer = Renderer()) renderer->sortingLayerName = "Effect";
    // An animator that still drove the scale would work against the tween.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    const Configure* config = Configure::instance();
    // The completion is found by name, so the string has to match the method and the name
    // registered for it.
    engine::NamedTweens::ScaleTo(gameObject(), {.scale = {2, 2, 0},
                                                .time = config ? config->changingTime : 0.3f,
                                                .ease = engine::Ease::Linear,
                                                .onComplete = "CompleteChangeToBig"});
}

// Grass is asked for only now and for this piece's own cell. Destroy leads to the wide explosion
// through the `effect` set before the growth.
void Item::CompleteChangeToBig() {
    Destroy(false, needGenreateGrass());
    if (Board* b = board.Get()) b->FindMatches();
}
