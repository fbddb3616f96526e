/*
 * Passes a touch on to the scene change component, looked up on the same object at the time of the
 * touch; if it is absent, an error is logged instead.
 */
#include "level-flow/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level-flow/SceneTransition.h"

void SplashScene::TouchStartClick() {
    if (auto* transition = GetComponent<SceneTransition>())
        transition->PerformTransition();
    else
        engine::Debug::LogError("SplashScene on \"" + name() + "\": no SceneTransition on the object");
}

void SplashScene::Describe(engine::Reflect<SplashScene>& r) {
    r.Base<engine::Behaviour>();
    r.Method("TouchStartClick", &SplashScene::TouchStartClick);
}
