#include "client/services/WaitTip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace UI {

namespace {
// Once per world: a game without the overlay would otherwise log at every web request.
struct MissingOverlayWarning {
    explicit MissingOverlayWarning(engine::World&) {}
    bool logged = false;
};
}  // namespace

WaitTip* WaitTip::Overlay(const char* operation) {
    if (WaitTip* tip = Ins()) return tip;
    auto& warning = engine::World::Current().System<MissingOverlayWarning>();
    if (!warning.logged) {
        warning.logged = true;
        engine::Debug::LogWarning(std::string("WaitTip.") + operation + ": no overlay in the scene");
    }
    return nullptr;
}

void WaitTip::Show() {
    WaitTip* tip = Overlay("Show");
    if (!tip) return;
    tip->gameObject()->SetActive(true);
    tip->StartCoroutine(tip->DelayShow());
}

void WaitTip::Hide() {
    WaitTip* tip = Overlay("Hide");
    if (!tip) return;
    tip->gameObject()->SetActive(false);
    // An object hidden from above is still self-active: the disable step did not run, so end here too.
    tip->StopAllCoroutines();
    tip->EndFade();
}

void WaitTip::Awake() {
    // A copy of the boot menu (the splash loaded again) destroys itself with its overlay: the run's overlay
    // keeps the registration, which that copy's destruction would otherwise clear.
    if (WaitTip* other = Ins(); !other || other == this) Singleton<WaitTip>::Awake();
    if (engine::CanvasGroup* group = CanvasGroup.Get()) group->alpha = 0;
    gameObject()->SetActive(false);
}

void WaitTip::OnDisable() {
    StopAllCoroutines();
    EndFade();
}

engine::Coroutine WaitTip::DelayShow() {
    co_await engine::WaitForSecondsRealtime(kDelay);
    gameObject()->SetActive(true);
    // The fade is this task's own last stretch, so stopping the delays also ends it where it stands.
    const float from = CanvasGroup.Get() ? CanvasGroup->alpha : 1;
    for (float elapsed = 0; CanvasGroup.Get() && CanvasGroup->alpha < 1;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        if (engine::CanvasGroup* group = CanvasGroup.Get())
            group->alpha = elapsed >= kFade ? 1 : from + (1 - from) * elapsed / kFade;
    }
}

void WaitTip::EndFade() {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) group->alpha = 0;
}

void WaitTip::Describe(engine::Reflect<WaitTip>& r) {
    r.Base<engine::Behaviour>();
    r.Field("CanvasGroup", &WaitTip::CanvasGroup);
}

}  // namespace UI
