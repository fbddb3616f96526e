/*
 * Fills one list cell from a level and star pair and remembers the level, so that a later tap
 * opens the popup for the row shown last.
 */
#include "meta/map/NeedStarItem.h"

#include <array>
#include <string>

#include "level-flow/UILevel.h"

void NeedStarItem::UpdateCell(TesselUI::SimpleViewHolder&, const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing; the stored type
    // must match exactly.
    const auto* row = std::any_cast<std::array<int, 2>>(&data);
    if (!row) return;
    _level = (*row)[0];
    const int stars = (*row)[1];
    if (engine::Text* t = levelText.Get()) t->text = std::to_string(_level);
    for (size_t k = 0; k < 3; ++k) {
        // With 2 stars k = 0 and 1 are gold and k = 2 is grey. Both objects are set on each pass,
        // so a refilled cell keeps nothing from its former row.
        const bool gold = stars >= static_cast<int>(k) + 1;
        if (k < starHui.size())
            if (engine::GameObject* grey = starHui[k].Get()) grey->SetActive(!gold);
        if (k < star.size())
            if (engine::GameObject* shown = star[k].Get()) shown->SetActive(gold);
    }
}

void NeedStarItem::LevelClick() {
    UILevel::ShowLevelPopup(_level, levelPopup.Get());
}

void NeedStarItem::Describe(engine::Reflect<NeedStarItem>& r) {
    r.Base<TesselUI::SimpleCellView>();
    r.Field("levelText", &NeedStarItem::levelText)
        .Field("starHui", &NeedStarItem::starHui)
        .Field("star", &NeedStarItem::star)
        .Field("levelPopup", &NeedStarItem::levelPopup)
        .Field("_level", &NeedStarItem::_level);
    r.Method("LevelClick", &NeedStarItem::LevelClick);
}
