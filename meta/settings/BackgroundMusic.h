#pragma once
// The scene's background music and the two sound switches. When the music object first becomes active it
// sets its source to ignore the listener volume, takes its volume from the plain stored "music_on" and the
// listener volume from "sound_on" (each 1 when missing). The switches are changed here (stored 1 or 0); an
// advert pauses the music between ADStart and ADFinish. The music object is named "BackgroundMusic".

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IBackgroundMusic.h"

class BackgroundMusic : public Singleton<BackgroundMusic>, public IBackgroundMusic {
public:
    enum class Fade { In = 0, Out = 1 };
    static constexpr const char* kMusicSwitch = "music_on";
    static constexpr const char* kSoundSwitch = "sound_on";

    /// The audio source on the music object itself.
    engine::Ref<engine::AudioSource> m_audioSource;

    /// Music volume 1 or 0 (it keeps playing), stored in "music_on".
    void SetMusicState(bool isOn);
    /// Listener volume 1 or 0 (every sound but the music), stored in "sound_on".
    void SetAudioListenerState(bool isOn);
    /// Fades the music in (out) over a second; only while "music_on" is 1.
    void FadeIn();
    void FadeOut();
    engine::Coroutine FadeAudio(float time, Fade fadeType);
    /// Pauses the music at its position; repeated calls are undone by one ADFinish.
    void ADStart() override;
    /// Resumes paused music from where it was; nothing when it is not paused.
    void ADFinish() override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<BackgroundMusic>& r);

    /// A stored switch reads on only when it is exactly 1 (a missing key is off).
    static bool IsOn(const char* key);

private:
    bool paused_ = false;
    bool applied_ = false;
};
