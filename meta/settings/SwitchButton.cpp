/*
 * Flips a stored on/off flag and its effect on the sound; subclasses supply the key and the way to
 * apply it.
 */
#include "meta/settings/SwitchButton.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"

void SwitchButton::Start() {
    m_spriteSwapper = engine::Ref<SpriteSwapper>(GetComponent<SpriteSwapper>());
    m_on = engine::PlayerPrefs::GetInt(Key(), 0) == 1;
    // The swapper is taken to start on the on picture, so one swap gives the off one.
    if (!m_on)
        if (SpriteSwapper* swapper = m_spriteSwapper.Get()) swapper->SwapSprite();
}

void SwitchButton::Toggle() {
    m_on = !m_on;
    Apply(m_on);
    engine::PlayerPrefs::SetInt(Key(), m_on ? 1 : 0);
}

void SwitchButton::ToggleSprite() {
    m_on = !m_on;
    if (SpriteSwapper* swapper = m_spriteSwapper.Get()) swapper->SwapSprite();
}

void MusicButton::Apply(bool on) {
    engine::GameObject* music = engine::GameObject::Find("BackgroundMusic");
    // Only the volume changes, playback is not stopped; without the object or its source nothing
    // happens.
    if (auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr)
        source->volume = on ? 1.0f : 0.0f;
}

void SoundButton::Apply(bool on) {
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}
