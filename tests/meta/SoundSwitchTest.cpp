// The throttle of the burst clips (once per 0.3 s of game time, blocked even while the sound is off), the
// music and sound switches (volumes, stored values, the on/off controls, fades) and the click sound.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/resources/UResources.h"
#include "game-data/services/GameServices.h"
#include "meta/settings/AudioManager.h"
#include "meta/settings/AutoAudioBtn.h"
#include "meta/settings/BackgroundMusic.h"
#include "meta/settings/SwitchButton.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;

// Needs the recording backend to be in place, as the pointer is used unchecked. Count gives the
// plays of a clip since the last Clear.
engine::RecordingAudioBackend& Recorder() {
    return *engine::AudioSystem::recorder();
}

class Sounds : public MetaTest {
protected:
    Sounds() {
        // Effects play only for a stored 1, so without this line each clip would stay silent.
        engine::PlayerPrefs::SetInt("sound_on", 1);
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // Drops whatever was recorded while the manager was created, so that counts start from
        // zero.
        Recorder().Clear();
    }
    AudioManager* audio = nullptr;
};

// Each row asks at 0, 0.1, 0.2 and 0.32 s, and only the first and the last are heard. Refused
// requests must not restart the window: counted from the one at 0.2 s, the request at 0.32 s would
// be refused as well.
TEST_F(Sounds, ABurstClipPlaysOncePerWindowOfGameTime) {
    struct Row {
        void (IAudioManager::*op)();
        const char* clip;
    } rows[] = {
        {&IAudioManager::CookieCrushAudio, "cookieCrush"},
        {&IAudioManager::BombBreakerAudio, "bomb"},
        {&IAudioManager::BombExplodeAudio, "bombExplode"},
        {&IAudioManager::ColRowBreakerAudio, "colRowBreaker"},
        {&IAudioManager::ColRowBreakerExplodeAudio, "colRowBreakerExplode"},
        {&IAudioManager::RainbowAudio, "rainbow"},
        {&IAudioManager::RainbowExplodeAudio, "rainbowExplode"},
        {&IAudioManager::DropAudio, "drop"},
        {&IAudioManager::WaffleExplodeAudio, "waffleExplode"},
        {&IAudioManager::CageExplodeAudio, "cageExplode"},
        {&IAudioManager::MarshmallowExplodeAudio, "marshmallowExplode"},
        {&IAudioManager::ChocolateExplodeAudio, "chocolateExplode"},
        {&IAudioManager::RockCandyExplodeAudio, "rockCandyExplode"},
    };
    // The calls go through the service interface, which also shows that the manager made by the
    // fixture is the one registered there.
    IAudioManager& sounds = GameServices::Audio();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        Recorder().Clear();
        (sounds.*r.op)();
        h.RunFor(0.1);
        (sounds.*r.op)();
        h.RunFor(0.1);
        (sounds.*r.op)();
        EXPECT_EQ(Recorder().Count(r.clip), 1) << "three requests within 0.3 s play once";
        h.RunFor(0.12);
        (sounds.*r.op)();
        EXPECT_EQ(Recorder().Count(r.clip), 2) << "0.3 s after the first it plays again";
        // Lets the window opened by the second play run out, so nothing carries over into what
        // follows.
        h.RunFor(0.35);
    }
    // Each clip has its own window: two in one frame both play; an unthrottled one plays every time.
    Recorder().Clear();
    sounds.DropAudio();
    sounds.BombExplodeAudio();
    sounds.SwapAudio();
    sounds.SwapAudio();
    EXPECT_EQ(Recorder().Count("drop"), 1);
    EXPECT_EQ(Recorder().Count("bombExplode"), 1);
    EXPECT_EQ(Recorder().Count("swap"), 2);
}

// A request opens the window before the sound switch is looked at. The silent one at 0 s therefore
// refuses the one at 0.2 s, and the one at 0.35 s is heard.
TEST_F(Sounds, TheWindowIsGameTimeAndBlocksAlsoWhileTheSoundIsOff) {
    engine::PlayerPrefs::SetInt("sound_on", 0);
    audio->DropAudio();
    EXPECT_EQ(Recorder().Count("drop"), 0);
    engine::PlayerPrefs::SetInt("sound_on", 1);
    h.RunFor(0.2);
    audio->DropAudio();
    EXPECT_EQ(Recorder().Count("drop"), 0) << "blocked by the request made while the sound was off";
    h.RunFor(0.15);
    audio->DropAudio();
    EXPECT_EQ(Recorder().Count("drop"), 1);

    // A paused game holds the window.
    engine::Time::SetTimeScale(0);
    h.RunFor(1);
    audio->DropAudio();
    EXPECT_EQ(Recorder().Count("drop"), 1);
    engine::Time::SetTimeScale(1);
    // Game time moves again, and 0.35 s of it is enough to end the window held through the pause.
    h.RunFor(0.35);
    audio->DropAudio();
    EXPECT_EQ(Recorder().Count("drop"), 2);
}

// The thunder clip looks at the rock candy's window but never opens it: two in one frame both
// play, yet a rock candy request 0.2 s earlier silences it.
TEST_F(Sounds, PiecesChangingKindShareTheRockCandysWindow) {
    audio->ThunderGenerateAudio();
    audio->ThunderGenerateAudio();
    EXPECT_EQ(Recorder().Count("thunderGenerate"), 2) << "no window of its own";
    engine::PlayerPrefs::SetInt("sound_on", 0);
    audio->RockCandyExplodeAudio();  // silent, but it opens the window
    engine::PlayerPrefs::SetInt("sound_on", 1);
    h.RunFor(0.2);
    audio->ThunderGenerateAudio();
    EXPECT_EQ(Recorder().Count("thunderGenerate"), 2);
    h.RunFor(0.15);
    audio->ThunderGenerateAudio();
    EXPECT_EQ(Recorder().Count("thunderGenerate"), 3);
    // Asked in the same frame as a thunder that was heard. It would be refused if the thunder had
    // opened the window; the count is 1 because the earlier rock candy request was silent.
    audio->RockCandyExplodeAudio();
    EXPECT_EQ(Recorder().Count("rockCandyExplode"), 1) << "the thunder left the window alone";
}

// Make sets `source` anew each time, so it is valid only until that music object is destroyed.
class Music : public MetaTest {
protected:
    /// The scene's music object as the scenes carry it; `music`/`sound` stored first (-1: missing).
    BackgroundMusic* Make(int music, int sound) {
        // A negative value deletes the key, since a missing switch and a stored 0 are treated
        // differently.
        for (auto [key, value] : {std::pair{"music_on", music}, std::pair{"sound_on", sound}}) {
            if (value < 0)
                engine::PlayerPrefs::DeleteKey(key);
            else
                engine::PlayerPrefs::SetInt(key, value);
        }
        engine::GameObject* go = engine::GameObject::Create("BackgroundMusic");
        // The source is added before BackgroundMusic, which works on the AudioSource of its own
        // object. The switches must already be stored by then: the tests read the volumes straight
        // after Make, without a step.
        source = go->AddComponent<engine::AudioSource>();
        source->clip = UResources::Load<engine::AudioClip>("Sounds/Music/map");
        source->loop = true;
        BackgroundMusic* m = go->AddComponent<BackgroundMusic>();
        source->Play();
        return m;
    }
    engine::AudioSource* source = nullptr;
};

// A missing switch counts as on for the music and the listener, but as off for the effects, which
// want a stored 1. That is why the "missing" row has both volumes at 1 and no click sound.
TEST_F(Music, TheSwitchesAreAppliedWhenTheMusicStarts) {
    struct Row {
        const char* what;
        int music, sound;
        float volume, listener;
        bool effects;
    } rows[] = {
        {"both on", 1, 1, 1, 1, true},   {"both off", 0, 0, 0, 0, false},  {"missing", -1, -1, 1, 1, false},
        {"music off", 0, 1, 0, 1, true}, {"sound off", 1, 0, 1, 0, false},
    };
    AudioManager* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        BackgroundMusic* music = Make(r.music, r.sound);
        // The sound switch works through the listener's volume. Without this flag, turning the
        // sound off would silence the music too, against the "sound off" row.
        EXPECT_TRUE(source->ignoreListenerVolume);
        EXPECT_FLOAT_EQ(source->volume, r.volume);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), r.listener);
        Recorder().Clear();
        // One manager serves all rows, so the effect switch has to be read at each request.
        audio->ButtonClickAudio();
        EXPECT_EQ(Recorder().Count("buttonClick"), r.effects ? 1 : 0) << "effects only for a stored 1";
        // Removes the object at once, so that two music objects never share the listener and the
        // stored switches.
        engine::DestroyImmediate(music->gameObject());
    }
}

// The switch sets the source's volume to 0 or 1 and stores the value at once; the playing position
// runs on in silence.
TEST_F(Music, SwitchingTheMusicKeepsItRunningAndStoresTheSwitch) {
    BackgroundMusic* music = Make(1, 1);
    h.RunFor(1);
    music->SetMusicState(false);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_TRUE(source->isPlaying()) << "silent, not stopped";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music_on", -1), 0);
    const float at = source->time();
    h.RunFor(0.5);
    music->SetMusicState(true);
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_GT(source->time(), at) << "heard from where it is now, not from the start";
    // The sound switch goes to the listener and its own key, and leaves the source's volume alone.
    music->SetAudioListenerState(false);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound_on", -1), 0);
    EXPECT_FLOAT_EQ(source->volume, 1) << "the music ignores the listener";
}

TEST_F(Music, AFadeLastsAtLeastASecondAndOnlyWhileTheMusicIsOn) {
    BackgroundMusic* music = Make(1, 1);
    // The fade runs from 1 to 0. Halfway, at 0.5 s, the wide bounds accept any reasonable curve
    // and still rule out a jump; at 1.1 s it must have finished.
    music->FadeOut();
    h.RunFor(0.5);
    EXPECT_GT(source->volume, 0.2f);
    EXPECT_LT(source->volume, 0.8f);
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music_on", -1), 1) << "a fade stores nothing";
    // Covers off, a value that is neither 0 nor 1, and a missing key. The missing key stops a fade
    // although it counts as on when the music starts.
    for (int value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        // Starting in the middle makes a fade in either direction visible.
        source->volume = 0.5f;
        if (value < 0)
            engine::PlayerPrefs::DeleteKey("music_on");
        else
            engine::PlayerPrefs::SetInt("music_on", value);
        music->FadeIn();
        // Longer than a whole fade, so one that wrongly started would have moved the volume by
        // now.
        h.RunFor(1.2);
        EXPECT_FLOAT_EQ(source->volume, 0.5f) << "no fade unless the switch is exactly 1";
    }
}

TEST_F(Music, TheOnOffControlsReadTheSwitchOnceAndToggleIt) {
    // Provides the music object whose volume the toggles below change; only `source` is needed
    // from it.
    Make(1, 1);
    // Only 1 reads as on. The stored 2 acts as off, so its toggle writes 1 and sets the volume to
    // 1, just as for 0.
    for (int stored : {1, 0, 2}) {
        SCOPED_TRACE(stored);
        // The switch is stored before the control exists, since the control takes its state from
        // it on starting.
        engine::PlayerPrefs::SetInt("music_on", stored);
        engine::GameObject* control = engine::GameObject::Create("MusicControl");
        control->AddComponent<engine::Image>();
        SpriteSwapper* swapper = control->AddComponent<SpriteSwapper>();
        MusicButton* button = control->AddComponent<MusicButton>();
        h.Step();
        EXPECT_EQ(button->m_on, stored == 1);
        EXPECT_EQ(swapper->IsEnabled(), stored == 1) << "the off picture when off";
        // Toggle changes the stored switch and the volume but not the picture. Whoever handles the
        // click must also call ToggleSprite, or the picture shows the former state.
        button->Toggle();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("music_on", -1), stored == 1 ? 0 : 1);
        EXPECT_FLOAT_EQ(source->volume, stored == 1 ? 0.0f : 1.0f);
        EXPECT_EQ(swapper->IsEnabled(), stored == 1) << "Toggle leaves the picture";
        button->ToggleSprite();
        EXPECT_EQ(swapper->IsEnabled(), stored != 1);
        engine::DestroyImmediate(control);
    }
    engine::GameObject* control = engine::GameObject::Create("SoundControl");
    // No SpriteSwapper is added here, so Toggle has to work without one. It acts on the listener,
    // not on the music's source.
    SoundButton* sound = control->AddComponent<SoundButton>();
    engine::PlayerPrefs::SetInt("sound_on", 1);
    h.Step();
    sound->Toggle();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound_on", -1), 0);
}

// Runs on the plain fixture, so it stores the switch and creates the manager itself.
TEST_F(MetaTest, AControlWithTheClickSoundPlaysItOnAClickOnly) {
    engine::PlayerPrefs::SetInt("sound_on", 1);
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    AutoAudioBtn* button = engine::GameObject::Create("Button")->AddComponent<AutoAudioBtn>();
    // Anything played while the objects were set up is dropped, so the 1 below can come only from
    // the click.
    Recorder().Clear();
    engine::PointerEventData data;
    button->OnPointerClick(data);
    EXPECT_EQ(Recorder().Count("buttonClick"), 1);
    engine::PlayerPrefs::SetInt("sound_on", 0);
    // The count stays at 1 because the switch is read again at the click and now stores 0.
    button->OnPointerClick(data);
    EXPECT_EQ(Recorder().Count("buttonClick"), 1);
}

}  // namespace
