/*
 * Fills the bag once from the saved item amounts. Start writes each amount and shows or hides its
 * slot, then counts the visible slots to choose between grid and empty view and to place the row
 * separators. The count depends on the slots being switched first.
 */
#include "meta/daily/Package.h"

#include <string>
#include <utility>

#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void Package::Start() {
    const GameData* data = GameData::Ins();
    // Pairs each text with the reward kind it shows. A new kind needs a row here, a field, an
    // entry in Describe and, for its tip, a name in PackageItemCell::DescriptionKey.
    const std::pair<engine::Ref<engine::Text>*, RewardType> slots[] = {
        {&singleBreaker, RewardType::SingleBreaker},
        {&rowBreaker, RewardType::RowBreaker},
        {&colBreaker, RewardType::ColumnBreaker},
        {&rainbowBreaker, RewardType::RainbowBreaker},
        {&ovenBreaker, RewardType::OvenBreaker},
        {&beginFiveMoves, RewardType::BeginFiveMoves},
        {&beginRainbow, RewardType::BeginRainbow},
        {&beginBombBreaker, RewardType::BeginBombBreaker},
        {&coupon, RewardType::Coupon}};
    for (const auto& [text, type] : slots) {
        engine::Text* label = text->Get();
        if (!label) continue;
        // Without game data each amount is 0, so these slots are all hidden.
        const int amount = data ? data->GetItemAmount(type) : 0;
        label->text = "+" + std::to_string(amount);
        if (engine::Transform* slot = label->transform()->parent()) slot->gameObject()->SetActive(amount > 0);
    }
    int shown = 0;
    if (engine::GameObject* grid = package.Get()) {
        engine::Transform* t = grid->transform();
        // Reads each child's own flag, so the grid's own state does not matter. Every direct child
        // counts, including one with no text in the table above.
        for (int i = 0; i < t->childCount(); ++i) shown += t->GetChild(i)->gameObject()->activeSelf();
    }
    Show(package, shown > 0);
    Show(nothing, shown == 0);
    // Rows hold three slots: 4 visible show line1 only, 7 show both. With line1 unset, line2 is
    // left alone too.
    if (line1) {
        Show(line1, shown > 3);
        Show(line2, shown > 6);
    }
}

void Package::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

void Package::Describe(engine::Reflect<Package>& r) {
    r.Base<engine::Behaviour>();
    r.Field("singleBreaker", &Package::singleBreaker)
        .Field("rowBreaker", &Package::rowBreaker)
        .Field("colBreaker", &Package::colBreaker)
        .Field("rainbowBreaker", &Package::rainbowBreaker)
        .Field("ovenBreaker", &Package::ovenBreaker)
        .Field("beginFiveMoves", &Package::beginFiveMoves)
        .Field("beginRainbow", &Package::beginRainbow)
        .Field("beginBombBreaker", &Package::beginBombBreaker)
        .Field("coupon", &Package::coupon)
        .Field("package", &Package::package)
        .Field("nothing", &Package::nothing)
        .Field("line1", &Package::line1)
        .Field("line2", &Package::line2);
    r.Method("ButtonClickAudio", &Package::ButtonClickAudio);
}
