#pragma once
// Registers the display widgets, screen masks and scene tools for templates and scenes.

namespace TesselUI {

void RegisterWidgetTypes();

}  // namespace TesselUI
