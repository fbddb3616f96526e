// Target counting: what a destroyed piece, a hit layer, grown grass or a collectible at its exit takes off
// the level's four targets, and the flight of a small copy to the target's icon on the panel.

#include <algorithm>

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Grass.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Waffle.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
constexpr const char* kFlyLayer = "On Top UI";

// The new object belongs to the caller; in the collecting methods it is handed to CollectItemAnim,
// which destroys it at the end of the flight.
engine::GameObject* MakeFlying(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                               Vector3 position) {
    engine::GameObject* flying = engine::GameObject::Create(name);
    auto* renderer = flying->AddComponent<engine::SpriteRenderer>();
    renderer->sortingLayerName = kFlyLayer;
    renderer->sprite = std::move(sprite);
    flying->transform()->SetPosition(position);
    return flying;
}

/// Value at `t` of the smooth curve through (0, a), (0.2, m), (0.4, b); held at its ends outside.
float Curve(float a, float m, float b, float t) {
    t = std::clamp(t, 0.0f, 0.4f);
    float u = t / 0.2f;  // 0, 1, 2 at the keys
    // The quadratic through three points: at each key two of the terms vanish and the third gives
    // that key's value. For a = 0, m = 3, b = 4 and t = 0.1, u is 0.5 and the result is 0 + 2.25 -
    // 0.5 = 1.75.
    return a * (u - 1) * (u - 2) / 2 - m * u * (u - 2) + b * u * (u - 1) / 2;
}
}  // namespace

// Takes one off the first target that matches and still has something left, and returns its number
// from 1 to 4, or 0 when none does. A negative colour matches any colour.
int Board::TakeTarget(TARGET_TYPE type, int color) {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return 0;
    const TARGET_TYPE types[] = {loader->target1Type, loader->target2Type, loader->target3Type,
                                 loader->target4Type};
    const int colors[] = {loader->target1Color, loader->target2Color, loader->target3Color,
                          loader->target4Color};
    // Pointers to the board's own counters, so the decrement below changes the members and not
    // copies.
    int* left[] = {&target1Left, &target2Left, &target3Left, &target4Left};
    for (int k = 0; k < 4; ++k) {
        // A finished target is passed over, so a later one of the same kind can still count. If
        // targets 1 and 2 both want cookies of colour 3 with 0 and 5 left, target 2 drops to 4 and
        // 2 is returned.
        if (types[k] != type || (color >= 0 && colors[k] != color) || *left[k] <= 0) continue;
        *left[k] -= 1;
        return k + 1;
    }
    return 0;
}

// The counter has already been lowered by TakeTarget when this runs; the panel is told only when
// the copy arrives, at the end of CollectItemAnim.
void Board::FlyToTarget(int order, const std::string& name, const std::string& spritePath, Vector3 position,
                        bool scaled) {
    engine::GameObject* flying = MakeFlying(name, TemplateSprite(spritePath), position);
    if (scaled) flying->transform()->SetLocalScale({0.75f, 0.75f, 0});
    StartCoroutine(CollectItemAnim(flying, order, true), "CollectItemAnim");
}

// Picks the target kind, the copy's name and its sprite from the piece's kind. Kinds outside the
// chain return without touching a target; collectibles are counted by CollectCollectible instead.
void Board::CollectItem(Item* item) {
    if (!item) return;
    struct Rule {
        TARGET_TYPE type;
        bool colour;
        const char* name;
        std::string sprite;
    };
    Rule rule;
    if (item->IsCookie())
        rule = {TARGET_TYPE::COOKIE, true, "Flying Cookie",
                PrefabPath::Cookie(static_cast<ItemColor>(item->color))};
    else if (item->IsGingerbread())
        rule = {TARGET_TYPE::GINGERBREAD, false, "Flying Gingerbread", PrefabPath::GingerbreadGeneric()};
    else if (item->IsMarshmallow())
        rule = {TARGET_TYPE::MARSHMALLOW, false, "Flying Marshmallow", PrefabPath::Marshmallow()};
    else if (item->IsPollution())
        rule = {TARGET_TYPE::Pollution, false, "Flying Pollution", PrefabPath::Pollution()};
    else if (item->IsChocolate())
        rule = {TARGET_TYPE::CHOCOLATE, false, "Flying Chocolate",
                PrefabPath::Chocolate(Chocolate_TYPE::CHOCOLATE_1)};
    else if (item->IsRowBreaker() || item->IsColumnBreaker())
        rule = {TARGET_TYPE::COLUMN_ROW_BREAKER, false, "Flying Column Row Breaker",
                PrefabPath::ColumnRowBreaker()};
    else if (item->IsBombBreaker())
        rule = {TARGET_TYPE::BOMB_BREAKER, false, "Flying Bomb Breaker", PrefabPath::GenericBombBreaker()};
    else if (item->IsXBreaker())
        rule = {TARGET_TYPE::X_BREAKER, false, "Flying X Breaker", PrefabPath::GenericXBreaker()};
    else if (item->type == ITEM_TYPE::COOKIE_RAINBOW)
        rule = {TARGET_TYPE::RAINBOW, false, "Flying Rainbow", PrefabPath::CookieRainbow()};
    else if (item->IsRockCandy())
        rule = {TARGET_TYPE::ROCK_CANDY, false, "Flying Rock Candy", PrefabPath::RockCandyGeneric()};
    else
        return;
    // Only cookies are counted by colour; the other rules pass -1. A result of 0 means no open
    // target wanted the piece, so no copy flies.
    int order = TakeTarget(rule.type, rule.colour ? item->color : -1);
    if (order > 0) FlyToTarget(order, rule.name, rule.sprite, item->transform()->position(), false);
}

void Board::CollectWaffle(Waffle* waffle) {
    if (!waffle) return;
    // An order of 0 is false, so nothing flies without an open waffle target. The copy shows the
    // WAFFLE_1 sprite whatever the type of the waffle that was hit.
    if (int order = TakeTarget(TARGET_TYPE::WAFFLE, -1))
        FlyToTarget(order, "Flying Waffle", PrefabPath::Waffle(WAFFLE_TYPE::WAFFLE_1),
                    waffle->transform()->position(), true);
}

void Board::CollectCage(Cage* cage) {
    if (!cage) return;
    if (int order = TakeTarget(TARGET_TYPE::CAGE, -1))
        FlyToTarget(order, "Flying Cage", PrefabPath::Cage(CAGE_TYPE::CAGE_1), cage->transform()->position(),
                    true);
}

void Board::CollectGrass(Grass* grass) {
    if (!grass) return;
    if (int order = TakeTarget(TARGET_TYPE::Grass, -1))
        FlyToTarget(order, "Flying Grass", PrefabPath::Grass(), grass->transform()->position(), true);
}

// Takes at most one collectible per call and returns true for it; false means that none at an exit
// was still wanted.
bool Board::CollectCollectible() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    bool any = false;
    for (TARGET_TYPE t : {loader->target1Type, loader->target2Type, loader->target3Type, loader->target4Type})
        any = any || t == TARGET_TYPE::COLLECTIBLE;
    if (!any) return false;
    auto listed = [](const std::vector<int>& list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (Item* piece : GetListItems()) {
        Node* n = piece ? piece->node.Get() : nullptr;
        if (!n || !piece->IsCollectible()) continue;
        // There are two sorts of exit: the last row in a marked column, or a single marked cell
        // anywhere. With 9 rows and column marker 4, a collectible at i = 8, j = 4 is at its exit.
        bool atExit = (n->i == loader->row - 1 && listed(loader->collectibleCollectColumnMarkers, n->j)) ||
                      listed(loader->collectibleCollectNodeMarkers, NodeOrder(n->i, n->j));
        if (!atExit) continue;
        int order = TakeTarget(TARGET_TYPE::COLLECTIBLE, piece->color);
        // A collectible whose number has no open target stays on the board, and the search goes
        // on.
        if (order == 0) continue;
        // The copy is made before the piece is destroyed, because it starts from the piece's
        // position.
        engine::GameObject* flying =
            MakeFlying("Flying Collectible", TemplateSprite(PrefabPath::Collectible(piece->color)),
                       piece->transform()->position());
        StartCoroutine(CollectItemAnim(flying, order, true), "CollectItemAnim");
        piece->Destroy(true, false);
        return true;
    }
    return false;
}

// Flies the copy to the icon of target `order`, then plays the sound, updates the panel and
// destroys the copy. The object is held by a Ref because it can disappear while the coroutine
// waits.
engine::Coroutine Board::CollectItemAnim(engine::Ref<engine::GameObject> item, int order,
                                         bool isUpdateAmount) {
    co_await engine::WaitForFixedUpdate();
    engine::Ref<engine::GameObject> goal = order == 1   ? target1
                                           : order == 2 ? target2
                                           : order == 3 ? target3
                                           : order == 4 ? target4
                                                        : engine::Ref<engine::GameObject>();
    // Board::Update keeps the state at DESTROYING_ITEMS while this count is above zero, so every
    // way out of the flight must reach the matching decrement at the end.
    flyingItems += 1;
    if (engine::GameObject* flying = item.Get()) {
        Vector3 from = flying->transform()->localPosition();
        Vector3 to = goal ? goal->transform()->position() : from;
        // The bend of the flight is a look only: it draws from the look stream.
        float midX = (from.x + to.x) / 2 + engine::Random::Look().Range(-2.0f, 2.0f);
        float midY = (from.y + to.y) / 2 + engine::Random::Look().Range(-1.0f, 0.0f);
        // This is a divisor of time, so a larger value means a longer flight. A single copy has
        // 0.1 + 2.5 = 2.6 and reaches t = 0.4 after about 1.04 seconds; with two in flight it is
        // 2.7 and 1.08 seconds.
        float speed = flyingItems * 0.1f + 2.5f;  // more flights at once fly slower
        float start = engine::Time::time();
        for (;;) {
            float t = (engine::Time::time() - start) / speed;
            // Fetched again after each wait; if the copy is gone, the loop ends but the sound, the
            // panel update and the count below still run.
            engine::GameObject* now = item.Get();
            if (!now) break;
            now->transform()->SetLocalPosition(
                {Curve(from.x, midX, to.x, t), Curve(from.y, midY, to.y, t), 0});
            co_await engine::WaitForFixedUpdate();
            // Tested after the move, so the last step is drawn with t at or past 0.4, where Curve
            // is held at its end and the copy lands exactly on `to`.
            if (t >= 0.4f) break;
        }
    }
    GameServices::Audio().CollectTargetAudio();
    if (isUpdateAmount)
        if (IUITarget* panel = UITarget.Get()) panel->UpdateTargetAmount(order);
    if (engine::GameObject* flying = item.Get()) engine::Destroy(flying);
    flyingItems -= 1;
}

// Hides the image and returns a free copy of its sprite at the same place, so the picture seems to
// leave the panel. The caller has to move and destroy the copy.
engine::GameObject* Board::getFlyItem(engine::Image* target) {
    if (!target) return nullptr;
    target->gameObject()->SetActive(false);
    return MakeFlying("Flying Cookie", target->sprite, target->transform()->position());
}

ITEM_TYPE Board::ColorToCollectible(int color) {
    return ItemKind::Collectible(color);
}

// Derives what is left of a score target from the score instead of counting it down. With an
// amount of 1000, a score of 300 leaves 700 and a score of 1200 leaves 0; the outer min keeps the
// remainder from ever rising again.
void Board::CountScoreTargets() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    const TARGET_TYPE types[] = {loader->target1Type, loader->target2Type, loader->target3Type,
                                 loader->target4Type};
    const int amounts[] = {loader->target1Amount, loader->target2Amount, loader->target3Amount,
                           loader->target4Amount};
    int* left[] = {&target1Left, &target2Left, &target3Left, &target4Left};
    for (int k = 0; k < 4; ++k)
        if (types[k] == TARGET_TYPE::SCORE) *left[k] = std::min(*left[k], std::max(0, amounts[k] - score));
}
