#pragma once
// The game's sound effects: one clip per operation, played once on the effects source, only while the
// plain stored switch "sound_on" is exactly 1 (a missing key is off). One manager serves the whole run:
// the first one stays (AudioManager::instance()), a later one destroys its own object.

#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

#define TESSEL_CLIP_SLOT(op, slot) std::shared_ptr<engine::AudioClip> slot;
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_SLOT)
#undef TESSEL_CLIP_SLOT

    /// Plays `clip` once over whatever the source plays, while "sound_on" is 1. An empty clip plays nothing.
    void PlaySingleSound(std::shared_ptr<engine::AudioClip> clip) override;

#define TESSEL_CLIP_OP(op, slot) \
    void op() override {         \
        PlaySingleSound(slot);   \
    }
    TESSEL_AUDIO_CLIPS(TESSEL_CLIP_OP)
#undef TESSEL_CLIP_OP

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<AudioManager>& r);
};
