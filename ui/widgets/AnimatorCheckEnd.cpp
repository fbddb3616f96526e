/*
 * Polls the normalized time of animator layer 0, whose whole part counts loops and whose fraction
 * is the progress in the current one. The flag blocks repeats until a frame meets neither end
 * condition.
 */
#include "ui/widgets/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace TesselUI {

using namespace engine;

void AnimatorCheckEnd::Describe(Reflect<AnimatorCheckEnd>& r) {
    r.Base<Behaviour>();
    r.Field("animator", &AnimatorCheckEnd::animator);
}

void AnimatorCheckEnd::Start() {
    if (!animator) animator = Ref<Animator>(gameObject()->GetComponent<Animator>());
}

void AnimatorCheckEnd::Update() {
    if (!animator) return;
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    float t = info.normalizedTime;
    float whole = std::trunc(t);
    // The second test catches skipped ends: from 0.85 to 1.05 the fraction is only 0.05, but the
    // whole part rises from 0 to 1.
    if (t - whole >= 0.9f || whole > std::trunc(_lastNormalizedTime)) {
        if (!thisAnimAlreadyEnd) {
            thisAnimAlreadyEnd = true;
            if (OnAnimatorStateEnd) OnAnimatorStateEnd(info, animator->GetCurrentClip());
        }
    } else {
        thisAnimAlreadyEnd = false;
    }
    _lastNormalizedTime = t;
}

}  // namespace TesselUI
