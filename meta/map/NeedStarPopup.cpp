/*
 * Builds the row list once, on Start, and gives it to the scroller, whose cells unpack the rows
 * again.
 */
#include "meta/map/NeedStarPopup.h"

#include <array>
#include <memory>

#include "game-data/progress/GameData.h"

void NeedStarPopup::Start() {
    // Without game data the list stays empty, which shows the tip. Rows are stored as they are, so
    // their type has to be the one NeedStarItem casts to.
    auto list = std::make_shared<TesselUI::IList>();
    if (const GameData* data = GameData::Ins())
        for (const auto& [level, row] : data->NeedStarList) list->emplace_back(row);
    if (TesselUI::SimpleScroller* grid = scroller.Get()) grid->SetDatas(list);
    if (engine::GameObject* empty = tip.Get()) empty->SetActive(list->empty());
}

void NeedStarPopup::Describe(engine::Reflect<NeedStarPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("scroller", &NeedStarPopup::scroller).Field("tip", &NeedStarPopup::tip);
}
