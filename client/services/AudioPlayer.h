#pragma once
// UI::AudioPlayer plays clips on the audio source of its object at a volume the player sets, stored as a
// plain preference under `saveKey`. A looping source takes the clip as its main one; any other plays each
// clip as a one-shot over what already plays. Nothing plays at a volume of 0.

#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace UI {

class AudioPlayer : public engine::Behaviour {
public:
    /// Preference key of the volume.
    std::string saveKey = "Vol";
    /// The volume when nothing is stored.
    float defalutVol = 1;

    /// The current volume, 0 to 1.
    float Vol() const { return _vol; }
    /// Sets the volume (and the source's), stops the source at 0 and stores the value.
    void SetVol(float value);

    /// Loads the clip by resource path and plays it.
    void Play(const std::string& clipPath);
    /// Plays `clip`; a missing clip is an invalid argument ("clip").
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    engine::AudioSource* Source() const { return _source.Get(); }

    /// Takes its object's source and reads the stored volume (the source's own volume stays as set).
    void Awake() override;
    static void Describe(engine::Reflect<AudioPlayer>& r);

private:
    void PlayPath(std::string clipPath) { Play(clipPath); }

    float _vol = 1;
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace UI
