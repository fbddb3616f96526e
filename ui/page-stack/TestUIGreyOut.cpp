/*
 * Draws a button and, on a press, flips the grey state of the graphic beside it.
 */
#include "ui/page-stack/TestUIGreyOut.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/UIGreyOut.h"

namespace TesselUI {

void TestUIGreyOut::Toggle() {
    auto* graphic = GetComponent<engine::Graphic>();
    if (!graphic) return;
    // The state is asked of UIGreyOut at each press; no flag is kept here.
    UIGreyOut::SetGreyMaterail(graphic, !UIGreyOut::IsGrey(graphic), nullptr);
}

void TestUIGreyOut::OnGUI() {
    if (engine::GUILayout::Button("Toggle")) Toggle();
}

}  // namespace TesselUI
