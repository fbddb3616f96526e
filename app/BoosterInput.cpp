/*
 * Maps booster names in scripts to types and back through one table, and taps a booster's button
 * with simulated mouse input. PressBoosterButton finds the button from the bar's own references,
 * tops up an empty stock, works out the screen point and then steps the world through press,
 * release and click. Everything the tap needs is looked up first, so a false return leaves the
 * stock and the pointer untouched.
 */
#include "app/BoosterInput.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game-data/progress/GameData.h"
#include "level-flow/Booster.h"

namespace tessel {

namespace {
struct Named {
    const char* name;
    BOOSTER_TYPE type;
};
constexpr Named kNames[] = {{"single", BOOSTER_TYPE::SINGLE_BREAKER},
                            {"row", BOOSTER_TYPE::ROW_BREAKER},
                            {"column", BOOSTER_TYPE::COLUMN_BREAKER},
                            {"rainbow", BOOSTER_TYPE::RAINBOW_BREAKER},
                            {"oven", BOOSTER_TYPE::OVEN_BREAKER}};

/// The button of `type`: the parent of its armed mark.
engine::GameObject* ButtonOf(const Booster& bar, BOOSTER_TYPE type) {
    // Paired by index with Booster::kKinds, so both must list the boosters in the same order;
    // LockOf relies on the same pairing.
    const engine::Ref<engine::GameObject>* marks[] = {&bar.singleActive, &bar.rowActive, &bar.columnActive,
                                                      &bar.rainbowActive, &bar.ovenActive};
    for (int k = 0; k < 5; ++k) {
        if (Booster::kKinds[k].type != type) continue;
        engine::GameObject* mark = marks[k]->Get();
        engine::Transform* parent = mark ? mark->transform()->parent() : nullptr;
        return parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

engine::GameObject* LockOf(const Booster& bar, BOOSTER_TYPE type) {
    const engine::Ref<engine::GameObject>* locks[] = {&bar.singleLock, &bar.rowLock, &bar.columnLock,
                                                      &bar.rainbowLock, &bar.ovenLock};
    for (int k = 0; k < 5; ++k)
        if (Booster::kKinds[k].type == type) return locks[k]->Get();
    return nullptr;
}
}  // namespace

// The match is exact and case-sensitive: "row" is found, "Row" gives NONE.
BOOSTER_TYPE BoosterOfScriptName(const std::string& name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.type;
    return BOOSTER_TYPE::NONE;
}

const char* ScriptNameOfBooster(BOOSTER_TYPE type) {
    for (const Named& n : kNames)
        if (type == n.type) return n.name;
    return "none";
}

bool PressBoosterButton(engine::World& world, BOOSTER_TYPE type) {
    Booster* bar = Booster::instance();
    const Booster::Kind* kind = Booster::KindOf(type);
    engine::GameObject* button = bar && kind ? ButtonOf(*bar, type) : nullptr;
    auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
    engine::Canvas* canvas = button ? button->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!rect || !canvas) return false;

    engine::GameObject* lock = LockOf(*bar, type);
    GameData* data = GameData::Ins();
    // A bar without a lock object counts as unlocked. A locked button is given nothing but is
    // still tapped.
    if (data && (!lock || !lock->activeSelf()) && data->GetItemAmount(kind->item) < 1) {
        data->ChangeItem(kind->item, 1);
        bar->ShowAmount(type, data->GetItemAmount(kind->item));
    }

    // Layout is brought up to date before the corners are read, as the new amount may have changed
    // it.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    engine::Vector2 at = canvas->rootCanvas()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    engine::InputDevice::MouseMove(at);
    engine::InputDevice::MouseButton(0, true);
    // Press and release fall in separate frames, so the event system sees the button held before
    // it is let go.
    world.Step();
    engine::InputDevice::MouseButton(0, false);
    world.Step();
    // The bar's buttons click a moment after the press.
    int frames = static_cast<int>(std::ceil(0.2 / world.clocks().settings().frameStep));
    // Rounded up so the wait is not cut short: a frame step of 0.03 gives 7 frames, or 0.21
    // seconds.
    for (int i = 0; i < frames; ++i) world.Step();
    // True says that the tap was sent, not that the booster is now armed.
    return true;
}

}  // namespace tessel
