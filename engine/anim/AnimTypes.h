#pragma once
// Registers the animation components (Animator) with the type registry. The app and tests call it once.

namespace engine {
void RegisterAnimTypes();
}
