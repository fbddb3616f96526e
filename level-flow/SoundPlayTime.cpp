/*
 * Plays a clip from per-frame countdowns. Start prepares the countdowns and may play at once,
 * Update plays when both have run out, and both go through PlayAndMaybeLeave, which decides
 * whether the component stays.
 */
#include "level-flow/SoundPlayTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SoundPlayTime::Start() {
    loopTime = loopWaitTime;
    audioSource = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.Get()) source->playOnAwake = playOnAwake;
    if (playOnAwake)
        PlayAndMaybeLeave();
    else
        loopTime = 0;
}

void SoundPlayTime::Update() {
    if (leaving_) return;
    float dt = engine::Time::deltaTime();
    loopTime -= dt;
    timer += dt;
    // `timer` is not reset, so after the first wait only loopTime spaces the plays: waitTime 3 and
    // loopWaitTime 5, looping without playOnAwake, play at about 3, 8 and 13 seconds.
    if (timer >= waitTime && !flag && loopTime <= 0) {
        flag = false;
        loopTime = loopWaitTime;
        PlayAndMaybeLeave();
    }
}

void SoundPlayTime::PlayAndMaybeLeave() {
    if (engine::AudioSource* source = audioSource.Get())
        if (sound01) source->PlayOneShot(sound01);
    if (!loopCheck) {
        // Removed at the end of the frame; until then it plays nothing more.
        leaving_ = true;
        engine::Destroy(this);
    }
}

void SoundPlayTime::Describe(engine::Reflect<SoundPlayTime>& r) {
    r.Base<engine::Behaviour>();
    r.Field("playOnAwake", &SoundPlayTime::playOnAwake).Field("loopCheck", &SoundPlayTime::loopCheck);
    r.Field("timer", &SoundPlayTime::timer).Field("waitTime", &SoundPlayTime::waitTime);
    r.Field("loopTime", &SoundPlayTime::loopTime).Field("loopWaitTime", &SoundPlayTime::loopWaitTime);
    r.Field("flag", &SoundPlayTime::flag).Field("sound01", &SoundPlayTime::sound01);
    r.Field("audioSource", &SoundPlayTime::audioSource);
}
