// Sounds play only while "sound_on" is exactly 1, on the effects source; the music pauses around adverts.

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/resources/UResources.h"
#include "game-data/services/GameServices.h"
#include "meta/settings/AudioManager.h"
#include "meta/settings/BackgroundMusic.h"
#include "tests/meta/MetaFixture.h"

namespace {

using metatest::MetaTest;

// Exercises the sound manager and the background music against a recording backend, so a test
// reads back which clips were played instead of hearing them. Each test builds its components on
// new game objects, triggers them directly or through GameServices, then inspects the recorder or
// the audio source. Recorded plays accumulate, so a test clears them just before the operation it
// measures. Recorder() dereferences the audio system's recorder without a check, so the recording
// backend must be installed before it is called.
engine::RecordingAudioBackend& Recorder() {
    return *engine::AudioSystem::recorder();
}

TEST_F(MetaTest, EffectsPlayOnlyWhileTheSoundSwitchIsOne) {
    AudioManager* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    ASSERT_EQ(AudioManager::instance(), audio);
    ASSERT_TRUE(audio->swap) << "an empty slot takes the built-in sound";
    ASSERT_TRUE(audio->UIPopupWin);
    struct Row {
        const char* what;
        int value;  // -1: the key is missing
        bool plays;
    } rows[] = {{"missing", -1, false}, {"off", 0, false}, {"on", 1, true}, {"two is not on", 2, false}};
    // One manager serves all the rows while the stored switch changes under it, so a value cached
    // when the manager was created would fail here. The row with 2 rules out a plain non-zero
    // test.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.value < 0)
            engine::PlayerPrefs::DeleteKey("sound_on");
        else
            engine::PlayerPrefs::SetInt("sound_on", r.value);
        Recorder().Clear();
        GameServices::Audio().SwapAudio();  // through the seam the board uses
        audio->PopupWinAudio();
        GameServices::Audio().PlaySingleSound(audio->great);
        EXPECT_EQ(Recorder().Count("swap"), r.plays ? 1 : 0);
        EXPECT_EQ(Recorder().Count("UIPopupWin"), r.plays ? 1 : 0);
        EXPECT_EQ(Recorder().Count("great"), r.plays ? 1 : 0);
        // Silent rows leave this loop nothing to visit; the "on" row brings three plays through
        // it, one for each call above.
        for (const auto& p : Recorder().plays()) {
            EXPECT_TRUE(p.oneShot) << p.clip;
            EXPECT_EQ(p.source, "AudioManager");
        }
    }
    Recorder().Clear();
    audio->PlaySingleSound(nullptr);
    EXPECT_TRUE(Recorder().plays().empty()) << "an empty clip plays nothing";
}

TEST_F(MetaTest, EveryOperationPlaysItsOwnClip) {
    engine::PlayerPrefs::SetInt("sound_on", 1);
    AudioManager* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The member pointers are taken from the interface, so each call dispatches virtually to the
    // manager's own override.
    struct Row {
        void (IAudioManager::*op)();
        const char* clip;
    } rows[] = {
        {&IAudioManager::SwapBackAudio, "swapBack"},
        {&IAudioManager::DropAudio, "drop"},
        {&IAudioManager::CookieCrushAudio, "cookieCrush"},
        {&IAudioManager::BombBreakerAudio, "bomb"},
        {&IAudioManager::WaffleExplodeAudio, "waffleExplode"},
        {&IAudioManager::ThunderGenerateAudio, "thunderGenerate"},
        {&IAudioManager::BounsTimeAudio, "bounstimes"},
        {&IAudioManager::PopupTargetAudio, "UIPopupTarget"},
        {&IAudioManager::PopupNoMatchesAudio, "UIPopupNoMatches"},
        {&IAudioManager::PopupLoseAudio, "UIPopupLose"},
        {&IAudioManager::ButtonClickAudio, "buttonClick"},
        {&IAudioManager::CoinPayAudio, "coinPay"},
        {&IAudioManager::Star3Audio, "star3"},
        {&IAudioManager::OvenBoosterAudio, "ovenBooster"},
        {&IAudioManager::CollectTargetAudio, "collectTarget"},
        {&IAudioManager::exellentAudio, "exellent"},
    };
    for (const auto& r : rows) {
        Recorder().Clear();
        (audio->*r.op)();
        // Stops the test before the index below could reach into an empty list, and also rejects
        // an operation that plays a second clip.
        ASSERT_EQ(Recorder().plays().size(), 1u) << r.clip;
        EXPECT_EQ(Recorder().plays()[0].clip, r.clip);
    }
}

TEST_F(MetaTest, TheFirstSoundManagerServesTheRunAndALaterOneLeaves) {
    engine::PlayerPrefs::SetInt("sound_on", 1);
    AudioManager* first = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The Ref tests false once its component is destroyed, which a raw pointer could not report.
    engine::Ref<AudioManager> second(
        engine::GameObject::Create("AudioManager 2")->AddComponent<AudioManager>());
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance(), first);
    Recorder().Clear();
    GameServices::Audio().SwapAudio();
    EXPECT_EQ(Recorder().Count("swap"), 1);
    engine::DestroyImmediate(first->gameObject());
    Recorder().Clear();
    GameServices::Audio().SwapAudio();  // the do-nothing default
    // The switch is still 1 here, so the silence comes from the destroyed manager and not from the
    // setting.
    EXPECT_TRUE(Recorder().plays().empty());
}

TEST_F(MetaTest, TheMusicPausesForAnAdvertAndOneFinishResumesIt) {
    engine::GameObject* go = engine::GameObject::Create("BackgroundMusic");
    engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
    source->clip = UResources::Load<engine::AudioClip>("Sounds/Music/map");
    source->loop = true;
    go->AddComponent<BackgroundMusic>();
    source->Play();
    // Moves playback off the start, so that a pause can be told from a stop that rewinds to 0.
    h.RunFor(0.5);
    ASSERT_TRUE(source->isPlaying());
    GameServices::Music().ADStart();
    // A second start in a row must not stack: with a counter, two starts and one finish would
    // leave 1 and the music would stay paused.
    GameServices::Music().ADStart();
    EXPECT_FALSE(source->isPlaying());
    // Sampled after the pause; if the source still ran, the next second would move it on by about
    // 1.
    float at = source->time();
    h.RunFor(1);
    EXPECT_FLOAT_EQ(source->time(), at) << "paused where it was";
    GameServices::Music().ADFinish();
    EXPECT_TRUE(source->isPlaying());
    GameServices::Music().ADFinish();  // not paused: no change
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
