/*
 * Start sets the notice handler on the object's AnimatorCheckEnd, if there is one; the lambda
 * captures nothing, so it does not depend on this component's lifetime.
 */
#include "ui/widgets/DemoLoopEndLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/widgets/AnimatorCheckEnd.h"

namespace TesselUI {

void DemoLoopEndLog::Start() {
    if (auto* check = gameObject()->GetComponent<AnimatorCheckEnd>())
        check->OnAnimatorStateEnd = [](const engine::AnimatorStateInfo&, const engine::AnimationClip*) {
            engine::Debug::Log("[Demo] loop end");
        };
}

}  // namespace TesselUI
