/*
 * Starts a scene change behind one static flag shared by all instances, setting the banner before
 * handing over to Transition.
 */
#include "level-flow/SceneTransition.h"

#include "game-data/services/GameServices.h"
#include "level-flow/Transition.h"

void SceneTransition::PerformTransition() {
    if (isLoading) return;  // a second tap during a change
    isLoading = true;
    // The VIP check applies only to showing the banner; the map hides it for everyone.
    if (scene == kPlayScene && !GameServices::VIP().isVip()) GameServices::Client().Ads().ShowBanner("");
    if (scene == kMapScene) GameServices::Client().Ads().HideBanner();
    Transition::LoadLevel(scene, duration, color);
}

void SceneTransition::Describe(engine::Reflect<SceneTransition>& r) {
    r.Base<engine::Behaviour>();
    r.Field("scene", &SceneTransition::scene)
        .Field("duration", &SceneTransition::duration)
        .Field("color", &SceneTransition::color);
    r.Method("PerformTransition", &SceneTransition::PerformTransition);
}
