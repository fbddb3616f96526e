/*
 * Polls the key groups in Update and turns them into events, so subscribers never read keys
 * themselves. The Is... methods are plain queries of the current frame, while Update owns the one
 * piece of state, the delayTime gate on OK releases.
 */
#include "ui/focus/FocusInputListener.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tessel::Focus {

namespace {
// Key groups by the engine's key codes; 10 is the line feed some remotes send for OK.
constexpr std::initializer_list<int> kOk = {13, 330, 10};
constexpr std::initializer_list<int> kBack = {27, 19, 341, 331};
constexpr std::initializer_list<int> kMenu = {319, 305};
}  // namespace

void FocusInputListener::Describe(engine::Reflect<FocusInputListener>& r) {
    r.Base<engine::Behaviour>();
    r.Field("delayTime", &FocusInputListener::delayTime);
}

bool FocusInputListener::AnyDown(std::initializer_list<int> keys) {
    // One hit is enough, so two keys of a group going down in the same frame still raise a single
    // event.
    return std::any_of(keys.begin(), keys.end(), [](int k) { return engine::Input::GetKeyDown(k); });
}

bool FocusInputListener::AnyUp(std::initializer_list<int> keys) {
    return std::any_of(keys.begin(), keys.end(), [](int k) { return engine::Input::GetKeyUp(k); });
}

bool FocusInputListener::IsRightArrow() const {
    return AnyUp({275});
}
bool FocusInputListener::IsUpArrow() const {
    return AnyUp({273});
}
bool FocusInputListener::IsLeftArrow() const {
    return AnyUp({276});
}
bool FocusInputListener::IsDownArrow() const {
    return AnyUp({274});
}
bool FocusInputListener::IsPointerDown() const {
    return AnyDown(kOk);
}
bool FocusInputListener::IsPointerUp() const {
    return AnyUp(kOk);
}
bool FocusInputListener::IsBackDown() const {
    return AnyDown(kBack);
}
bool FocusInputListener::IsBackUp() const {
    return AnyUp(kBack);
}
bool FocusInputListener::IsMenuUp() const {
    return AnyUp(kMenu);
}
bool FocusInputListener::IsHomeUp() const {
    return AnyUp({278});
}

void FocusInputListener::Update() {
    // The unscaled clock: the gate keeps running while the game is paused.
    delayTime = std::min(delayTime + engine::Time::unscaledDeltaTime(), PointerDownDelay());
    // The tests are independent: two arrows released in one frame raise both events.
    if (IsRightArrow()) OnRight.Invoke();
    if (IsUpArrow()) OnUp.Invoke();
    if (IsLeftArrow()) OnLeft.Invoke();
    if (IsDownArrow()) OnDown.Invoke();
    // Press is tested before release, so a key that does both within one frame still gives its
    // handlers down first, then up.
    if (IsPointerDown()) OnPointerDown.Invoke();
    if (IsPointerUp()) {
        // With accepted releases at 0 s, one at 0.2 s raises only OnPointerRelease and leaves the
        // clock running, so one at 0.35 s is accepted again. The clock starts at 0 too, so by
        // default the first 0.3 s accept none.
        if (delayTime >= PointerDownDelay()) {
            delayTime = 0;
            OnPointerUp.Invoke();
        }
        OnPointerRelease.Invoke();
    }
    if (IsBackDown()) OnBackDown.Invoke();
    if (IsBackUp()) OnBackUp.Invoke();
    if (IsMenuUp()) OnMenu.Invoke();
    if (IsHomeUp()) OnHome.Invoke();
}

}  // namespace Tessel::Focus
