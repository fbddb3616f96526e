#pragma once
// FocusDemo: the focus part of the widget demonstration scene. It fills the demo grid with `cells` items and
// counts the clicks of the press button in the log ("[Demo] plus N").

#include "engine/core/Reflect.h"
#include "ui/widgets/SimpleScroller.h"

namespace Tessel::Focus {

class FocusDemo : public engine::Behaviour {
public:
    engine::Ref<TesselUI::SimpleScroller> grid;
    int cells = 30;
    int plus = 0;

    static void Describe(engine::Reflect<FocusDemo>& r);

    void Start() override;
    /// One click of the press button.
    void Plus();
};

}  // namespace Tessel::Focus
