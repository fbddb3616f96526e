#pragma once
// SplashScene: the splash screen's full-screen button. A touch starts the change of scene set on the
// SceneTransition of the same object (to the map).

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class SplashScene : public engine::Behaviour {
public:
    /// Bound to the full-screen button.
    void TouchStartClick();

    static void Describe(engine::Reflect<SplashScene>& r);
};
