#pragma once
// The pool notifications a component on a dialog instance's root object receives.

namespace TesselUI {

class IUIPoolBehaviour {
public:
    virtual ~IUIPoolBehaviour() = default;
    /// Handed out by the pool: new, or taken from the parked ones (active by then).
    virtual void OnUISpawned() = 0;
    /// Taken back by the pool, before it is parked or destroyed.
    virtual void OnUIDespawn() = 0;
};

}  // namespace TesselUI
