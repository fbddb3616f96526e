#pragma once
// The scene's background music: pauses around an advert. (The switches, fades and the music's start come
// with the sound settings.)

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IBackgroundMusic.h"

class BackgroundMusic : public Singleton<BackgroundMusic>, public IBackgroundMusic {
public:
    enum class Fade { In = 0, Out = 1 };

    /// The audio source on the music object itself.
    engine::Ref<engine::AudioSource> m_audioSource;

    /// Pauses the music at its position; repeated calls are undone by one ADFinish.
    void ADStart() override;
    /// Resumes paused music from where it was; nothing when it is not paused.
    void ADFinish() override;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<BackgroundMusic>& r);

private:
    bool paused_ = false;
};
