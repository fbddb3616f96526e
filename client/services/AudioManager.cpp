/*
 * Starts a random piece of music and holds the music while a video plays. Pause and resume are
 * paired through musicIsOn: the start call sets it from the player's volume, and the cancel call
 * goes by it. Without a music player these operations do nothing.
 */
#include "client/services/AudioManager.h"

#include "engine/core/Random.h"

namespace UI {

void AudioManager::PlayRandomMusic() {
    AudioPlayer* player = MusicPlayer.Get();
    // An empty list has no valid index to draw, so it ends here.
    if (!player || MusicList.empty()) return;
    // A look draw: which piece plays decides nothing of the game.
    player->Play(MusicList[engine::Random::Look().Range(0, static_cast<int>(MusicList.size()))]);
}

void AudioManager::VideoPlayStart() {
    AudioPlayer* player = MusicPlayer.Get();
    if (!player) return;
    // A volume of 0.8, for example, leaves the music running and clears the flag, which makes the
    // later cancel a no-op.
    if (player->Vol() < 1) {
        musicIsOn = false;
        return;
    }
    musicIsOn = true;
    if (engine::AudioSource* source = player->Source()) source->Pause();
}

void AudioManager::VideoPlayCancel() {
    if (!musicIsOn) return;
    if (AudioPlayer* player = MusicPlayer.Get())
        if (engine::AudioSource* source = player->Source()) source->UnPause();
}

void AudioManager::Describe(engine::Reflect<AudioManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("MusicPlayer", &AudioManager::MusicPlayer)
        .Field("SfxPlayer", &AudioManager::SfxPlayer)
        .Field("VoicePlayer", &AudioManager::VoicePlayer)
        .Field("MusicList", &AudioManager::MusicList)
        .Field("musicIsOn", &AudioManager::musicIsOn);
    r.Method("PlayRandomMusic", &AudioManager::PlayRandomMusic)
        .Method("VideoPlayStart", &AudioManager::VideoPlayStart)
        .Method("VideoPlayCancel", &AudioManager::VideoPlayCancel);
}

}  // namespace UI
