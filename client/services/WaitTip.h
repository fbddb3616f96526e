#pragma once
// UI::WaitTip: the busy overlay shown while the client waits for a web reply. It lies in the boot menu's
// screen, a dim layer and a spinner that take touches while the overlay is active. Show takes effect at
// once (the object is active, its group's alpha 0) and becomes visible only after one second of real time,
// fading in over 0.1 s, so quick replies never flash it. There is no nesting count: each Show starts its
// own delay, one Hide ends them all.
//
// States: hidden (inactive, alpha 0) -> waiting (active, alpha 0) -> visible (alpha rising to 1) -> hidden.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Singleton.h"

namespace UI {

class WaitTip : public Singleton<WaitTip> {
public:
    /// Real seconds from Show to the start of the fade-in.
    static constexpr float kDelay = 1.0f;
    /// Seconds of the fade-in.
    static constexpr float kFade = 0.1f;

    /// The overlay's group; its alpha makes the overlay visible.
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    /// Shows the overlay after the delay. Without an overlay in the scene: logged once, nothing else.
    static void Show();
    /// Hides the overlay at once, whatever Show calls came before. Without an overlay: as Show.
    static void Hide();

    /// Registers the instance and hides the overlay until the first Show.
    void Awake() override;
    /// Leaving the active state (by Hide or otherwise) ends the delays and the fade and clears the alpha.
    void OnDisable() override;

    static void Describe(engine::Reflect<WaitTip>& r);

private:
    static WaitTip* Overlay(const char* operation);
    engine::Coroutine DelayShow();
    void EndFade();
};

}  // namespace UI
