/*
 * Turns a held OK into repeated taps by a named timer. OnPointerDown starts it, OnDown is each
 * tick, and OnPointerUp and OnLostFocuse cancel it; isDown records whether a tick has already
 * clicked.
 */
#include "ui/focus/FocusItemPress.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusTap.h"

namespace Tessel::Focus {

void FocusItemPress::Describe(engine::Reflect<FocusItemPress>& r) {
    r.Base<FocusItem>();
    r.Field("needWaitforSec", &FocusItemPress::needWaitforSec).Field("perSec", &FocusItemPress::perSec);
    // InvokeRepeating and CancelInvoke use this same name.
    r.Method("OnDown", &FocusItemPress::OnDown);
}

void FocusItemPress::OnPointerDown() {
    if (!IsShowEffect || !FocusManager::Ins()->ClickEnable) return;
    isInvoking = false;
    isLoseFocus = false;
    // perSec below 1 would never repeat sensibly; it counts as once a second.
    InvokeRepeating("OnDown", needWaitforSec, 1.0f / static_cast<float>(std::max(1, perSec)));
    isInvoking = true;
}

void FocusItemPress::OnDown() {
    // After the focus has left, a late release clicks nothing; the next accepted press clears the
    // flag.
    if (isLoseFocus) return;
    isInvoking = true;
    FocusTap(gameObject());
    isDown = true;
    FocusManager::Ins()->canUpdate = true;
    HoldFirst();
}

void FocusItemPress::OnPointerUp() {
    if (!IsShowEffect || !FocusManager::Ins()->ClickEnable) return;
    if (isInvoking) {
        CancelInvoke("OnDown");
        // With the defaults, a release after 0.1 s comes before the first tick and clicks here;
        // after 0.4 s the ticks at 0.3 and 0.37 s have clicked, so the release adds none.
        if (!isDown) OnDown();
    } else {
        OnDown();
    }
    isDown = false;
}

void FocusItemPress::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (!FocusManager::Ins()->ClickEnable) return;
    CancelInvoke("OnDown");
    isDown = false;
    isInvoking = false;
    isLoseFocus = true;
}

}  // namespace Tessel::Focus
