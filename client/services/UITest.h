#pragma once
// UI::Test: a canvas size logger for setting up screens: every frame it logs the canvas's pixel rectangle,
// then the rectangle of the canvas's own rect transform.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

namespace UI {

class Test : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;

    void Update() override;

    static void Describe(engine::Reflect<Test>& r);
};

}  // namespace UI
