#pragma once
// The audio engine behind sources and the listener: the active back end, the live voices with the source
// that started each, and the per-frame pass that keeps their volumes in step with the source and listener
// settings and lets go of voices whose source is gone. Main thread only.

#include <functional>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class RecordingAudioBackend;

class AudioSystem {
public:
    using VoiceId = IAudioBackend::VoiceId;

    /// Sets the back end (null: a fresh recorder). Voices of the previous back end are forgotten.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);
    /// The back end in use: a recorder until a host sets another.
    static IAudioBackend& backend();
    /// The back end when it is a recorder, else null.
    static RecordingAudioBackend* recorder();
    /// The audio clock: the current World's unscaled seconds (0 with no World).
    static double Now();
    /// Hooks the per-frame pass into the current World (once per World).
    static void Attach();
    /// Listener defaults and a fresh recorder (tests, start of a run).
    static void Reset();

    // ---- the listener ----
    static float listenerVolume();
    static void SetListenerVolume(float volume);  // clamped to 0..1; applied to playing voices at once
    static bool listenerPaused();
    static void SetListenerPaused(bool paused);

    // ---- used by AudioSource ----
    /// Starts `clip` for `source`; kNoVoice when nothing plays.
    static VoiceId Start(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool oneShot,
                         float volumeScale);
    /// Calls `fn` for every live voice of `source` (the main one and its one-shots).
    static void ForEachVoice(const AudioSource& source, const std::function<void(VoiceId)>& fn);
    /// The volume a voice of `source` plays at.
    static float EffectiveVolume(const AudioSource& source, float volumeScale);
    /// Re-applies volumes and drops ended voices and voices of destroyed sources (each frame).
    static void Sync();
};

}  // namespace engine
