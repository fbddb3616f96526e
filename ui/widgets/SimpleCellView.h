#pragma once
// SimpleCellView: the base component of the game's grid cells; UpdateCell does nothing here.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "ui/widgets/ISimpleCellView.h"

namespace TesselUI {

class SimpleCellView : public engine::Behaviour, public ISimpleCellView {
public:
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override {
        (void)holder;
        (void)data;
    }
    static void Describe(engine::Reflect<SimpleCellView>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace TesselUI
