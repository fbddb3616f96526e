/*
 * Simulates playback without sound: a voice is a timeline read against the audio clock, and each
 * Play also adds a record that later calls fill in. A voice points at its record by index, so any
 * change to the order of `plays_` must re-point the live voices. Whether a voice has ended is
 * worked out from the clock on each query, so results don't wait for Update, which only frees
 * memory.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"

namespace engine {

IAudioBackend::VoiceId RecordingAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return kNoVoice;
    double now = AudioSystem::Now();
    VoiceId id = next_++;
    Voice v;
    v.timeline.length = ClipLength(*request.clip);
    // The pitch scales clip time: at pitch 2 a 3 s clip ends after 1.5 clock seconds. Zero or
    // negative pitch gives rate 0, which holds the voice at its start.
    v.timeline.rate = request.pitch > 0 ? request.pitch : 0;
    v.timeline.loop = request.loop;
    v.timeline.anchorClock = now;
    v.timeline.held = held_;
    // Taken before the push, so it is the index the new record will get.
    v.record = plays_.size();
    PlayRecord r;
    r.voice = id;
    r.clip = request.clip->name;
    r.source = request.source;
    r.oneShot = request.oneShot;
    r.volume = r.currentVolume = request.volume;
    r.pitch = request.pitch;
    r.loop = request.loop;
    r.startTime = now;
    plays_.push_back(std::move(r));
    voices_.emplace(id, v);
    return id;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Live(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.timeline.Ended(AudioSystem::Now())) return nullptr;
    return &it->second;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Live(VoiceId voice) const {
    return const_cast<RecordingAudioBackend*>(this)->Live(voice);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    Voice* v = Live(voice);
    if (!v) return;
    double now = AudioSystem::Now();
    // Folds the elapsed time in before `stopped` is set, since a stopped timeline no longer counts
    // from the clock. A voice started at 10 and stopped at 12 with rate 1 thus stays at 2.
    v->timeline.SetFlags(v->timeline.paused, v->timeline.held, now);
    v->timeline.stopped = true;
    RecordOf(*v).stopTime = now;
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    Voice* v = Live(voice);
    if (!v || v->timeline.paused) return;
    double now = AudioSystem::Now();
    v->timeline.SetFlags(true, v->timeline.held, now);
    RecordOf(*v).pauses.push_back(PauseSpan{now, v->timeline.Position(now), -1});
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    Voice* v = Live(voice);
    if (!v || !v->timeline.paused) return;
    double now = AudioSystem::Now();
    v->timeline.SetFlags(false, v->timeline.held, now);
    // A span is sure to exist: `paused` becomes true only in Pause, which adds one.
    RecordOf(*v).pauses.back().resumedAt = now;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Live(voice)) RecordOf(*v).currentVolume = volume;
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Live(voice);
    return v && v->timeline.running();
}

bool RecordingAudioBackend::IsAlive(VoiceId voice) const {
    return Live(voice) != nullptr;
}

double RecordingAudioBackend::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0;
    return it->second.timeline.Position(AudioSystem::Now());
}

void RecordingAudioBackend::SetPausedAll(bool paused) {
    held_ = paused;
    double now = AudioSystem::Now();
    // Ended voices are skipped, and each live one keeps its own pause flag.
    for (auto& [id, v] : voices_)
        if (!v.timeline.Ended(now)) v.timeline.SetFlags(v.timeline.paused, paused, now);
}

// Searches from the newest record. The pointer goes into `plays_`, so a later Play, Update or
// Clear can invalidate it.
const RecordingAudioBackend::PlayRecord* RecordingAudioBackend::Find(VoiceId voice) const {
    for (auto it = plays_.rbegin(); it != plays_.rend(); ++it)
        if (it->voice == voice) return &*it;
    return nullptr;
}

void RecordingAudioBackend::Update() {
    double now = AudioSystem::Now();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.timeline.Ended(now))
            it = voices_.erase(it);
        else
            ++it;
    }
    if (plays_.size() <= kMaxRecords) return;
    // Drop the oldest ended records down to half the limit, then re-point the live voices.
    size_t excess = plays_.size() - kMaxRecords / 2;
    std::vector<PlayRecord> kept;
    kept.reserve(plays_.size());
    for (auto& p : plays_) {
        if (excess > 0 && !voices_.count(p.voice)) {
            --excess;
            continue;
        }
        kept.push_back(std::move(p));
    }
    plays_ = std::move(kept);
    for (size_t i = 0; i < plays_.size(); ++i)
        if (auto it = voices_.find(plays_[i].voice); it != voices_.end()) it->second.record = i;
}

int RecordingAudioBackend::Count(const std::string& clip) const {
    int n = 0;
    for (auto& p : plays_)
        if (p.clip == clip) ++n;
    return n;
}

// Both lists go together because voices index into the records. `next_` runs on, so an id from
// before the call is not handed out again.
void RecordingAudioBackend::Clear() {
    plays_.clear();
    voices_.clear();
}

}  // namespace engine
