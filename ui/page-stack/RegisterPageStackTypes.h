#pragma once
// Registers the page stack's component types (pool, stack, plain module, dialog base).

namespace TesselUI {
void RegisterPageStackTypes();
}
