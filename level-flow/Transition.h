#pragma once
// Transition: the loading picture over a change of scene. LoadLevel makes a temporary object "Transition"
// under an overlay canvas "TransitionCanvas" that survives the scene load; RunFade shows the loading
// picture ("Prefabs/MapScene/Loading Image") on it, waits half the time, loads the scene, waits the other
// half over the new scene and removes the canvas with everything on it. The halves are counted in game
// time at the end of each frame, so even a duration of 0 shows the picture for one frame before the load
// and one after. The picture is what the player sees: no colour and no fade of its own.
//
// The canvas draws over every scene canvas and takes the touches while it stands, so nothing of the old
// scene can be pressed during the change.

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class Transition : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Transition";
    static constexpr const char* kCanvasName = "TransitionCanvas";
    /// Above any scene canvas.
    static constexpr int kCanvasSortingOrder = 1000;

    /// The overlay canvas of the change under way; absent between changes.
    static inline engine::Ref<engine::GameObject> m_canvas;

    // ---- what RunFade keeps ----
    std::string level;
    float duration = 0;
    float time = 0;          // seconds counted in the current half
    float halfDuration = 0;  // duration x 0.5

    /// Creates the transition object, starts the fade and puts the object under the overlay canvas.
    static Transition* LoadLevel(const std::string& level, float duration, engine::Color color);
    /// Starts RunFade on this component.
    void StartFade(const std::string& level, float duration, engine::Color fadeColor);
    /// The fade itself; the colour is not used.
    engine::Coroutine RunFade(std::string level, float duration, engine::Color fadeColor);

    /// Builds the overlay canvas (kept across scene loads).
    void Awake() override;
    /// Ends the change: SceneTransition may start the next one.
    void OnDestroy() override;

    static void Describe(engine::Reflect<Transition>& r);

private:
    /// One half: counts the frame's game time at the end of each frame until `halfDuration` is reached, then
    /// waits one more frame's end.
    engine::Coroutine WaitHalf();

    engine::Ref<engine::GameObject> canvas_;  // the canvas this transition made
};
