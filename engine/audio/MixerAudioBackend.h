#pragma once
// The audio back end of windowed runs: SDL_mixer on the default sound device. Clips are decoded from their
// bytes (WAV or OGG) on first play and kept while the clip asset lives. Each voice takes a mixer channel;
// a voice whose channel another voice took, or that finished, has ended. Positions follow the audio
// clock as in the recorder. SDL_mixer has no pitch: clips play at their own speed.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public IAudioBackend {
public:
    /// Opens the default sound device; null, with the reason in `error`, when there is none.
    static std::shared_ptr<MixerAudioBackend> Open(std::string* error = nullptr);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsAlive(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetPausedAll(bool paused) override;
    void Update() override;

private:
    MixerAudioBackend() = default;
    struct Chunk {
        std::weak_ptr<AudioClip> owner;
        Mix_Chunk* chunk = nullptr;  // null: could not be decoded (logged once)
        double length = 0;
    };
    struct Voice {
        int channel = -1;
        VoiceTimeline timeline;
        std::shared_ptr<AudioClip> clip;  // keeps the decoded chunk alive while it plays
    };
    Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip);
    const Voice* Live(VoiceId voice) const;

    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId next_ = 1;
    bool held_ = false;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace engine
