// Audio sources on the recording back end: what was played, when, at what volume, and how play, one-shots,
// pause, stop, loop, mute and the listener behave on the virtual clock.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/engine/audio/AudioClips.h"

using namespace engine;
using namespace audiotest;

namespace {

// Drives audio sources through a test harness whose clock moves only when a test steps it, then
// checks both the source's own state and the records kept by the recording back end. A helper
// builds each source. Tests call its controls, advance time with RunFor, Step or RunUntil, and
// read back the recorded volume, start, stop and pauses. Sounds are timed against the world's
// unscaled time, so a clip ends only once enough frames have run. Time checks therefore allow
// about one frame, which is the value below.
constexpr double kFrame = 1.0 / 60.0;

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before and after each test because the audio system is reached through static
        // calls, which outlive the fixture. The harness member is already built here, since gtest
        // constructs the fixture before SetUp.
        AudioSystem::Reset();
        RegisterAudioTypes();
    }
    void TearDown() override { AudioSystem::Reset(); }

    /// A source on a new object; its clip is set before it wakes, so playOnAwake sees it.
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
        GameObject* go;
        AudioSource* s;
        {
            // Holds back waking while the component is added and its fields are filled. The scope
            // must close before AwakeTree runs below, otherwise a source with playOnAwake set
            // would wake without its clip.
            World::DeferAwake defer;
            go = GameObject::Create(name);
            s = go->AddComponent<AudioSource>();
            s->clip = std::move(clip);
            s->playOnAwake = playOnAwake;
        }
        World::Current().AwakeTree(go);
        return s;
    }
    // Dereferences the recorder unchecked, so the recording back end has to be the active one.
    RecordingAudioBackend& rec() { return *AudioSystem::recorder(); }
    // Valid only after at least one play has been recorded, as back() on an empty list is
    // undefined.
    const RecordingAudioBackend::PlayRecord& Last() { return rec().plays().back(); }

    engine::testing::Harness h;
    std::shared_ptr<AudioClip> ding = Clip("ding", 0.5);
    std::shared_ptr<AudioClip> pop = Clip("pop", 0.2);
};

TEST_F(Audio, PlayIsRecordedAndEndsOnTheClock) {
    AudioSource* s = Source("Speaker", ding);
    h.RunFor(0.1);
    double start = h.world().unscaledTime();
    s->Play();
    ASSERT_EQ(rec().plays().size(), 1u);
    EXPECT_EQ(Last().clip, "ding");
    EXPECT_EQ(Last().source, "Speaker");
    EXPECT_FALSE(Last().oneShot);
    EXPECT_FLOAT_EQ(Last().volume, 1);
    EXPECT_DOUBLE_EQ(Last().startTime, start);
    EXPECT_TRUE(s->isPlaying());

    h.RunFor(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, kFrame);

    // Brings the total to 0.55 s after the start, just past the 0.5 s clip, so the source must
    // have stopped and its position gone back to 0.
    h.RunFor(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_F(Audio, GameLogicCanWaitForTheClipToEnd) {
    AudioSource* s = Source("Speaker", ding);
    s->Play();
    double start = h.world().unscaledTime();
    ASSERT_TRUE(h.RunUntil([&] { return !s->isPlaying(); }, 2));
    double waited = h.world().unscaledTime() - start;
    // The end is noticed only on a frame boundary, so the wait may run up to one frame over 0.5 s
    // but never under it. The 1e-9 absorbs rounding from summing frame times.
    EXPECT_GE(waited, 0.5 - 1e-9);
    EXPECT_LE(waited, 0.5 + kFrame + 1e-9);
}

TEST_F(Audio, LoopKeepsPlayingAndWraps) {
    AudioSource* s = Source("Music", ding);
    s->loop = true;
    s->Play();
    h.RunFor(1.2);
    EXPECT_TRUE(s->isPlaying());
    // Comparing with the world clock directly works because Play was called before any frame ran,
    // at time zero. After 1.2 s the clip has wrapped twice and stands near 0.2 s.
    EXPECT_NEAR(s->time(), std::fmod(h.world().unscaledTime(), 0.5), 1e-4);
    EXPECT_LT(s->time(), 0.5);
    EXPECT_TRUE(Last().loop);
}

TEST_F(Audio, PlayAgainRestartsTheMainClip) {
    AudioSource* s = Source("Speaker", ding);
    s->Play();
    h.RunFor(0.3);
    auto first = Last().voice;
    s->Play();
    EXPECT_NE(Last().voice, first);
    // A stop time of zero or more marks a voice that has been stopped, so the replaced voice can
    // still be looked up by the handle saved earlier.
    EXPECT_GE(rec().Find(first)->stopTime, 0) << "the first play was stopped";
    EXPECT_NEAR(s->time(), 0, 1e-9);
    // 0.7 s have now passed since the first Play but only 0.4 s since the second, so the source
    // still plays only if the restart began from zero.
    h.RunFor(0.4);
    EXPECT_TRUE(s->isPlaying()) << "the restart runs its full length";
}

TEST_F(Audio, OneShotsPlayOverTheMainClip) {
    AudioSource* s = Source("Board", ding);
    s->volume = 0.8f;
    s->Play();
    s->PlayOneShot(pop, 0.5f);
    s->PlayOneShot(pop, 0.5f);
    ASSERT_EQ(rec().plays().size(), 3u);
    EXPECT_TRUE(rec().plays()[1].oneShot);
    EXPECT_EQ(rec().plays()[1].clip, "pop");
    // The one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(rec().plays()[1].volume, 0.4f, 1e-6);
    EXPECT_FALSE(rec().plays()[1].loop);
    EXPECT_EQ(rec().Count("pop"), 2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(rec().IsPlaying(rec().plays()[1].voice));

    // Long enough to finish the 0.2 s one-shots yet short of the 0.5 s main clip, which shows that
    // each voice ends by its own length.
    h.RunFor(0.3);
    EXPECT_FALSE(rec().IsPlaying(rec().plays()[1].voice)) << "a one-shot ends with its clip";
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(Audio, OneShotOnlyDoesNotCountAsPlaying) {
    AudioSource* s = Source("Board", nullptr);
    s->PlayOneShot(pop);
    EXPECT_EQ(rec().plays().size(), 1u);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, StopEndsTheMainClipAndTheOneShots) {
    AudioSource* s = Source("Board", ding);
    s->Play();
    s->PlayOneShot(pop);
    h.RunFor(0.1);
    double at = h.world().unscaledTime();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    // Only 0.1 s has passed, so neither clip could have ended by itself and both stop times must
    // come from Stop.
    for (auto& p : rec().plays()) {
        EXPECT_DOUBLE_EQ(p.stopTime, at) << p.clip;
        EXPECT_FALSE(rec().IsAlive(p.voice));
    }
}

TEST_F(Audio, PauseHoldsThePositionAndUnPauseResumesThere) {
    AudioSource* s = Source("Speaker", ding);
    s->Play();
    h.RunFor(0.2);
    double pausedAt = h.world().unscaledTime();
    float position = s->time();
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    h.RunFor(1.0);  // longer than the clip: a held clip does not end
    EXPECT_EQ(s->time(), position);
    EXPECT_TRUE(rec().IsAlive(Last().voice));

    double resumedAt = h.world().unscaledTime();
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(Last().pauses.size(), 1u);
    EXPECT_DOUBLE_EQ(Last().pauses[0].at, pausedAt);
    EXPECT_NEAR(Last().pauses[0].position, position, 1e-6);
    EXPECT_DOUBLE_EQ(Last().pauses[0].resumedAt, resumedAt);

    h.RunFor(0.1);
    EXPECT_NEAR(s->time(), position + 0.1, kFrame);
    // It ends after the rest of its length, counted from the resume.
    ASSERT_TRUE(h.RunUntil([&] { return !s->isPlaying(); }, 2));
    // With the pause at about 0.2 s, roughly 0.3 s remain. The 1 s spent paused must not count
    // towards the end.
    EXPECT_NEAR(h.world().unscaledTime() - resumedAt, 0.5 - position, kFrame + 1e-9);
}

TEST_F(Audio, PitchChangesHowFastTheClipRuns) {
    AudioSource* s = Source("Speaker", ding);
    s->pitch = 2;
    s->Play();
    h.RunFor(0.1);
    EXPECT_NEAR(s->time(), 0.2, 2 * kFrame);
    ASSERT_TRUE(h.RunUntil([&] { return !s->isPlaying(); }, 2));
    // At pitch 2 the 0.5 s clip lasts 0.25 s. The absolute clock serves as the duration because
    // playback began at time zero.
    EXPECT_NEAR(h.world().unscaledTime(), 0.25, kFrame + 1e-9);
}

// The expected value is for the main clip at the start; the one-shot in the same test should get
// half of it.
struct VolumeCase {
    const char* name;
    float volume;
    bool mute;
    float listener;
    bool ignoreListener;
    float expected;
};

class Volumes : public Audio, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volumes, EffectiveVolumeAtStartAndAfterChanges) {
    const VolumeCase& c = GetParam();
    AudioSource* s = Source("Speaker", ding);
    s->volume = c.volume;
    s->mute = c.mute;
    s->ignoreListenerVolume = c.ignoreListener;
    s->loop = true;
    AudioListener::SetVolume(c.listener);
    s->Play();
    s->PlayOneShot(pop, 0.5f);
    EXPECT_NEAR(rec().plays()[0].volume, c.expected, 1e-6);
    // For the source volume of 3 this expects 0.5, so the clamp to 1 has to come before the
    // one-shot scale: clamping 3 * 0.5 afterwards would give 1.
    EXPECT_NEAR(rec().plays()[1].volume, c.expected * 0.5f, 1e-6);

    // The listener's volume reaches playing sounds at once.
    AudioListener::SetVolume(1);
    // With the listener at 1, obeying and ignoring it give the same result, so only the clamped
    // source volume and mute matter from here on.
    float sourceVolume = std::min(c.volume, 1.0f);
    float atFullListener = c.mute ? 0 : sourceVolume;
    EXPECT_NEAR(rec().plays()[0].currentVolume, atFullListener, 1e-6);

    // A change on the source reaches them by the end of the frame.
    s->mute = !c.mute;
    h.Step();
    EXPECT_NEAR(rec().plays()[0].currentVolume, c.mute ? sourceVolume : 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, Volumes,
                         ::testing::Values(VolumeCase{"Plain", 0.8f, false, 1, false, 0.8f},
                                           VolumeCase{"Muted", 0.8f, true, 1, false, 0},
                                           VolumeCase{"ListenerHalf", 0.8f, false, 0.5f, false, 0.4f},
                                           VolumeCase{"ListenerSilent", 1, false, 0, false, 0},
                                           VolumeCase{"IgnoresListener", 0.8f, false, 0, true, 0.8f},
                                           VolumeCase{"MutedIgnoringListener", 0.8f, true, 0, true, 0},
                                           VolumeCase{"ClampedAboveOne", 3, false, 1, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, ListenerVolumeIsClamped) {
    AudioListener::SetVolume(4);
    EXPECT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(Audio, ListenerPauseHoldsEverySoundAndKeepsOwnPauses) {
    AudioSource* a = Source("A", ding);
    AudioSource* b = Source("B", ding);
    a->Play();
    b->Play();
    h.RunFor(0.1);
    // Paused before the listener is, so that two separate holds overlap on this source and lifting
    // one must leave the other in place.
    b->Pause();
    float bAt = b->time();
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    float aAt = a->time();
    h.RunFor(1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->time(), aAt);
    // A sound started while the listener is paused waits too.
    AudioSource* c = Source("C", pop);
    c->Play();
    EXPECT_FALSE(c->isPlaying());

    AudioListener::SetPause(false);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(c->isPlaying());
    EXPECT_FALSE(b->isPlaying()) << "its own pause outlives the listener's";
    EXPECT_EQ(b->time(), bAt);
}

TEST_F(Audio, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    AudioSource* s = Source("Jingle", ding, true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(rec().Count("ding"), 1);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_GE(Last().stopTime, 0);
    // Enabling again starts a new play instead of resuming the old one, hence a second record for
    // the same clip.
    s->gameObject()->SetActive(true);
    EXPECT_EQ(rec().Count("ding"), 2);

    AudioSource* quiet = Source("Quiet", ding, false);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(rec().Count("ding"), 2);
}

TEST_F(Audio, DestroyingTheSourceEndsItsSounds) {
    AudioSource* s = Source("Speaker", ding);
    s->loop = true;
    s->Play();
    s->PlayOneShot(pop);
    Destroy(s->gameObject());
    // One frame is far shorter than the 0.2 s one-shot, and the main clip loops, so both voices
    // can only be dead because their source was destroyed.
    h.Step();
    for (auto& p : rec().plays()) EXPECT_FALSE(rec().IsAlive(p.voice)) << p.clip;
}

TEST_F(Audio, MisuseIsLoggedAndPlaysNothing) {
    AudioSource* s = Source("Speaker", nullptr);
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(h.log().Contains("PlayOneShot", LogLevel::Warning));
    s->Play();  // no clip: nothing to play, nothing to say
    s->clip = ding;
    s->SetEnabled(false);
    s->Play();
    EXPECT_TRUE(h.log().Contains("disabled audio source", LogLevel::Warning));
    EXPECT_TRUE(rec().plays().empty());
    // Controls on a source that never played do nothing.
    s->Pause();
    s->UnPause();
    s->Stop();
    EXPECT_EQ(s->time(), 0);
}

TEST_F(Audio, LongRunsKeepTheRecordBounded) {
    AudioSource* music = Source("Music", ding);
    music->loop = true;
    music->Play();
    AudioSource* s = Source("Board", nullptr);
    for (size_t i = 0; i < RecordingAudioBackend::kMaxRecords + 100; ++i) {
        s->PlayOneShot(pop);
        // Each 0.25 s run outlasts the 0.2 s one-shot, so earlier ones have ended and their
        // records may be dropped, while the looping music stays alive throughout.
        if (i % 20 == 0) h.RunFor(0.25);
    }
    h.RunFor(0.25);
    EXPECT_LE(rec().plays().size(), RecordingAudioBackend::kMaxRecords);
    EXPECT_EQ(rec().plays().front().clip, "ding") << "a live voice keeps its record";
    EXPECT_TRUE(music->isPlaying());
    music->Pause();
    // Looks the voice up by handle after many records have come and gone, to show that a control
    // still reaches the right record.
    EXPECT_EQ(rec().Find(rec().plays().front().voice)->pauses.size(), 1u);
}

TEST_F(Audio, RegisteredForTemplates) {
    const TypeInfo* info = TypeRegistry::Find("AudioSource");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> fields;
    for (auto& f : info->fields) fields.push_back(f.name);
    // Templates refer to fields by these strings, so renaming a registered field breaks this
    // check.
    for (const char* want :
         {"clip", "volume", "pitch", "loop", "mute", "playOnAwake", "ignoreListenerVolume"})
        EXPECT_NE(std::find(fields.begin(), fields.end(), want), fields.end()) << want;
    EXPECT_NE(TypeRegistry::Find("AudioListener"), nullptr);
}

}  // namespace
