#pragma once
// First-start step on a scene object: stores the plain switches "music_on" and "sound_on" as 1 when they
// are missing, when it is created; stored values stay.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class InitialPlayerPrefs : public engine::Behaviour {
public:
    static constexpr const char* kMusicOn = "music_on";
    static constexpr const char* kSoundOn = "sound_on";

    void Awake() override;
    static void Describe(engine::Reflect<InitialPlayerPrefs>& r) { r.Base<engine::Behaviour>(); }
};
