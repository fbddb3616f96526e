/*
 * Fills one grid cell from its holder's index and its data, skipping a widget whose handle is
 * empty.
 */
#include "ui/page-stack/MyCell.h"

#include <string>

#include "ui/widgets/SimpleViewHolder.h"

namespace TesselUI {

void MyCell::UpdateCell(SimpleViewHolder& holder, const std::any& data) {
    if (auto* title = titleText.Get()) title->SetText(" Item " + std::to_string(holder.ItemIndex));
    // The pointer form of any_cast gives null for another type instead of throwing.
    if (auto* background = backgroundImage.Get())
        if (const auto* colour = std::any_cast<engine::Color>(&data)) background->color = *colour;
}

void MyCell::Describe(engine::Reflect<MyCell>& r) {
    r.Base<engine::Behaviour>();
    r.Field("titleText", &MyCell::titleText).Field("backgroundImage", &MyCell::backgroundImage);
}

}  // namespace TesselUI
