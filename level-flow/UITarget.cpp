/*
 * Fills a panel of up to four level targets and counts them down. Start takes each slot's kind,
 * colour and amount from the level loader and picks its picture through IconFor; a panel that is
 * not main then swaps its numbers for what the main panel, found through the display, still lacks.
 * UpdateTargetAmount later takes one piece off a slot and starts doScale for the pulse. Both reach
 * a slot's members through SlotAt. The main panel's counts must be in place before a copy's Start
 * reads them.
 */
#include "level-flow/UITarget.h"

#include <charconv>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "level-flow/TemplateSprite.h"
#include "level-flow/UITop.h"

namespace {

constexpr float kPulse = 0.2f;

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Switches the object around `c` rather than `c` itself, so whatever else sits under the same
// parent goes with it. Without a component or a parent nothing happens.
void SetParentActive(engine::Component* c, bool on) {
    if (!c) return;
    if (engine::Transform* parent = c->transform()->parent()) parent->gameObject()->SetActive(on);
}

}  // namespace

// Gives pointers to the panel's own members, so a write through the slot changes the panel. A
// number outside 1..4 gives four null pointers, which a caller must rule out before dereferencing
// one.
UITarget::Slot UITarget::SlotAt(int slot) {
    switch (slot) {
        case 1:
            return {&target1, &target1Amount, &target1Tick, &target1Count};
        case 2:
            return {&target2, &target2Amount, &target2Tick, &target2Count};
        case 3:
            return {&target3, &target3Amount, &target3Tick, &target3Count};
        case 4:
            return {&target4, &target4Amount, &target4Tick, &target4Count};
        default:
            return {nullptr, nullptr, nullptr, nullptr};
    }
}

// Repeats the switch because SlotAt hands out writable pointers and so cannot be called from a
// const method.
int UITarget::Count(int slot) const {
    switch (slot) {
        case 1:
            return target1Count;
        case 2:
            return target2Count;
        case 3:
            return target3Count;
        case 4:
            return target4Count;
        default:
            return 0;
    }
}

// `color` matters only for COOKIE and COLLECTIBLE. A kind built with `scaled` also sets the
// image's size; one built with `icon` keeps the size the image already has.
UITarget::Icon UITarget::IconFor(TARGET_TYPE type, int color) {
    const engine::Vector3 plain{1, 1, 0}, small{0.75f, 0.75f, 0};
    auto icon = [](std::string path) { return Icon{true, std::move(path), false, {}}; };
    auto scaled = [](std::string path, engine::Vector3 s) { return Icon{true, std::move(path), true, s}; };
    switch (type) {
        case TARGET_TYPE::COOKIE:
            return scaled(PrefabPath::Cookie(static_cast<ItemColor>(color)), plain);
        case TARGET_TYPE::MARSHMALLOW:
            return scaled(PrefabPath::Marshmallow(), plain);
        case TARGET_TYPE::WAFFLE:
            return scaled(PrefabPath::Waffle(WAFFLE_TYPE::WAFFLE_1), small);
        case TARGET_TYPE::COLLECTIBLE:
            return scaled(PrefabPath::Collectible(color), plain);
        case TARGET_TYPE::COLUMN_ROW_BREAKER:
            return icon(PrefabPath::ColumnRowBreaker());
        case TARGET_TYPE::BOMB_BREAKER:
            return icon(PrefabPath::GenericBombBreaker());
        case TARGET_TYPE::X_BREAKER:
            return icon(PrefabPath::GenericXBreaker());
        case TARGET_TYPE::CAGE:
            return scaled(PrefabPath::Cage(CAGE_TYPE::CAGE_1), small);
        case TARGET_TYPE::RAINBOW:
            return icon(PrefabPath::CookieRainbow());
        case TARGET_TYPE::GINGERBREAD:
            return icon(PrefabPath::GingerbreadGeneric());
        case TARGET_TYPE::CHOCOLATE:
            return icon(PrefabPath::Chocolate(Chocolate_TYPE::CHOCOLATE_1));
        case TARGET_TYPE::ROCK_CANDY:
            return icon(PrefabPath::RockCandyGeneric());
        case TARGET_TYPE::Grass:
            return icon(PrefabPath::Grass());
        case TARGET_TYPE::Pollution:
            return icon(PrefabPath::Pollution());
        default:
            return {};  // NONE, SCORE and anything outside the table have no slot
    }
}

void UITarget::Start() {
    LevelLoader* level = LevelLoader::instance();
    for (int n = 1; n <= 4; ++n) {
        Slot slot = SlotAt(n);
        // Without a loader each slot becomes NONE with amount 0, and its icon's parent is hidden
        // below.
        TARGET_TYPE type = level ? level->TargetType(n) : TARGET_TYPE::NONE;
        int amount = level ? level->TargetAmount(n) : 0;
        *slot.count = amount;
        Icon icon = IconFor(type, level ? level->TargetColor(n) : 0);
        engine::Image* image = slot.icon->Get();
        if (!icon.shown) {
            SetParentActive(image, false);
            continue;
        }
        SetActive(image, true);
        SetActive(slot.amount->Get(), true);
        SetActive(slot.tick->Get(), false);
        if (image) {
            if (auto sprite = TemplateSprite::Of(icon.path)) image->sprite = sprite;
            if (icon.scaled) image->transform()->SetLocalScale(icon.scale);
        }
        if (engine::Text* label = slot.amount->Get()) label->text = std::to_string(amount);
    }
    if (isMain) return;

    UITop* display = UITop::Ins();
    UITarget* main = display ? display->uiTarget.Get() : nullptr;
    for (int n = 1; n <= 4; ++n) {
        Slot slot = SlotAt(n);
        // A copy reads the main panel once, here, so later countdowns do not reach it. With 3 left
        // in a slot its label becomes "3"; with 0 left, or no main panel, the label's parent is
        // hidden.
        int missing = main ? main->Count(n) : 0;
        engine::Text* label = slot.amount->Get();
        if (missing != 0) {
            if (label) label->text = std::to_string(missing);
        } else {
            SetParentActive(label, false);
        }
    }
}

void UITarget::UpdateTargetAmount(int target) {
    Slot slot = SlotAt(target);
    // SlotAt fills all four pointers or none, so this one check covers the other dereferences
    // below.
    if (!slot.count) return;
    if (engine::Image* icon = slot.icon->Get()) StartCoroutine(doScale(icon->gameObject()), "doScale");

    engine::Text* label = slot.amount->Get();
    // The label holds the number it last showed; a label that does not read as one counts from the slot.
    int shown = *slot.count;
    if (label) {
        const std::string& text = label->text;
        int parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text has to be a number: "12" is taken, while "12/20" stops at the slash and
        // leaves the slot's count in use.
        if (error == std::errc() && end == text.data() + text.size()) shown = parsed;
    }
    int left = shown - 1;
    if (label) label->text = std::to_string(left);
    *slot.count -= 1;
    // The number shown decides, not the slot's count: a label of "2" becomes "1" and stays, while
    // "1" becomes "0", is hidden and the tick appears.
    if (left <= 0) {
        SetActive(label, false);
        SetActive(slot.tick->Get(), true);
    }
}

engine::Coroutine UITarget::doScale(engine::Ref<engine::GameObject> icon) {
    if (!icon) co_return;
    engine::Tweens::Scale(icon->transform(), {1.2f, 1.2f, 1}, kPulse);
    // Waits as long as the growth takes, so that the shrink starts after it. The icon may be
    // destroyed meanwhile, which is why it is checked again.
    co_await engine::WaitForSeconds(kPulse);
    if (!icon) co_return;
    engine::Tweens::Scale(icon->transform(), {1, 1, 1}, kPulse);
}

void UITarget::Describe(engine::Reflect<UITarget>& r) {
    r.Base<IUITarget>();
    r.Field("target1Amount", &UITarget::target1Amount)
        .Field("target1Tick", &UITarget::target1Tick)
        .Field("target1Count", &UITarget::target1Count)
        .Field("target2Amount", &UITarget::target2Amount)
        .Field("target2Tick", &UITarget::target2Tick)
        .Field("target2Count", &UITarget::target2Count)
        .Field("target3Amount", &UITarget::target3Amount)
        .Field("target3Tick", &UITarget::target3Tick)
        .Field("target3Count", &UITarget::target3Count)
        .Field("target4Amount", &UITarget::target4Amount)
        .Field("target4Tick", &UITarget::target4Tick)
        .Field("target4Count", &UITarget::target4Count)
        .Field("isMain", &UITarget::isMain);
    r.Method("UpdateTargetAmount", &UITarget::UpdateTargetAmount);
}
