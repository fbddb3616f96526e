#pragma once
// Registers the tween components (UiTween and its kinds) with the type registry. The app and tests call it
// once.

namespace engine {
void RegisterTweenTypes();
}
