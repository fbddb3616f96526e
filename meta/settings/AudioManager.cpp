/*
 * Plays sound effects by operation name. Awake fills the empty clip slots and registers the
 * manager as the audio service; each generated operation then passes its name and clip to Request,
 * which applies the throttle table and hands over to PlaySingleSound, where the stored switch is
 * checked. The macro lists generate the slots, flags, table rows and reflection entries, which
 * keeps them in step with each other.
 */
#include "meta/settings/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/SceneObjectExtension.h"
#include "framework/resources/UResources.h"
#include "game-data/services/GameServices.h"

void AudioManager::Awake() {
    // A duplicate manager stops here, before it loads clips or registers itself as the service.
    if (!ClaimInstance()) return;
    if (!efxSource) {
        engine::AudioSource* source =
            SceneObjectExtension::GetOrAddComponent<engine::AudioSource>(gameObject());
        source->playOnAwake = false;
        efxSource = engine::Ref<engine::AudioSource>(source);
    }
    // Slots the scene leaves empty take the built-in sound of the same name.
#define TESSEL_CLIP_LOAD(op, slot) \
    if (!slot) slot = UResources::Load<engine::AudioClip>(std::string("Sounds/") + #slot);
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_LOAD)
#undef TESSEL_CLIP_LOAD
    GameServices::Register<IAudioManager>(this);
}

void AudioManager::OnDestroy() {
    GameServices::Unregister<IAudioManager>(this);
    ReleaseInstance();
}

namespace {
// The pointer to member lets one loop and one reset coroutine serve all the flags.
struct Throttle {
    std::string_view op;
    bool AudioManager::*flag;
    const char* reset;
};
#define TESSEL_THROTTLE_ROW(op, flag, reset) {#op, &AudioManager::flag, #reset},
const Throttle kThrottles[] = {TESSEL_THROTTLED_CLIPS(TESSEL_THROTTLE_ROW)};
#undef TESSEL_THROTTLE_ROW
}  // namespace

void AudioManager::Request(std::string_view op, const std::shared_ptr<engine::AudioClip>& clip) {
    // Pieces changing kind share the rock candy's window, neither setting nor clearing it.
    if (op == "ThunderGenerateAudio") {
        // Only the flag is read: with a `delay` of 0.3, a rock candy sound requested at 0 s mutes
        // this one until about 0.3 s.
        if (!playingRockCandyExplode) PlaySingleSound(clip);
        return;
    }
    for (const Throttle& t : kThrottles) {
        if (t.op != op) continue;
        if (this->*t.flag) return;  // dropped, not queued
        this->*t.flag = true;
        PlaySingleSound(clip);
        StartCoroutine(ResetAfterDelay(t.flag), t.reset);
        return;
    }
    // Operations without a row in the table play on each request.
    PlaySingleSound(clip);
}

engine::Coroutine AudioManager::ResetAfterDelay(bool AudioManager::*flag) {
    co_await engine::WaitForSeconds(delay);
    this->*flag = false;
}

void AudioManager::PlaySingleSound(std::shared_ptr<engine::AudioClip> clip) {
    // The switch is read on each call, so a change takes effect with the next sound.
    if (!clip || engine::PlayerPrefs::GetInt(kSoundSwitch, 0) != 1) return;
    if (engine::AudioSource* source = efxSource.Get()) source->PlayOneShot(std::move(clip));
}

void AudioManager::Describe(engine::Reflect<AudioManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("efxSource", &AudioManager::efxSource).Field("delay", &AudioManager::delay);
#define TESSEL_CLIP_FIELD(op, slot) r.Field(#slot, &AudioManager::slot);
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_FIELD)
#undef TESSEL_CLIP_FIELD
#define TESSEL_CLIP_METHOD(op, slot) r.Method(#op, &AudioManager::op);
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_METHOD)
#undef TESSEL_CLIP_METHOD
}
