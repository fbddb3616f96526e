#pragma once
// Registers the UI library's component types and asset kinds (the atlas, and the atlas hook that framework
// code reaches it through). Called once at start-up by the app and by tests (twice is harmless).

void RegisterUiTypes();
