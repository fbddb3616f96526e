// What a destroyed piece does to the layers of its cell: cage, ice, waffle, grass.

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Freeze.h"
#include "board/Grass.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Waffle.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

namespace {
/// Gives a layer object the sprite of another template (the next lower layer's look).
void TakeSprite(Board* board, engine::GameObject* object, const std::string& path) {
    // A missing board, template or object leaves the old sprite in place.
    auto sprite = board ? board->TemplateSprite(path) : nullptr;
    if (!sprite || !object) return;
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}
}  // namespace

// Removes the cage in one hit; the piece stays in `item` and gets its ResetDestroying coroutine.
void Node::CageExplode() {
    Cage* c = cage.Get();
    Board* b = board.Get();
    if (!c || !b) return;
    Item* piece = item.Get();
    // The board collects the cage while the cell still refers to it; destroying and clearing
    // follow.
    b->CollectCage(c);
    if (piece)
        b->SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(piece->color)),
                       piece->transform()->position());
    GameServices::Audio().CageExplodeAudio();
    engine::Destroy(c->gameObject());
    // Clearing the reference here makes a second call stop at the guard above.
    cage.Reset();
    if (piece) piece->StartCoroutine(piece->ResetDestroying(), "ResetDestroying");
}

// Takes one layer of ice per call: FREEZE_3 turns into FREEZE_2, then FREEZE_1, and the third call
// destroys the object. Any other type counts as the last layer.
void Node::FreezeExplode() {
    Freeze* f = freeze.Get();
    Board* b = board.Get();
    if (!f || !b) return;
    GameServices::Audio().WaffleExplodeAudio();
    if (f->type == FREEZE_TYPE::FREEZE_3) {
        TakeSprite(b, f->gameObject(), PrefabPath::Freeze(FREEZE_TYPE::FREEZE_2));
        f->type = FREEZE_TYPE::FREEZE_2;
    } else if (f->type == FREEZE_TYPE::FREEZE_2) {
        TakeSprite(b, f->gameObject(), PrefabPath::Freeze(FREEZE_TYPE::FREEZE_1));
        f->type = FREEZE_TYPE::FREEZE_1;
    } else {
        engine::Destroy(f->gameObject());
        freeze.Reset();
    }
    // Runs for each layer taken, not just the last. An empty cell still loses its layer but has
    // nothing to reset.
    if (Item* piece = item.Get()) {
        b->SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(piece->color)),
                       piece->transform()->position());
        piece->StartCoroutine(piece->ResetDestroying(), "ResetDestroying");
    }
}

void Node::WaffleExplode() {
    Waffle* w = waffle.Get();
    Board* b = board.Get();
    Item* piece = item.Get();
    // Unlike ice, a waffle is hit only with a piece on it, and the next line narrows that to
    // cookies, breakers and the rainbow.
    if (!w || !b || !piece) return;
    if (!piece->IsCookie() && !piece->IsBreaker() && piece->type != ITEM_TYPE::COOKIE_RAINBOW) return;
    GameServices::Audio().WaffleExplodeAudio();
    // Must come before the type is lowered, so that the board is given the layer being taken. It
    // runs for every layer, so three times for a WAFFLE_3.
    b->CollectWaffle(w);
    if (w->type == WAFFLE_TYPE::WAFFLE_3) {
        TakeSprite(b, w->gameObject(), PrefabPath::Waffle(WAFFLE_TYPE::WAFFLE_2));
        w->type = WAFFLE_TYPE::WAFFLE_2;
    } else if (w->type == WAFFLE_TYPE::WAFFLE_2) {
        TakeSprite(b, w->gameObject(), PrefabPath::Waffle(WAFFLE_TYPE::WAFFLE_1));
        w->type = WAFFLE_TYPE::WAFFLE_1;
    } else {
        engine::Destroy(w->gameObject());
        waffle.Reset();
    }
}

void Node::GrassGenerate() {
    Board* b = board.Get();
    if (grass || !b) return;
    GameServices::Audio().WaffleExplodeAudio();
    engine::GameObject* object =
        b->CreateLayerObject(PrefabPath::Grass(), transform(), "Grass", b->NodeLocalPosition(i, j));
    if (!object) return;
    Grass* g = object->GetComponent<Grass>();
    if (!g) g = object->AddComponent<Grass>();
    g->type = Grass_TYPE::Grass;
    g->node = this;
    grass = g;
    // Comes last, so that the board receives grass whose type and cell are already set.
    b->CollectGrass(g);
}
