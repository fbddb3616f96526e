#pragma once
// A cell of the need-star list: the level, its stars in gold and the rest grey; a tap opens its pre-level
// popup.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game-data/services/IPopupOpener.h"
#include "ui/widgets/SimpleCellView.h"

class NeedStarItem : public TesselUI::SimpleCellView {
public:
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::GameObject>> starHui;  // three grey stars
    std::vector<engine::Ref<engine::GameObject>> star;     // three gold stars
    engine::Ref<IPopupOpener> levelPopup;
    int _level = 0;

    /// `data` holds a std::array<int, 2> {level, stars}; anything else leaves the cell as it is.
    void UpdateCell(TesselUI::SimpleViewHolder& holder, const std::any& data) override;
    void LevelClick();
    static void Describe(engine::Reflect<NeedStarItem>& r);
};
