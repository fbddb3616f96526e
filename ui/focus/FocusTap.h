#pragma once
// The click of the focus navigation: the element acts as if it had been tapped. A component that acts on
// the click (a button, a toggle) gets the click; one that acts only on the press (a button that animates
// first) gets the press and the release. Nothing is selected in the event system, so the engine's own
// selection never competes with the focus.

namespace engine {
class GameObject;
}

namespace Tessel::Focus {

/// Taps `element` itself (not its parents); returns how many components took it.
int FocusTap(engine::GameObject* element);

}  // namespace Tessel::Focus
