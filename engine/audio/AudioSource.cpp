/*
 * Turns play, pause and stop calls into back end voices started through AudioSystem. Only the main
 * clip's voice id is kept in `voice_`, so `isPlaying` and `time` ignore one-shots, while Pause,
 * UnPause and Stop reach both through ForEachVoice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Write(LogLevel::Warning, "[Audio] cannot play a disabled audio source (" + name() + ")");
        return;
    }
    // Stops the main voice alone, so one-shots keep sounding. It comes before the clip check:
    // playing with a null clip still silences the old one.
    AudioSystem::backend().Stop(voice_);
    voice_ = IAudioBackend::kNoVoice;
    if (!clip) return;
    voice_ = AudioSystem::Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Write(LogLevel::Warning, "[Audio] PlayOneShot was called without a clip (" + name() + ")");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Write(LogLevel::Warning, "[Audio] cannot play a disabled audio source (" + name() + ")");
        return;
    }
    // The returned id is dropped; from here on the voice is found only through AudioSystem's list.
    AudioSystem::Start(*this, oneShot, true, volumeScale);
}

void AudioSource::Pause() {
    AudioSystem::ForEachVoice(*this, [](AudioSystem::VoiceId v) { AudioSystem::backend().Pause(v); });
}

void AudioSource::UnPause() {
    AudioSystem::ForEachVoice(*this, [](AudioSystem::VoiceId v) { AudioSystem::backend().Resume(v); });
}

void AudioSource::Stop() {
    AudioSystem::ForEachVoice(*this, [](AudioSystem::VoiceId v) { AudioSystem::backend().Stop(v); });
    voice_ = IAudioBackend::kNoVoice;
}

bool AudioSource::isPlaying() const {
    return AudioSystem::backend().IsPlaying(voice_);
}

float AudioSource::time() const {
    IAudioBackend& b = AudioSystem::backend();
    // A back end can still report a position for an ended voice until its next Update, so the
    // alive check is what gives 0 after the end.
    return b.IsAlive(voice_) ? static_cast<float>(b.Position(voice_)) : 0.0f;
}

void AudioSource::Awake() {
    AudioSystem::Attach();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Describe(Reflect<AudioSource>& r) {
    r.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
