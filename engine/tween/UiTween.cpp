/*
 * Runs a factor between 0 and 1 through a tween from Tweens::To and passes each value, eased, to
 * the kind's Sample. The inner tween is linear and the component's own ease is applied in
 * SetFactor, so setting the factor by hand gives the same look as playing. Each component holds at
 * most one tween, because Play stops the old one first.
 */
#include "engine/tween/UiTween.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace engine {

void UiTween::Describe(Reflect<UiTween>& r) {
    r.Field("duration", &UiTween::duration)
        .Field("delay", &UiTween::delay)
        .Field("ease", &UiTween::ease)
        .Field("style", &UiTween::style)
        .Field("playOnEnable", &UiTween::playOnEnable)
        .Field("ignoreTimeScale", &UiTween::ignoreTimeScale)
        .Field("onFinished", &UiTween::onFinished);
    r.Method("ResetToBeginning", &UiTween::ResetToBeginning)
        .Method("PlayForward", &UiTween::PlayForward)
        .Method("PlayReverse", &UiTween::PlayReverse);
}

void UiTween::SetFactor(float factor) {
    factor_ = factor;
    Sample(Easing::Evaluate(ease, factor_));
}

void UiTween::ResetToBeginning() {
    // Stopped first, or a running tween would overwrite the reset value.
    Stop();
    SetFactor(forward_ ? 0.0f : 1.0f);
}

void UiTween::Stop() {
    tween_.Kill();
    tween_ = Tween();
}

void UiTween::Play(bool forward) {
    Stop();
    forward_ = forward;
    // The closures live in the engine and may be called after this component is gone, so each one
    // tests the reference before using it.
    Ref<UiTween> self(this);
    auto get = [self] { return self ? self->factor_ : 0.0f; };
    auto set = [self](float f) {
        if (self) self->SetFactor(f);
    };
    float goal = forward ? 1.0f : 0.0f;
    if (style == UiTweenStyle::Once) {
        // The rest of the way at the full speed.
        float left = forward ? 1 - factor_ : factor_;
        tween_ = Tweens::To(get, set, goal, duration * left).OnComplete([self] {
            if (self) self->onFinished.Invoke();
        });
    } else {
        // The looping styles jump to their starting end first, so that every round covers the
        // whole range at the full duration.
        float start = forward ? 0.0f : 1.0f;
        SetFactor(start);
        tween_ = Tweens::To(get, set, goal, duration)
                     .SetLoops(-1, style == UiTweenStyle::PingPong ? LoopType::Yoyo : LoopType::Restart);
    }
    // The component itself is the target, so Tweens::Kill on it ends this play too.
    tween_.SetEase(Ease::Linear).SetDelay(delay).SetUpdate(ignoreTimeScale).SetTarget(this);
}

void UiTween::OnEnable() {
    if (!playOnEnable) return;
    // Set before the reset, which picks the end to return to from the direction.
    forward_ = true;
    ResetToBeginning();
    PlayForward();
}

void UiTween::OnDisable() {
    Stop();
}

}  // namespace engine
