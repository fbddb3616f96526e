#pragma once
// A cell of the star road's list: one group of ten levels with its stars out of 30. A later group with no
// star yet shows closed.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SimpleCellView.h"

class StarsItem : public TesselUI::SimpleCellView {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> unlock, unlock28;

    /// `data` holds a LevelStar; anything else leaves the cell as it is.
    void UpdateCell(TesselUI::SimpleViewHolder& holder, const std::any& data) override;
    static void Describe(engine::Reflect<StarsItem>& r);
};
