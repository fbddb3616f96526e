#pragma once
// TestUIGreyOut: a GUI button "Toggle" that switches the graphic on its own object between grey and normal.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace TesselUI {

class TestUIGreyOut : public engine::Behaviour {
public:
    void OnGUI() override;
    /// Greys the graphic when it is normal, and back (the default material).
    void Toggle();

    static void Describe(engine::Reflect<TestUIGreyOut>& r) { r.Base<engine::Behaviour>(); }
};

}  // namespace TesselUI
