#pragma once
// The seam between audio sources and what makes sound: SDL_mixer when a sound device opens, a recorder
// otherwise (headless runs, tests). Both keep each voice's place in its clip on the audio clock (the
// World's unscaled time), so `isPlaying` and `time` behave the same with or without a device.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

struct VoiceRequest {
    std::shared_ptr<AudioClip> clip;
    std::string source;  // the playing object's name, for records and logs
    ObjectId sourceId;
    bool oneShot = false;
    float volume = 1;  // effective: source volume x one-shot scale x listener volume (0 when muted)
    float pitch = 1;
    bool loop = false;
};

class IAudioBackend {
public:
    using VoiceId = uint64_t;
    static constexpr VoiceId kNoVoice = 0;

    virtual ~IAudioBackend() = default;
    /// Starts a voice at the clip's start; kNoVoice when nothing can play (logged by the back end).
    virtual VoiceId Play(const VoiceRequest& request) = 0;
    /// Stopping, pausing or resuming an ended or unknown voice does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    /// Continues a paused voice from where it was paused.
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Sounding now: started, not paused (by itself or the listener), not ended or stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Not ended or stopped (it may be paused).
    virtual bool IsAlive(VoiceId voice) const = 0;
    /// Seconds into the clip (wrapped for loops); 0 for an unknown voice.
    virtual double Position(VoiceId voice) const = 0;
    /// The listener's pause: holds every voice, keeping each voice's own pause for the resume.
    virtual void SetPausedAll(bool paused) = 0;
    /// Once per frame: lets go of what ended.
    virtual void Update() {}
};

/// A voice's place in its clip on the audio clock.
struct VoiceTimeline {
    double length = 0;  // clip seconds; 0 (unknown) ends at once unless looping
    double rate = 1;    // clip seconds per clock second (pitch)
    bool loop = false;
    bool paused = false;  // by its source
    bool held = false;    // by the listener's pause
    bool stopped = false;
    double anchorClock = 0;  // clock time of the last start or resume
    double anchorPos = 0;    // clip position at that time

    bool running() const { return !paused && !held && !stopped; }
    double Raw(double now) const { return anchorPos + (running() ? (now - anchorClock) * rate : 0); }
    /// Ended, allowing for rounding in the summed frame times (a clip of 0.5 s ends after 30 frames of 1/60).
    bool Ended(double now) const { return stopped || (!loop && Raw(now) >= length - 1e-6); }
    double Position(double now) const;
    /// Sets the pause flags, folding the time run so far into the anchor.
    void SetFlags(bool paused, bool held, double now);
};

}  // namespace engine
