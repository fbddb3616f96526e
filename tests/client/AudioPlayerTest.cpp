// The UI audio players on the recording audio back end: the stored volume, a volume of 0 stopping a loop and
// playing nothing, loops replaced and one-shots overlapping, a missing clip refused, the random music piece
// and the music held around a video only when it played at full volume.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "client/services/AudioManager.h"
#include "client/services/AudioPlayer.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/client/ClientFixture.h"

namespace clienttest {
namespace {

using UI::AudioPlayer;

// Builds players in code as a scene would hold them, each with its own source, key and default
// volume.
class AudioPlayerTest : public ClientTest {
protected:
    AudioPlayer* Player(const std::string& key, bool loop) {
        engine::GameObject* go = engine::GameObject::Create("Player " + key);
        // The object stays inactive until the fields are filled in, so the player does not start
        // up before it has its key and default volume.
        go->SetActive(false);
        engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = loop;
        // Differs from the 0.7 default below, so a test can tell the scene's volume from the
        // player's.
        source->volume = 0.8f;
        AudioPlayer* player = go->AddComponent<AudioPlayer>();
        player->saveKey = key;
        player->defalutVol = 0.7f;
        go->SetActive(true);
        return player;
    }
    static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->length = 10;
        return clip;
    }
};

TEST_F(AudioPlayerTest, TheVolumeIsStoredUnderItsKey) {
    AudioPlayer* fresh = Player("MusicVol", true);
    EXPECT_FLOAT_EQ(fresh->Vol(), 0.7f) << "nothing stored: the default";
    EXPECT_FLOAT_EQ(fresh->Source()->volume, 0.8f) << "the source keeps the scene's volume";
    fresh->SetVol(0.25f);
    // -1 is no possible volume, so a key that was never written would show up as a mismatch.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVol", -1), 0.25f);
    EXPECT_FLOAT_EQ(fresh->Source()->volume, 0.25f);
    // The second player shares nothing with the first but the key, so 0.25 can only come from the
    // stored value.
    EXPECT_FLOAT_EQ(Player("MusicVol", true)->Vol(), 0.25f) << "read back by a later player";
    EXPECT_FLOAT_EQ(Player("SfxVol", false)->Vol(), 0.7f) << "each key its own";
}

TEST_F(AudioPlayerTest, LoopsAreReplacedOneShotsOverlapAndAVolumeOfZeroSilences) {
    AudioPlayer* music = Player("M", true);
    music->Play(Clip("a"));
    music->Play(Clip("b"));
    h.Step();
    ASSERT_NE(music->Source()->clip, nullptr);
    EXPECT_EQ(music->Source()->clip->name, "b") << "a loop takes the new clip";
    EXPECT_TRUE(music->Source()->isPlaying());
    music->SetVol(0);
    EXPECT_FALSE(music->Source()->isPlaying()) << "0 stops the loop";
    // Clip "c" is dropped rather than kept for later: the source still holds "b" afterwards.
    music->Play(Clip("c"));
    h.Step();
    EXPECT_FALSE(music->Source()->isPlaying()) << "and nothing plays at 0";
    EXPECT_EQ(music->Source()->clip->name, "b");

    AudioPlayer* sfx = Player("S", false);
    // Played one straight after the other: a source that is not a loop sends both past its clip
    // field, so neither cuts off the other.
    sfx->Play(Clip("x"));
    sfx->Play(Clip("y"));
    EXPECT_EQ(sfx->Source()->clip, nullptr) << "one-shots leave the main clip alone";
    // The typed empty pointer selects the overload that takes a clip; the next line covers the one
    // that takes a path. Both refuse with the same exception.
    EXPECT_THROW(sfx->Play(std::shared_ptr<engine::AudioClip>()), std::invalid_argument);
    EXPECT_THROW(sfx->Play(std::string("Sounds/none such")), std::invalid_argument);
}

TEST_F(AudioPlayerTest, TheMusicIsHeldAroundAVideoOnlyAtFullVolume) {
    engine::GameObject* go = engine::GameObject::Create("UIAudio");
    // Inactive until MusicPlayer is set, so the manager starts up with its player in place.
    go->SetActive(false);
    UI::AudioManager* audio = go->AddComponent<UI::AudioManager>();
    AudioPlayer* music = Player("V", true);
    audio->MusicPlayer = music;
    go->SetActive(true);
    ASSERT_EQ(UI::AudioManager::Ins(), audio);
    // At volume 1 the music is paused for the video and resumed afterwards. At 0.5 it plays on,
    // musicIsOn stays false, and the end of the video must not touch it.
    struct Row {
        float volume;
        bool heldDuring, musicIsOn;
    } rows[] = {{1, true, true}, {0.5f, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.volume);
        music->SetVol(r.volume);
        music->Play(Clip("theme"));
        h.Step();
        audio->VideoPlayStart();
        h.Step();
        EXPECT_EQ(audio->musicIsOn, r.musicIsOn);
        EXPECT_EQ(music->Source()->isPlaying(), !r.heldDuring);
        // Music the video did not pause (paused by someone else here) is not the video's to resume.
        if (!r.heldDuring) music->Source()->Pause();
        audio->VideoPlayCancel();
        h.Step();
        // In the 0.5 row the test paused the music itself, so it must still be silent here; in the
        // full-volume row it must be playing again.
        EXPECT_EQ(music->Source()->isPlaying(), r.heldDuring);
        // The next row starts its own music, so nothing may be left over from this one.
        music->Source()->Stop();
    }
}

TEST_F(AudioPlayerTest, PlayRandomMusicPlaysAnEntryOfTheList) {
    engine::GameObject* go = engine::GameObject::Create("UIAudio");
    UI::AudioManager* audio = go->AddComponent<UI::AudioManager>();
    audio->PlayRandomMusic();  // nothing set: nothing happens
    AudioPlayer* music = Player("R", true);
    audio->MusicPlayer = music;
    // With a single entry the random choice is fixed, and because no such clip exists, the
    // exception proves that the entry was picked and handed to the player.
    audio->MusicList = {"Music/none such"};
    EXPECT_THROW(audio->PlayRandomMusic(), std::invalid_argument) << "the one entry is tried";
}

}  // namespace
}  // namespace clienttest
