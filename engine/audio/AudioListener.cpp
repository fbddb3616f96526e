/*
 * Forwards volume and pause to the state held in AudioSystem, so listener components carry no
 * settings of their own and all share one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::listenerVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::SetListenerVolume(volume);
}
bool AudioListener::pause() {
    return AudioSystem::listenerPaused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::SetListenerPaused(paused);
}

}  // namespace engine
