#pragma once
// UI::AudioManager: three UI audio players (music, effects, voice), a random piece from a music list, and the
// music held while a video plays. No screen of this game uses it (the game's sounds are the meta-game's).

#include <string>
#include <vector>

#include "client/services/AudioPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"

namespace UI {

class AudioManager : public Singleton<AudioManager> {
public:
    engine::Ref<AudioPlayer> MusicPlayer, SfxPlayer, VoicePlayer;
    /// Resource paths of music clips.
    std::vector<std::string> MusicList;
    /// The music was at full volume, and so paused, when a video started.
    bool musicIsOn = false;

    /// Plays an entry of MusicList, uniformly chosen, on the music player.
    void PlayRandomMusic();
    /// Pauses the music when it plays at full volume (and remembers so).
    void VideoPlayStart();
    /// Resumes the music paused by VideoPlayStart.
    void VideoPlayCancel();

    static void Describe(engine::Reflect<AudioManager>& r);
};

}  // namespace UI
