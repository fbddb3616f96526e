/*
 * Times a button by its last stored click. Start works out what is left of the cool-down from the
 * clock, and a coroutine then takes it down in one-second steps; a click stores a new time, hides
 * the button and starts over.
 */
#include "meta/map/CheastButton.h"

#include <algorithm>

#include "engine//core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game-data/data/Constants.h"

using Tessel::Security::PlayerPrefsAES;

void CheastButton::SetShown(bool shown) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
}

bool CheastButton::IsShown() const {
    const auto* group = GetComponent<engine::CanvasGroup>();
    // Without a group SetShown has not run yet, and a plain button is visible.
    return !group || group->alpha > 0;
}

void CheastButton::Start() {
    // A button never clicked reads 0, so the elapsed time is far above the cool-down and it shows
    // at once.
    const int64_t elapsed = engine::Time::UnixSeconds() - PlayerPrefsAES::GetLong(CHEASTcLICK, 0);
    if (elapsed >= Constants::CheastCD) {
        SetShown(true);
        return;
    }
    // The cap matters when the clock was set back: with a cool-down of 420, an elapsed time of
    // -100 would give 520 and is held at 420.
    remainTime = std::min<int64_t>(Constants::CheastCD - elapsed, Constants::CheastCD);
    StartCountdown();
}

void CheastButton::StartCountdown() {
    // Two running countdowns would take two off remainTime each second.
    StopCoroutine("UpdateTime");
    StartCoroutine(UpdateTime(), "UpdateTime");
}

void CheastButton::OnClickButton() {
    PlayerPrefsAES::SetLong(CHEASTcLICK, engine::Time::UnixSeconds());
    remainTime = Constants::CheastCD;
    StartCountdown();
    SetShown(false);
}

engine::Coroutine CheastButton::UpdateTime() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        remainTime -= 1;
        if (remainTime <= 0) {
            SetShown(true);
            co_return;
        }
    }
}

void CheastButton::Describe(engine::Reflect<CheastButton>& r) {
    r.Base<engine::Behaviour>();
    r.Field("remainTime", &CheastButton::remainTime);
    r.Method("OnClickButton", &CheastButton::OnClickButton).Method("UpdateTime", &CheastButton::UpdateTime);
}
