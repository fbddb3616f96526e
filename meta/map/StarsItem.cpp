/*
 * Draws one star group in a list cell, either closed or open with its progress. Icon and level
 * range are set in both cases; the closed branch then returns early, and each branch sets the
 * lock, the bar and both unlock objects, so a refilled cell shows no leftovers.
 */
#include "meta/map/StarsItem.h"

#include <string>

#include "game-data/data/LevelStar.h"
#include "meta/daily/DailyRewards.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void StarsItem::UpdateCell(TesselUI::SimpleViewHolder&, const std::any& data) {
    const auto* group = std::any_cast<LevelStar>(&data);
    if (!group) return;
    // End 10 gives icon 0, End 100 gives 9 and End 110 gives 0 again. Adding 10 before the second
    // remainder keeps the index from going negative: End 0 gives 9.
    if (engine::Image* image = icon.Get())
        if (const DailyRewards* table = DailyRewards::instance()) {
            // Ten icons that repeat every hundred levels.
            const int n = ((group->End / 10 - 1) % 10 + 10) % 10;
            // A table with fewer icons leaves the picture as it was.
            if (static_cast<size_t>(n) < table->rewardSprit.size())
                image->sprite = table->rewardSprit[static_cast<size_t>(n)];
        }
    if (engine::Text* t = levelText.Get())
        t->text = "level " + std::to_string(group->Start) + " ~ " + std::to_string(group->End);
    engine::GameObject* bar = slider ? slider->gameObject() : nullptr;
    // The first group stays open even with no stars, so a new player sees an empty bar there and
    // not a lock.
    if (group->Start > 1 && group->StarNum == 0) {
        Show(locked, true);
        if (bar) bar->SetActive(false);
        Show(unlock, false);
        Show(unlock28, false);
        return;
    }
    Show(locked, false);
    if (bar) bar->SetActive(true);
    if (engine::Text* t = progressText.Get()) t->text = std::to_string(group->StarNum);
    // Ten levels of three stars make 30: 15 stars fill half the bar.
    if (engine::Slider* s = slider.Get()) s->SetValue(static_cast<float>(group->StarNum) / 30.0f);
    // The two conditions are opposites, so one of the objects is on for an open group: 27 stars
    // show unlock28, 28 show unlock.
    Show(unlock, group->StarNum > 27);
    Show(unlock28, group->StarNum < 28);
}

void StarsItem::Describe(engine::Reflect<StarsItem>& r) {
    r.Base<TesselUI::SimpleCellView>();
    r.Field("icon", &StarsItem::icon)
        .Field("levelText", &StarsItem::levelText)
        .Field("locked", &StarsItem::locked)
        .Field("slider", &StarsItem::slider)
        .Field("progressText", &StarsItem::progressText)
        .Field("unlock", &StarsItem::unlock)
        .Field("unlock28", &StarsItem::unlock28);
}
