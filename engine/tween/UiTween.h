#pragma once
// Base of the tween components placed on templates (UiMoveTween, UiScaleTween, UiColorTween, UiAlphaTween,
// UiSizeTween): a factor runs from 0 (the `from` value) to 1 (the `to` value) through the tween engine, and
// each kind writes its value at the eased factor. Playing is driven by code or by playOnEnable; disabling
// the component stops it where it stands.

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class UiTweenStyle {
    Once,      // plays to its end and calls onFinished
    Loop,      // starts again from the beginning, without end
    PingPong,  // forward and back, without end
};

template <>
struct EnumNames<UiTweenStyle> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Once"}, {1, "Loop"}, {2, "PingPong"}};
    }
};

class UiTween : public Behaviour {
public:
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    UiTweenStyle style = UiTweenStyle::Once;
    bool playOnEnable = false;    // enabling resets to the beginning and plays forward
    bool ignoreTimeScale = true;  // UI keeps moving over a paused game
    CallList onFinished;          // after a play of style Once reaches its end (either way)

    /// Puts the value at the beginning of the direction last played (`from` after forward plays).
    void ResetToBeginning();
    /// Plays from the current factor toward `to`.
    void PlayForward() { Play(true); }
    /// Plays from the current factor back toward `from`.
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Stops where it stands.
    void Stop();
    bool IsPlaying() const { return tween_.IsActive(); }
    /// 0 at `from`, 1 at `to` (before easing).
    float factor() const { return factor_; }
    /// Sets the factor and writes the value at once.
    void SetFactor(float factor);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect<UiTween>& r);

protected:
    /// Writes the value at `eased` (0 `from`, 1 `to`; may overshoot with back and elastic eases).
    virtual void Sample(float eased) = 0;

private:
    float factor_ = 0;
    bool forward_ = true;
    Tween tween_;
};

}  // namespace engine
