// What a destroyed piece does when its destroy tween starts: the areas specials clear, the sounds and the
// effects. Each piece an explosion destroys takes the destroy road itself and, when it is a special,
// explodes in turn one tween step later.

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/JustForGetCamera.h"
#include "engine/world/Camera.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

namespace {
int RandomLevelColor() {
    LevelLoader* loader = LevelLoader::instance();
    return loader ? loader->RandomColor() : 0;
}
bool InCookieFamily(const Item* p) {
    return ItemKind::InCookieGroup(p->type) || ItemKind::IsXBreaker(p->type);
}
/// One piece of an area: a rainbow first clears a random colour of the level (with `rainbowGrass`), then the
/// piece is destroyed (with `grass`). A rainbow already on its way was set off by the first hit; a second
/// hit in the same moment must not clear a second colour.
void Hit(Item* piece, bool grass, bool rainbowGrass) {
    if (!piece) return;
    if (piece->type == ITEM_TYPE::COOKIE_RAINBOW && !piece->destroying)
        piece->DestroyItemsSameColor(RandomLevelColor(), rainbowGrass);
    piece->Destroy(false, grass);
}
}  // namespace

// ---- areas
// -----------------------------------------------------------------------------------------------------

void Item::RowDestroy(int row, bool BigDestoryZeroPointHasGrass) {
    Board* b = board.Get();
    Node* n = node.Get();
    if (!b || (row == -1 && !n)) return;
    bool grass = BigDestoryZeroPointHasGrass || needGenreateGrass();
    for (Item* piece : b->RowItems(row == -1 ? n->i : row)) Hit(piece, grass, grass);
}

void Item::ColumnDestroy(int col, bool BigDestoryZeroPointHasGrass) {
    Board* b = board.Get();
    Node* n = node.Get();
    if (!b || (col == -1 && !n)) return;
    bool grass = BigDestoryZeroPointHasGrass || needGenreateGrass();
    for (Item* piece : b->ColumnItems(col == -1 ? n->j : col)) Hit(piece, grass, grass);
}

void Item::BombBreakerDestroy() {
    Board* b = board.Get();
    Node* n = node.Get();
    if (!b || !n) return;
    bool grass = needGenreateGrass();
    for (Item* piece : b->ItemAround(n)) Hit(piece, grass, grass);
    if (JustForGetCamera* holder = JustForGetCamera::Ins())
        if (engine::Camera* camera = holder->mainCamera.Get()) camera->Shake({0.1f, 0.1f, 0}, 0.4f);
}

void Item::XBreakerDestroy() {
    Board* b = board.Get();
    Node* n = node.Get();
    if (!b || !n) return;
    bool grass = needGenreateGrass();
    // A rainbow on a diagonal clears its colour without grass, whatever the X breaker stands on.
    for (Item* piece : b->XCrossItems(n)) Hit(piece, grass, false);
}

// ---- specials
// --------------------------------------------------------------------------------------------------

void Item::RowBreakerExplosion() {
    GameServices::Audio().ColRowBreakerExplodeAudio();
    RowDestroy(-1, false);
    auto c = static_cast<ItemColor>(color);
    ShowEffect(PrefabPath::ColRowBreaker(c));
    ShowStripe(PrefabPath::ColumnBreakerAnimation(c), 90);
}

void Item::ColumnBreakerExplosion() {
    GameServices::Audio().ColRowBreakerExplodeAudio();
    ColumnDestroy(-1, false);
    auto c = static_cast<ItemColor>(color);
    ShowEffect(PrefabPath::ColRowBreaker(c));
    ShowStripe(PrefabPath::ColumnBreakerAnimation(c), 0);
}

void Item::BombBreakerExplosion() {
    GameServices::Audio().BombExplodeAudio();
    BombBreakerDestroy();
    ShowEffect(PrefabPath::BreakerExplosion(static_cast<ItemColor>(color)));
}

void Item::XBreakerExplosion() {
    GameServices::Audio().ColRowBreakerExplodeAudio();
    XBreakerDestroy();
    if (!InCookieFamily(this)) return;
    auto c = static_cast<ItemColor>(color);
    ShowEffect(PrefabPath::ColRowBreaker(c));
    ShowStripe(PrefabPath::ColumnBreakerAnimation(c), 45);
    ShowStripe(PrefabPath::ColumnBreakerAnimation(c), -45);
}

void Item::BigRowBreakerExplosion() {
    GameServices::Audio().ColRowBreakerExplodeAudio();
    Board* b = board.Get();
    Node* n = node.Get();
    const LevelLoader* loader = LevelLoader::instance();
    if (b && n && loader) {
        bool grass = needGenreateGrass();
        // A line outside the grid clears nothing; it never stands for the piece's own line.
        for (int row : {n->i - 1, n->i, n->i + 1})
            if (row >= 0 && row < loader->row) RowDestroy(row, grass);
    }
    auto c = static_cast<ItemColor>(color);
    ShowEffect(PrefabPath::ColRowBreaker(c));
    ShowStripe(PrefabPath::BigColumnBreakerAnimation(c), 90, true);
}

void Item::BigColumnBreakerExplosion() {
    GameServices::Audio().ColRowBreakerExplodeAudio();
    Board* b = board.Get();
    Node* n = node.Get();
    const LevelLoader* loader = LevelLoader::instance();
    if (b && n && loader) {
        bool grass = needGenreateGrass();
        for (int col : {n->j - 1, n->j, n->j + 1})
            if (col >= 0 && col < loader->column) ColumnDestroy(col, grass);
    }
    auto c = static_cast<ItemColor>(color);
    ShowEffect(PrefabPath::ColRowBreaker(c));
    ShowStripe(PrefabPath::BigColumnBreakerAnimation(c), 0);
}

void Item::CrossBreakerExplosion() {
    GameServices::Audio().ColRowBreakerExplodeAudio();
    ColumnDestroy(-1, false);
    RowDestroy(-1, false);
    if (!InCookieFamily(this)) return;
    auto c = static_cast<ItemColor>(color);
    ShowEffect(PrefabPath::ColRowBreaker(c));
    ShowStripe(PrefabPath::ColumnBreakerAnimation(c), 0);
    ShowStripe(PrefabPath::ColumnBreakerAnimation(c), 90);
}

void Item::BombXBreakerExplosion() {
    BombBreakerExplosion();
    XBreakerExplosion();
}

void Item::CrossXBreakerExplosion() {
    CrossBreakerExplosion();
    XBreakerExplosion();
}

// ---- plain kinds
// -----------------------------------------------------------------------------------------------

void Item::CookieExplosion() {
    GameServices::Audio().CookieCrushAudio();
    ShowEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(color)));
}

void Item::GingerbreadExplosion() {
    GameServices::Audio().GingerbreadExplodeAudio();
    ShowEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(color)));
}

void Item::MarshmallowExplosion() {
    GameServices::Audio().MarshmallowExplodeAudio();
    ShowEffect(PrefabPath::MarshmallowExplosion());
}

void Item::ChocolateExplosion() {
    GameServices::Audio().ChocolateExplodeAudio();
    ShowEffect(PrefabPath::ChocolateExplosion());
}

void Item::RockCandyExplosion() {
    GameServices::Audio().RockCandyExplodeAudio();
    ShowEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(color)));
}

void Item::CollectibleExplosion() {
    GameServices::Audio().CollectibleExplodeAudio();
}

void Item::RainbowExplosion() {
    GameServices::Audio().RainbowExplodeAudio();
    ShowEffect(PrefabPath::RainbowExplosion());
}
