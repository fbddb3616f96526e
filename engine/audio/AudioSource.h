#pragma once
// A component that plays clips: one main clip (Play, Pause/UnPause, Stop, loop) and any number of
// one-shots on top. Disabling or destroying the source stops its sounds. With `playOnAwake` the clip
// starts whenever the source becomes enabled.

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed (the recorder applies it; SDL_mixer plays at 1)
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerVolume = false;

    /// Plays `clip` from its start, replacing the main clip if one plays. Needs an active, enabled source.
    void Play();
    /// Plays `clip` once over whatever plays, at `volume` x `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// Holds the main clip and the one-shots where they are; UnPause continues from there.
    void Pause();
    void UnPause();
    /// Ends the main clip and the one-shots.
    void Stop();
    /// The main clip is sounding (not paused, not ended).
    bool isPlaying() const;
    /// Seconds into the main clip (held while paused); 0 when it has ended or was never started.
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(Reflect<AudioSource>& r);

private:
    IAudioBackend::VoiceId voice_ = IAudioBackend::kNoVoice;
};

}  // namespace engine
