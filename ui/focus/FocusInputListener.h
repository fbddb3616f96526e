#pragma once
// FocusInputListener: reads the remote's, keyboard's and game pad's keys once a frame and raises the ten
// navigation events. It knows nothing of focus items; the focus manager subscribes to the events.
//
//   Right 275, Up 273, Left 276, Down 274      on release, in that order
//   OK 13, 330, 10                             on press and on release (releases gated: one per 0.3 s)
//   Back 27, 19, 341, 331                      on press and on release
//   Menu 319, 305    Home 278                  on release

#include <functional>
#include <initializer_list>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"

namespace Tessel::Focus {

class FocusInputListener : public Singleton<FocusInputListener> {
public:
    using Action = engine::Event<>;

    Action OnLeft, OnRight, OnUp, OnDown;
    Action OnPointerDown, OnPointerUp, OnBackDown, OnBackUp, OnMenu, OnHome;
    /// Every OK release, past the gate too: a press item's repeat ends with the key however soon it comes.
    Action OnPointerRelease;
    /// Unscaled seconds since the last accepted OK release, capped at the gate.
    float delayTime = 0;

    static void Describe(engine::Reflect<FocusInputListener>& r);

    bool IsRightArrow() const;
    bool IsUpArrow() const;
    bool IsLeftArrow() const;
    bool IsDownArrow() const;
    bool IsPointerDown() const;
    bool IsPointerUp() const;
    bool IsBackDown() const;
    bool IsBackUp() const;
    bool IsMenuUp() const;
    bool IsHomeUp() const;
    /// The shortest time between two accepted OK releases.
    static float PointerDownDelay() { return 0.3f; }

    void Update() override;

private:
    static bool AnyDown(std::initializer_list<int> keys);
    static bool AnyUp(std::initializer_list<int> keys);
};

}  // namespace Tessel::Focus
