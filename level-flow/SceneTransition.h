#pragma once
// SceneTransition: every change of scene the player makes (the splash touch, the pre-level popup's play
// button, the popups that leave a level) goes through one of these, set in the scene's data with the scene
// to load. One change at a time: `isLoading` is set from the start of a change until its Transition is gone.
// It switches the advertising banner for the target scene and hands over to Transition.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class SceneTransition : public engine::Behaviour {
public:
    static constexpr const char* kPlayScene = "Play";
    static constexpr const char* kMapScene = "Map";

    /// The scene to load ("Map", "Play" ...); scene data.
    std::string scene = "<Insert scene name>";
    /// Whole time of the change, seconds of game time.
    float duration = 1;
    /// Handed on to Transition::LoadLevel; the change draws no colour of its own.
    engine::Color color = engine::Color::black();

    /// Set while a change is under way; cleared when its Transition component is destroyed.
    static inline bool isLoading = false;

    /// Starts the change to `scene` unless one is under way: shows the banner for "Play" (unless the player
    /// is a VIP), hides it for "Map", leaves it for any other scene.
    void PerformTransition();

    static void Describe(engine::Reflect<SceneTransition>& r);
};
