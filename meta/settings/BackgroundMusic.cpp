#include "meta/settings/BackgroundMusic.h"

#include "engine/core/GameObject.h"
#include "game-data/services/GameServices.h"

void BackgroundMusic::Awake() {
    Singleton<BackgroundMusic>::Awake();
    m_audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    GameServices::Register<IBackgroundMusic>(this);
}

void BackgroundMusic::OnDestroy() {
    GameServices::Unregister<IBackgroundMusic>(this);
    Singleton<BackgroundMusic>::OnDestroy();
}

void BackgroundMusic::ADStart() {
    engine::AudioSource* source = m_audioSource.Get();
    if (!source || paused_) return;
    source->Pause();
    paused_ = true;
}

void BackgroundMusic::ADFinish() {
    engine::AudioSource* source = m_audioSource.Get();
    if (!source || !paused_) return;
    source->UnPause();
    paused_ = false;
}

void BackgroundMusic::Describe(engine::Reflect<BackgroundMusic>& r) {
    r.Base<engine::Behaviour>();
    r.Method("ADStart", &BackgroundMusic::ADStart).Method("ADFinish", &BackgroundMusic::ADFinish);
}
