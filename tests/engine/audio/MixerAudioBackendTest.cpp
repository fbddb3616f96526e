// The SDL_mixer back end on SDL's silent "dummy" sound driver: decoding, channels, pause and stop. Clips
// are long enough that none ends on its own while a test runs, so nothing here depends on real time.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/engine/audio/AudioClips.h"

using namespace engine;
using namespace audiotest;

namespace {

// Runs MixerAudioBackend directly through Play, Pause, Resume and Stop, and in the last test
// through an AudioSource. SetUp opens a fresh mixer for each test and skips the test if the driver
// won't open. The tests build their requests with Request, nearly always for the same 20 second
// clip, and judge the returned voice by IsPlaying, IsAlive and Position. Stepping the harness is
// what moves playback on.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver variable is needed only while Open runs. Clearing it straight after keeps the
        // choice from leaking into other tests of this process.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = MixerAudioBackend::Open(&error);
        unsetenv("SDL_AUDIODRIVER");
        if (!mixer) GTEST_SKIP() << "SDL's dummy sound driver did not open: " << error;
    }
    void TearDown() override {
        // AudioSystem keeps its back end in static state, so it is reset before the fixture lets
        // go of its own reference.
        AudioSystem::Reset();
        mixer.reset();
    }
    VoiceRequest Request(std::shared_ptr<AudioClip> clip, bool loop = false) {
        VoiceRequest r;
        r.clip = std::move(clip);
        r.source = "test";
        r.loop = loop;
        return r;
    }

    engine::testing::Harness h;
    std::shared_ptr<MixerAudioBackend> mixer;
    std::shared_ptr<AudioClip> longClip = Clip("long", 20);
};

TEST_F(Mixer, PlaysPausesResumesAndStops) {
    auto v = mixer->Play(Request(longClip));
    ASSERT_NE(v, IAudioBackend::kNoVoice);
    EXPECT_TRUE(mixer->IsPlaying(v));
    h.RunFor(0.5);
    // One frame of tolerance: after half a second the position may be off by up to 1/60 s.
    EXPECT_NEAR(mixer->Position(v), 0.5, 1.0 / 60);

    mixer->Pause(v);
    EXPECT_FALSE(mixer->IsPlaying(v));
    // A paused voice is not playing but still alive, which is what lets Resume find it again.
    EXPECT_TRUE(mixer->IsAlive(v));
    double held = mixer->Position(v);
    h.RunFor(0.5);
    EXPECT_DOUBLE_EQ(mixer->Position(v), held);
    mixer->Resume(v);
    EXPECT_TRUE(mixer->IsPlaying(v));

    mixer->SetVolume(v, 0.25f);
    mixer->Stop(v);
    EXPECT_FALSE(mixer->IsAlive(v));
    mixer->Stop(v);  // twice is harmless
    mixer->Update();
    EXPECT_FALSE(mixer->IsAlive(v));
}

TEST_F(Mixer, ListenerPauseHoldsEveryChannel) {
    auto a = mixer->Play(Request(longClip));
    auto b = mixer->Play(Request(longClip));
    // b is paused on its own before the global hold, so lifting the hold must bring back a and c
    // but leave b paused.
    mixer->Pause(b);
    mixer->SetPausedAll(true);
    EXPECT_FALSE(mixer->IsPlaying(a));
    auto c = mixer->Play(Request(longClip));
    EXPECT_FALSE(mixer->IsPlaying(c)) << "started while held";
    mixer->SetPausedAll(false);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(c));
    EXPECT_FALSE(mixer->IsPlaying(b));
}

TEST_F(Mixer, UndecodableClipsPlayNothingAndSayWhy) {
    auto junk = std::make_shared<AudioClip>();
    junk->name = "junk";
    junk->data.assign(200, 0x42);
    EXPECT_EQ(mixer->Play(Request(junk)), IAudioBackend::kNoVoice);
    EXPECT_TRUE(h.log().Contains("junk", LogLevel::Error));
    auto empty = std::make_shared<AudioClip>();
    empty->name = "empty";
    EXPECT_EQ(mixer->Play(Request(empty)), IAudioBackend::kNoVoice);
}

TEST_F(Mixer, BusyChannelsDropNewSounds) {
    std::vector<IAudioBackend::VoiceId> voices;
    // 40 requests meet 32 channels: the first 32 get a voice and the other 8 get kNoVoice, with no
    // older sound cut off to make room.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->Play(Request(longClip)));
    int playing = 0, dropped = 0;
    for (auto v : voices) (v == IAudioBackend::kNoVoice ? dropped : playing) += 1;
    EXPECT_EQ(playing, 32);
    EXPECT_EQ(dropped, 8);
    mixer->Stop(voices[0]);
    EXPECT_NE(mixer->Play(Request(longClip)), IAudioBackend::kNoVoice) << "a freed channel is used again";
}

TEST_F(Mixer, SourcesPlayThroughIt) {
    AudioSystem::SetBackend(mixer);
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->clip = longClip;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    s->UnPause();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // With a real back end installed there is no recorder to ask, so the accessor gives null.
    EXPECT_EQ(AudioSystem::recorder(), nullptr);
}

}  // namespace
