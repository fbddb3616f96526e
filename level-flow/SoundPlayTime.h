#pragma once
// SoundPlayTime: set up on templates, it plays `sound01` through its object's audio source: at once when
// `playOnAwake`, else once after waitTime seconds; with `loopCheck` it goes on playing every loopWaitTime
// seconds, otherwise it removes itself after the first play.

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class SoundPlayTime : public engine::Behaviour {
public:
    bool playOnAwake = false;
    bool loopCheck = false;
    float timer = 0;
    float waitTime = 1;
    float loopTime = 0;
    float loopWaitTime = 0;
    bool flag = false;
    std::shared_ptr<engine::AudioClip> sound01;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void Update() override;

    static void Describe(engine::Reflect<SoundPlayTime>& r);

private:
    /// Plays sound01 once; unless loopCheck, the component then removes itself.
    void PlayAndMaybeLeave();
    bool leaving_ = false;
};
