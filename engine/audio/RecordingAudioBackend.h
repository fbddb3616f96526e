#pragma once
// The audio back end of headless runs: plays nothing and records, on the audio clock, what was played so
// tests can read it. Voices advance on the World's unscaled time, so game logic that waits for a clip to
// end works headless.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public IAudioBackend {
public:
    struct PauseSpan {
        double at = 0;          // clock time of the pause
        double position = 0;    // clip position it held
        double resumedAt = -1;  // -1 while still paused
    };
    struct PlayRecord {
        VoiceId voice = kNoVoice;
        std::string clip;    // the clip's name
        std::string source;  // the source object's name
        bool oneShot = false;
        float volume = 0;  // effective volume at the start
        float currentVolume = 0;
        float pitch = 1;
        bool loop = false;
        double startTime = 0;
        std::vector<PauseSpan> pauses;
        double stopTime = -1;  // clock time of an explicit stop; -1 when not stopped
    };

    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsAlive(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetPausedAll(bool paused) override;
    /// Forgets ended voices; keeps at most kMaxRecords records (the oldest ended ones go first).
    void Update() override;

    static constexpr size_t kMaxRecords = 4096;

    /// Plays since the last Clear, in start order (long runs keep the latest kMaxRecords and the live ones).
    const std::vector<PlayRecord>& plays() const { return plays_; }
    const PlayRecord* Find(VoiceId voice) const;
    /// Plays of the clip named `clip`.
    int Count(const std::string& clip) const;
    void Clear();

private:
    struct Voice {
        VoiceTimeline timeline;
        size_t record = 0;  // index into plays_
    };
    PlayRecord& RecordOf(const Voice& v) { return plays_[v.record]; }
    Voice* Live(VoiceId voice);
    const Voice* Live(VoiceId voice) const;

    std::vector<PlayRecord> plays_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool held_ = false;
};

}  // namespace engine
