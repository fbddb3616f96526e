#pragma once
// MyCell: the demonstration grid's cell: " Item <index>" over a background of the item's colour.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ISimpleCellView.h"

namespace TesselUI {

class MyCell : public engine::Behaviour, public ISimpleCellView {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> backgroundImage;

    /// `data` is the item's colour (an engine::Color); anything else leaves the background as it is.
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;

    static void Describe(engine::Reflect<MyCell>& r);
};

}  // namespace TesselUI
