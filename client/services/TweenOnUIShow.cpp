/*
 * Restarts the tweens on the same object at each show, once the base class has handled that show.
 */
#include "client/services/TweenOnUIShow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTween.h"

namespace GameClient {

void TweenOnUIShow::OnUIShow(const TesselUI::UIArgs& args) {
    TesselUI::UIBehaviour::OnUIShow(args);
    for (engine::UiTween* tween : gameObject()->GetComponents<engine::UiTween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace GameClient
