#pragma once
// The game's sound effects: one clip per operation, played once on the effects source, only while the
// plain stored switch "sound_on" is exactly 1 (a missing key is off). Thirteen clips that cascades ask for
// in bursts play at most once per `delay` seconds of game time: the first request plays and blocks the clip
// (even while the sound is off), later ones in the window are dropped. One manager serves the whole run: the
// first one stays (AudioManager::instance()), a later one destroys its own object.

#include <memory>
#include <string_view>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "game-data/PersistentSingleton.h"
#include "game-data/services/IAudioManager.h"
#include "meta/settings/AudioClips.h"

class AudioManager : public PersistentSingleton<AudioManager>, public IAudioManager {
public:
    static AudioManager* instance() { return Instance(); }
    static constexpr const char* kSoundSwitch = "sound_on";

    /// The source every effect plays on (the manager's own; made when missing).
    engine::Ref<engine::AudioSource> efxSource;
    /// Seconds of game time a throttled clip stays blocked after it was asked for.
    float delay = 0.3f;

#define TESSEL_CLIP_SLOT(op, slot) std::shared_ptr<engine::AudioClip> slot;
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_SLOT)
#undef TESSEL_CLIP_SLOT

#define TESSEL_CLIP_FLAG(op, flag, reset) bool flag = false;
    TESSEL_THROTTLED_CLIPS(TESSEL_CLIP_FLAG)
#undef TESSEL_CLIP_FLAG

    /// Plays `clip` once over whatever the source plays, while "sound_on" is 1. An empty clip plays nothing.
    void PlaySingleSound(std::shared_ptr<engine::AudioClip> clip) override;

#define TESSEL_CLIP_OP(op, slot) \
    void op() override {         \
        Request(#op, slot);      \
    }
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_OP)
#undef TESSEL_CLIP_OP

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<AudioManager>& r);

private:
    /// Plays the clip of operation `op`, through its throttle when it has one.
    void Request(std::string_view op, const std::shared_ptr<engine::AudioClip>& clip);
    /// The reset task of a throttled clip: clears its flag `delay` seconds (read at the start) later.
    engine::Coroutine ResetAfterDelay(bool AudioManager::*flag);
};
