#pragma once
// AnimatorCheckEnd: calls OnAnimatorStateEnd once per loop of the animator's current state, when the loop
// is 90 per cent through or a frame skips past its end.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace TesselUI {

class AnimatorCheckEnd : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    /// Gets the current state and its clip (null when the state has none).
    std::function<void(const engine::AnimatorStateInfo&, const engine::AnimationClip*)> OnAnimatorStateEnd =
        [](const engine::AnimatorStateInfo&, const engine::AnimationClip*) {};
    float _lastNormalizedTime = 0;
    bool thisAnimAlreadyEnd = false;

    static void Describe(engine::Reflect<AnimatorCheckEnd>& r);

    void Start() override;
    void Update() override;
};

}  // namespace TesselUI
