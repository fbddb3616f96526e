#pragma once
// Popup: the component at the root of every popup template. It adds the dimmed full-screen background
// behind the popup, plays the template's closing animation and destroys the popup (and its background)
// 0.5 s after closing. All timings are game time.
//
// A template carries an animator whose default state is "Open" (the opening animation) and which has a
// state "Close" that ends within 0.5 s; its close buttons are bound to Popup.Close.

#include <memory>

#include "board/services/IPopup.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class Popup : public IPopup {
public:
    /// Name of the background object made for a popup.
    static constexpr const char* kBackgroundName = "PopupBackground";
    /// Canvas units: larger than any screen the canvas scales to.
    static constexpr float kBackgroundWidth = 2000, kBackgroundHeight = 3000;
    static constexpr float kBackgroundFadeIn = 0.4f, kBackgroundFadeOut = 0.2f;
    /// Time from Close to the destroy; the close animation of every template ends within it.
    static constexpr float kDestroyDelay = 0.5f;

    /// Colour of the dimmed background (red, green, blue 10/255, alpha 0.6 unless the template sets another).
    engine::Color backgroundColor{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 0.6f};
    /// The background made for this popup, or none.
    engine::Ref<engine::GameObject> m_background;
    /// Whether this popup has its own dimmed background.
    bool _addBg = false;

    /// Records `isAddBg` and, when it is true, adds the background (as PopupOpener does for a new instance).
    void Open(bool isAddBg) override;
    /// Closes the popup: hides the display's win background when the popup has none of its own, plays "Close"
    /// when the animator is still in "Open", fades the background out, and destroys both 0.5 s later.
    /// Closing twice changes nothing more.
    void Close() override;
    /// A 1 x 1 picture of `backgroundColor`, 2000 x 3000 under "Canvas", drawn just behind the popup, fading
    /// in.
    void AddBackground();
    /// Fades the background out (0.2 s).
    void RemoveBackground();
    /// The task Close starts: waits 0.5 s, then destroys the background and the popup.
    engine::Coroutine RunPopupDestroy();

    /// The background goes with its popup, however the popup goes.
    void OnDestroy() override;

    static void Describe(engine::Reflect<Popup>& r);
};
