#pragma once
// Registration of the world components (cameras, renderers, colliders) with the type registry, so
// templates and scenes can create them by name. The app and tests call it once; calling again is harmless.

namespace engine {

void RegisterWorldTypes();

}  // namespace engine
