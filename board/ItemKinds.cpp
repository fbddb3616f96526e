// Kind tests, kind mappings and conversions of a piece.

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Freeze.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/core/Random.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

namespace {
// Answers what a piece's kind lets it do, maps one kind to another, and rewrites a piece's own
// kind. The tests combine `type` with the cell's cage and ice, which are read through `node`, so a
// piece without a cell counts as free of both. The Get mappings are pure: they keep the colour and
// swap the shape, giving NONE outside the cookie family. The ChangeTo conversions build on them
// and write `type`, while SetRandomNextType writes only `next`. GenerateColor goes further and has
// the cell replace its piece.
bool UnderIce(const Node* n) {
    const Freeze* f = n ? n->freeze.Get() : nullptr;
    return f && f->type != FREEZE_TYPE::NONE;
}
// Only CAGE_1 counts as caged; a cage record of another type leaves the piece free.
bool InCage(const Node* n) {
    const Cage* c = n ? n->cage.Get() : nullptr;
    return c && c->type == CAGE_TYPE::CAGE_1;
}
/// The cookie family: plain cookies, their column, row and bomb breakers, and the X breakers.
bool CookieFamily(ITEM_TYPE t) {
    return ItemKind::InCookieGroup(t) || ItemKind::IsXBreaker(t);
}
}  // namespace

// ---- tests
// ----------------------------------------------------------------------------------------------------

bool Item::IsCookie() const {
    // True for plain cookies alone. The ChangeTo conversions rely on this: once a cookie has
    // become a breaker, a further call leaves it as it is.
    return ItemKind::IsPlainCookie(type);
}
bool Item::IsColumnBreaker(ITEM_TYPE check) {
    return ItemKind::IsColumnBreaker(check);
}
bool Item::IsRowBreaker(ITEM_TYPE check) {
    return ItemKind::IsRowBreaker(check);
}
bool Item::IsBombBreaker(ITEM_TYPE check) {
    return ItemKind::IsBombBreaker(check);
}
bool Item::IsXBreaker(ITEM_TYPE check) {
    return ItemKind::IsXBreaker(check);
}
bool Item::IsBreaker(ITEM_TYPE check) {
    return ItemKind::IsColouredBreaker(check);
}
bool Item::IsGingerbread() const {
    return ItemKind::IsGingerbread(type);
}
bool Item::IsChocolate() const {
    return ItemKind::IsChocolate(type);
}
bool Item::IsRockCandy() const {
    return ItemKind::IsRockCandy(type);
}
bool Item::IsCollectible() const {
    return ItemKind::IsCollectible(type);
}
bool Item::IsMagicBox() const {
    return ItemKind::IsMagicBox(type);
}
bool Item::IsMarshmallow() const {
    return type == ITEM_TYPE::MARSHMALLOW;
}
bool Item::IsPollution() const {
    return type == ITEM_TYPE::Pollution;
}

bool Item::Destroyable() const {
    return !IsCollectible() && type != ITEM_TYPE::Pest;
}

bool Item::IsCanEatByPest() const {
    // Both ends of the range count, so 2 and 26 pass on value alone. X breakers are accepted by
    // their own test, and cage or ice then rules out either group.
    int v = ItemKind::Value(type);
    bool kind = (v >= 2 && v <= 26) || ItemKind::IsXBreaker(type);
    const Node* n = node.Get();
    return kind && !InCage(n) && !UnderIce(n);
}

bool Item::needGenreateGrass() const {
    const Node* n = node.Get();
    return n && n->grass;
}

bool Item::GrassInTwoSpecialNode(const Node* node1, const Node* node2) {
    return (node1 && node1->grass) || (node2 && node2->grass);
}

// The argument is ignored. This is more than a query: a true result means the sound and the
// explosion effect have already been started, so call it once per change. The type itself is not
// altered here.
bool Item::CanChangeToGingerbread(ITEM_TYPE) {
    Node* n = node.Get();
    Board* b = board.Get();
    Item* piece = n ? n->item.Get() : nullptr;
    if (!b || !piece || piece->IsGingerbread()) return false;
    // A gingerbread directly above refuses the change, and the refusal comes before any sound or
    // effect.
    Item* upper = b->GetUpperItem(n);
    if (upper && upper->IsGingerbread()) return false;
    GameServices::Audio().GingerbreadAudio();
    b->SpawnEffect(PrefabPath::CookieExplosion(static_cast<ItemColor>(piece->color)),
                   piece->transform()->position());
    return true;
}

// Kinds that never move are ruled out first, then the cell's cage and ice. Marshmallows and
// collectibles pass, so they can be moved although Matchable refuses them.
bool Item::Movable() const {
    if (IsChocolate() || IsRockCandy() || IsMagicBox()) return false;
    if (type == ITEM_TYPE::Pest || type == ITEM_TYPE::Pollution || type == ITEM_TYPE::Add_5Moves)
        return false;
    const Node* n = node.Get();
    return !InCage(n) && !UnderIce(n);
}

bool Item::Matchable() const {
    // Every collectible stays out of runs: equal collectibles in a line would otherwise be found again in
    // every pass of the cascade, as they are destroyed only where they leave the board.
    if (IsMarshmallow() || IsChocolate() || IsRockCandy() || IsCollectible() || IsMagicBox()) return false;
    if (type == ITEM_TYPE::Pest || type == ITEM_TYPE::Pollution || type == ITEM_TYPE::Add_5Moves ||
        type == ITEM_TYPE::COOKIE_RAINBOW || type == ITEM_TYPE::NONE)
        return false;
    // Unlike Movable, this does not look at the cage: a caged cookie still counts in a run, while
    // an iced one does not.
    return !UnderIce(node.Get());
}

// ---- mappings
// -------------------------------------------------------------------------------------------------

ITEM_TYPE Item::GetColumnBreaker(ITEM_TYPE check) {
    // The family test comes first, so a rainbow or a chocolate gives NONE instead of being read
    // for a colour. Any shape in the family will do: a row breaker of colour 3 gives the column
    // breaker of colour 3.
    return CookieFamily(check) ? ItemKind::ColumnBreaker(ItemKind::ColorOf(check)) : ITEM_TYPE::NONE;
}
ITEM_TYPE Item::GetRowBreaker(ITEM_TYPE check) {
    return CookieFamily(check) ? ItemKind::RowBreaker(ItemKind::ColorOf(check)) : ITEM_TYPE::NONE;
}
ITEM_TYPE Item::GetBombBreaker(ITEM_TYPE check) {
    return CookieFamily(check) ? ItemKind::BombBreaker(ItemKind::ColorOf(check)) : ITEM_TYPE::NONE;
}
ITEM_TYPE Item::GetXBreaker(ITEM_TYPE check) {
    return CookieFamily(check) ? ItemKind::XBreaker(ItemKind::ColorOf(check)) : ITEM_TYPE::NONE;
}
ITEM_TYPE Item::GetCookie(ITEM_TYPE check) {
    return CookieFamily(check) ? ItemKind::Cookie(ItemKind::ColorOf(check)) : ITEM_TYPE::NONE;
}
ITEM_TYPE Item::GetColRowBreaker(ITEM_TYPE check, engine::Vector3 direction) {
    // Only magnitudes matter, so left and right give the same result. (1, 0) gives a row breaker,
    // (0, -1) a column breaker, and a tie such as (1, 1) also a column breaker.
    return std::fabs(direction.x) > std::fabs(direction.y) ? GetRowBreaker(check) : GetColumnBreaker(check);
}

// ---- conversions
// ----------------------------------------------------------------------------------------------

ITEM_TYPE Item::ChangeSpriteAndType(int itemColor) {
    // A number that is not a colour leaves the type untouched, and the unchanged type is returned.
    if (ItemKind::IsColour(itemColor)) type = ItemKind::Cookie(itemColor);
    return type;
}

ITEM_TYPE Item::ChangeToColRowBreaker() {
    // The draw is 0 or 1, as the upper bound is excluded. A piece that is not a plain cookie takes
    // no draw, so the logic generator's sequence does not advance for it.
    if (IsCookie())
        type = engine::Random::Logic().Range(0, 2) == 0 ? GetColumnBreaker(type) : GetRowBreaker(type);
    return type;
}

ITEM_TYPE Item::ChangeToBombBreaker() {
    if (IsCookie()) type = GetBombBreaker(type);
    return type;
}

ITEM_TYPE Item::ChangeToXBreaker() {
    if (IsCookie()) type = GetXBreaker(type);
    return type;
}

ITEM_TYPE Item::ChangeToRainbow() {
    // A rainbow has no colour of its own, hence 0. Kind and colour are set before the sprite is
    // looked up, so the change stands even when the board, the template sprite or the renderer is
    // absent.
    color = 0;
    type = ITEM_TYPE::COOKIE_RAINBOW;
    if (Board* b = board.Get())
        if (auto sprite = b->TemplateSprite(PrefabPath::CookieRainbow()))
            if (auto* renderer = Renderer()) renderer->sprite = sprite;
    return type;
}

void Item::SetRandomNextType() {
    if (!IsCookie()) return;
    // Draws 0, 1 or 2 for column, row or bomb. The result goes to `next`, and the piece keeps its
    // present type.
    int draw = engine::Random::Logic().Range(0, 3);
    next = draw == 0 ? GetColumnBreaker(type) : draw == 1 ? GetRowBreaker(type) : GetBombBreaker(type);
}

ITEM_TYPE Item::OriginCookieType() const {
    const LevelLoader* loader = LevelLoader::instance();
    const Node* n = node.Get();
    const Board* b = board.Get();
    if (!loader || !n || !b) return ITEM_TYPE::NONE;
    // The level's item layer is indexed by cell order, so this reads what the level placed in the
    // cell where the piece is now. An order outside the layer gives NONE.
    int order = b->NodeOrder(n->i, n->j);
    return order >= 0 && order < static_cast<int>(loader->itemLayerData.size()) ? loader->itemLayerData[order]
                                                                                : ITEM_TYPE::NONE;
}

// Picks a colour differing from `except` and from the pieces above, left and right. With colours
// 1, 2, 3, 4 in use, `except` 2 and neighbours 1 and 3, only 4 remains.
void Item::GenerateColor(int except) {
    const LevelLoader* loader = LevelLoader::instance();
    Node* n = node.Get();
    if (!loader || !n || loader->usingColors.empty()) return;
    std::vector<int> neighbours;
    for (Node* side : {n->TopNeighbor(), n->LeftNeighbor(), n->RightNeighbor()})
        if (const Item* piece = side ? side->item.Get() : nullptr) neighbours.push_back(piece->color);
    std::vector<int> candidates;
    for (int a : loader->usingColors) {
        if (a == except) continue;
        bool taken = false;
        for (int c : neighbours) taken = taken || c == a;
        if (!taken) candidates.push_back(a);
    }
    // When every colour is ruled out, the whole list is used again, `except` included. The early
    // return on an empty list guarantees that the pool holds at least one entry for the draw.
    const std::vector<int>& pool = candidates.empty() ? loader->usingColors : candidates;
    int chosen = pool[engine::Random::Logic().Range(0, static_cast<int>(pool.size()))];
    color = chosen;
    if (ItemKind::IsColour(chosen)) type = ItemKind::Cookie(chosen);
    // This destroys the piece the cell holds, normally this very one, and makes a new one that
    // takes its colour from the type. Keep it last: nothing after it should touch the members.
    n->ChangeNodeItemToTargetType(type, false);
}
