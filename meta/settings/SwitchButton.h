#pragma once
// An on/off control of one stored sound switch (the music's or the effects'): it reads the switch once,
// when first shown (on only for exactly 1), showing its off picture through the sprite swapper when off.
// Toggle flips the switch, applies it and stores it without touching the picture; ToggleSprite flips the
// picture and the control's own flag only.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "level-flow/SpriteSwapper.h"

class SwitchButton : public engine::Behaviour {
public:
    engine::Ref<SpriteSwapper> m_spriteSwapper;
    bool m_on = false;

    void Toggle();
    void ToggleSprite();

    void Start() override;
    /// The fields and methods every switch control lists.
    template <class T>
    static void DescribeSwitch(engine::Reflect<T>& r) {
        r.template Base<engine::Behaviour>();
        r.Field("m_spriteSwapper", static_cast<engine::Ref<SpriteSwapper> T::*>(&T::m_spriteSwapper));
        r.Method("Toggle", static_cast<void (T::*)()>(&T::Toggle))
            .Method("ToggleSprite", static_cast<void (T::*)()>(&T::ToggleSprite));
    }

protected:
    /// The stored key of the switch.
    virtual const char* Key() const = 0;
    /// Makes the switch heard (or silent) at once.
    virtual void Apply(bool on) = 0;
};

/// The music switch "music_on": sets the volume of the scene object "BackgroundMusic"'s source.
class MusicButton : public SwitchButton {
public:
    static void Describe(engine::Reflect<MusicButton>& r) { DescribeSwitch(r); }

protected:
    const char* Key() const override { return "music_on"; }
    void Apply(bool on) override;
};

/// The sound switch "sound_on": sets the listener volume.
class SoundButton : public SwitchButton {
public:
    static void Describe(engine::Reflect<SoundButton>& r) { DescribeSwitch(r); }

protected:
    const char* Key() const override { return "sound_on"; }
    void Apply(bool on) override;
};
