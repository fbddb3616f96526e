/*
 * Plays clips on the AudioSource of its own object and keeps the volume in _vol and the
 * preferences. Awake has to run first: it fetches the source, and without one a clip is silently
 * dropped.
 */
#include "client/services/AudioPlayer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/resources/UResources.h"

namespace UI {

void AudioPlayer::Awake() {
    _source = engine::Ref<engine::AudioSource>(gameObject()->GetComponent<engine::AudioSource>());
    _vol = engine::PlayerPrefs::GetFloat(saveKey, defalutVol);
}

void AudioPlayer::SetVol(float value) {
    _vol = value;
    if (engine::AudioSource* source = _source.Get()) {
        source->volume = value;
        // Ends what is already sounding; the volume test in Play holds back later clips.
        if (value == 0) source->Stop();
    }
    engine::PlayerPrefs::SetFloat(saveKey, value);
}

void AudioPlayer::Play(const std::string& clipPath) {
    Play(UResources::Load<engine::AudioClip>(clipPath));
}

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // Tested before the volume, so a missing clip throws even when muted.
    if (!clip) throw std::invalid_argument("clip");
    if (_vol <= 0) return;
    engine::AudioSource* source = _source.Get();
    if (!source) return;
    if (!source->loop) {
        source->PlayOneShot(clip);
        return;
    }
    source->Stop();
    source->clip = clip;
    source->Play();
}

void AudioPlayer::Describe(engine::Reflect<AudioPlayer>& r) {
    r.Base<engine::Behaviour>();
    r.Field("saveKey", &AudioPlayer::saveKey).Field("defalutVol", &AudioPlayer::defalutVol);
    // Play is overloaded, so the reflected name is bound to PlayPath, whose address is
    // unambiguous.
    r.Method("Play", &AudioPlayer::PlayPath);
    r.Method("SetVol", &AudioPlayer::SetVol);
}

}  // namespace UI
