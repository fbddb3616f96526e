#pragma once
// The ear of the scene. Its volume scales every source (except those that ignore it) and its pause holds
// every sound; both are global, as the game sets them without a listener object at hand.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    /// 0..1, applied to playing sounds at once.
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);

    static void Describe(Reflect<AudioListener>&) {}
};

}  // namespace engine
