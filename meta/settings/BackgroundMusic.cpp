/*
 * Controls the volumes of the music source and of the audio listener, and keeps both switches in
 * PlayerPrefs. Awake finds the source and registers the service, the first OnEnable applies the
 * stored values, and later changes go through the two setters. Fades move only the source's
 * volume, while adverts pause and resume its playback, so neither disturbs the state of the other.
 */
#include "meta/settings/BackgroundMusic.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "game-data/services/GameServices.h"

bool BackgroundMusic::IsOn(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void BackgroundMusic::Awake() {
    Singleton<BackgroundMusic>::Awake();
    m_audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    GameServices::Register<IBackgroundMusic>(this);
}

void BackgroundMusic::OnEnable() {
    // Applied once per component: a later re-enable keeps the volume that the setters or a fade
    // left.
    if (applied_) return;
    applied_ = true;
    // The stored values are volumes here: a missing switch plays at full volume.
    if (engine::AudioSource* source = m_audioSource.Get()) {
        // Without this the listener volume, which the sound switch can set to 0, would mute the
        // music too.
        source->ignoreListenerVolume = true;
        source->volume = static_cast<float>(engine::PlayerPrefs::GetInt(kMusicSwitch, 1));
    }
    engine::AudioListener::SetVolume(static_cast<float>(engine::PlayerPrefs::GetInt(kSoundSwitch, 1)));
}

void BackgroundMusic::OnDestroy() {
    GameServices::Unregister<IBackgroundMusic>(this);
    Singleton<BackgroundMusic>::OnDestroy();
}

void BackgroundMusic::SetMusicState(bool isOn) {
    if (engine::AudioSource* source = m_audioSource.Get()) source->volume = isOn ? 1.0f : 0.0f;
    engine::PlayerPrefs::SetInt(kMusicSwitch, isOn ? 1 : 0);
}

void BackgroundMusic::SetAudioListenerState(bool isOn) {
    engine::AudioListener::SetVolume(isOn ? 1.0f : 0.0f);
    engine::PlayerPrefs::SetInt(kSoundSwitch, isOn ? 1 : 0);
}

void BackgroundMusic::FadeIn() {
    if (IsOn(kMusicSwitch)) StartCoroutine(FadeAudio(1, Fade::In));
}

void BackgroundMusic::FadeOut() {
    if (IsOn(kMusicSwitch)) StartCoroutine(FadeAudio(1, Fade::Out));
}

engine::Coroutine BackgroundMusic::FadeAudio(float time, Fade fadeType) {
    const float start = fadeType == Fade::In ? 0.0f : 1.0f;
    const float end = 1.0f - start;
    const float step = 1.0f / time;
    float i = 0;
    // At least one pass; the last one, past 1, leaves exactly `end`.
    do {
        // `i` is the progress of the fade. With `time` 1 and a delta of 0.25 s on each pass it
        // takes the values 0.25, 0.5, 0.75, 1 and 1.25, and the clamp turns the last into 1.
        i += step * engine::Time::deltaTime();
        // Looked up again on each pass, since the source may be destroyed during a wait.
        if (engine::AudioSource* source = m_audioSource.Get())
            source->volume = engine::Mathf::Lerp(start, end, std::clamp(i, 0.0f, 1.0f));
        co_await engine::WaitForSeconds(step * engine::Time::deltaTime());
    } while (i <= 1);
}

void BackgroundMusic::ADStart() {
    engine::AudioSource* source = m_audioSource.Get();
    if (!source || paused_) return;
    source->Pause();
    paused_ = true;
}

void BackgroundMusic::ADFinish() {
    engine::AudioSource* source = m_audioSource.Get();
    // The flag is set only by an ADStart that found a source, so music that stopped for another
    // reason is not resumed here.
    if (!source || !paused_) return;
    source->UnPause();
    paused_ = false;
}

void BackgroundMusic::Describe(engine::Reflect<BackgroundMusic>& r) {
    r.Base<engine::Behaviour>();
    r.Method("ADStart", &BackgroundMusic::ADStart)
        .Method("ADFinish", &BackgroundMusic::ADFinish)
        .Method("SetMusicState", &BackgroundMusic::SetMusicState)
        .Method("SetAudioListenerState", &BackgroundMusic::SetAudioListenerState)
        .Method("FadeIn", &BackgroundMusic::FadeIn)
        .Method("FadeOut", &BackgroundMusic::FadeOut);
}
