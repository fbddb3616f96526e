/*
 * Keeps one process-wide record of the back end, the listener settings and the started voices.
 * Start computes a volume, asks the back end for a voice and lists it with its source. Sync, run
 * from a World hook and on each listener volume change, drops dead voices, stops orphaned ones,
 * pushes changed volumes and then updates the back end.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Voice {
    AudioSystem::VoiceId id;
    Ref<AudioSource> source;
    float scale;
    float applied;  // the volume last given to the back end
};
struct AudioState {
    std::shared_ptr<IAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    std::vector<Voice> voices;
    float listenerVolume = 1;
    bool listenerPaused = false;
    // Alive while the attached World keeps its hook (see Attach).
    std::weak_ptr<int> attachment;
};
AudioState& S() {
    static AudioState* s = new AudioState();  // lives to the end of the process
    return *s;
}
}  // namespace

void AudioSystem::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    auto& s = S();
    // The listed ids mean something only to the back end that issued them, so they go before the
    // swap. The new one then receives the current listener pause.
    s.voices.clear();
    s.backend = backend ? std::move(backend) : std::make_shared<RecordingAudioBackend>();
    s.backend->SetPausedAll(s.listenerPaused);
}

IAudioBackend& AudioSystem::backend() {
    return *S().backend;
}

RecordingAudioBackend* AudioSystem::recorder() {
    return dynamic_cast<RecordingAudioBackend*>(S().backend.get());
}

double AudioSystem::Now() {
    return World::HasCurrent() ? World::Current().unscaledTime() : 0;
}

void AudioSystem::Attach() {
    auto& s = S();
    if (!s.attachment.expired() || !World::HasCurrent()) return;
    auto token = std::make_shared<int>(0);
    // The hook's lambda owns the token and the state only watches it. When the World lets go of
    // the hook, the token expires and the next Attach can hook a new World.
    s.attachment = token;
    World::Current().AddHook(FramePhase::Render, [token] { Sync(); });
}

void AudioSystem::Reset() {
    auto& s = S();
    s.listenerVolume = 1;
    s.listenerPaused = false;
    // Comes last because SetBackend passes on the listener pause, which must already be cleared.
    SetBackend(nullptr);
}

float AudioSystem::listenerVolume() {
    return S().listenerVolume;
}

void AudioSystem::SetListenerVolume(float volume) {
    S().listenerVolume = Mathf::Clamp01(volume);
    Sync();
}

bool AudioSystem::listenerPaused() {
    return S().listenerPaused;
}

void AudioSystem::SetListenerPaused(bool paused) {
    auto& s = S();
    if (s.listenerPaused == paused) return;
    s.listenerPaused = paused;
    s.backend->SetPausedAll(paused);
}

float AudioSystem::EffectiveVolume(const AudioSource& source, float volumeScale) {
    if (source.mute) return 0;
    // The scale may exceed 1 and the product is clamped only at the end: volume 0.5, scale 3 and
    // listener 0.5 give 0.75, not 0.5.
    float v = Mathf::Clamp01(source.volume) * std::max(volumeScale, 0.0f);
    if (!source.ignoreListenerVolume) v *= S().listenerVolume;
    return Mathf::Clamp01(v);
}

AudioSystem::VoiceId AudioSystem::Start(const AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                                        bool oneShot, float volumeScale) {
    auto& s = S();
    if (!clip) return IAudioBackend::kNoVoice;
    Attach();
    VoiceRequest request;
    request.clip = clip;
    request.source = source.name();
    request.sourceId = source.GetInstanceID();
    request.oneShot = oneShot;
    request.volume = EffectiveVolume(source, volumeScale);
    request.pitch = source.pitch;
    request.loop = !oneShot && source.loop;
    VoiceId id = s.backend->Play(request);
    if (id != IAudioBackend::kNoVoice)
        s.voices.push_back(
            Voice{id, Ref<AudioSource>(const_cast<AudioSource*>(&source)), volumeScale, request.volume});
    return id;
}

void AudioSystem::ForEachVoice(const AudioSource& source, const std::function<void(VoiceId)>& fn) {
    // Ids are copied first so that `fn` may change the voice list without breaking the loop. Ended
    // voices may be among them until the next Sync; the back end ignores those.
    std::vector<VoiceId> ids;
    for (auto& v : S().voices)
        if (v.source.Id() == source.GetInstanceID()) ids.push_back(v.id);
    for (VoiceId id : ids) fn(id);
}

void AudioSystem::Sync() {
    auto& s = S();
    IAudioBackend& b = *s.backend;
    std::vector<Voice> kept;
    kept.reserve(s.voices.size());
    for (auto& v : s.voices) {
        if (!b.IsAlive(v.id)) continue;
        AudioSource* source = v.source.Get();
        if (!source) {
            b.Stop(v.id);  // the source is gone: so are its sounds
            continue;
        }
        float volume = EffectiveVolume(*source, v.scale);
        // Compares with the last volume sent, so an unchanged voice costs no back end call.
        if (volume != v.applied) {
            b.SetVolume(v.id, volume);
            v.applied = volume;
        }
        kept.push_back(v);
    }
    s.voices = std::move(kept);
    b.Update();
}

}  // namespace engine
