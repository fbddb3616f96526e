/*
 * Plays voices on SDL_mixer channels and tracks each one's position with a timeline on the audio
 * clock. Play fetches or decodes the clip's chunk, takes a free channel and records the voice as
 * its owner. Live is the gate for the other calls: it decides from the channel, not the timeline,
 * whether a voice still exists. Update, once per frame, drops finished voices and then the chunks
 * of released clips.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

std::shared_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    std::shared_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    // Returning null destroys `b`, whose destructor undoes just the steps that `subsystemStarted_`
    // and `channelOwner_` show as done.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<MixerAudioBackend>();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("no sound system: ") + SDL_GetError());
    b->subsystemStarted_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return fail(std::string("no sound device: ") + Mix_GetError());
    Uint16 format = 0;
    // The device may open with another format than requested, and chunk lengths depend on the real
    // one.
    Mix_QuerySpec(&b->frequency_, &format, &b->channels_);
    b->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kChannels);
    b->channelOwner_.assign(kChannels, kNoVoice);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Filled only after the device has opened, so it doubles as the "mixer is open" flag. Channels
    // halt before their chunks are freed, and chunks are freed before the mixer closes.
    if (!channelOwner_.empty()) {
        Mix_HaltChannel(-1);
        for (auto& [k, c] : chunks_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Shuts SDL down only when no other subsystem, such as video, is still in use.
    if (subsystemStarted_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

MixerAudioBackend::Chunk* MixerAudioBackend::ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    // The map is keyed by address, and a new clip may be allocated where a dead one was. The weak
    // owner tells them apart; without it the new clip would play the old sound.
    if (it != chunks_.end() && it->second.owner.lock() != clip) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
        it = chunks_.end();
    }
    if (it != chunks_.end()) return &it->second;
    Chunk c;
    c.owner = clip;
    if (!clip->data.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip->data.data(), static_cast<int>(clip->data.size()));
        c.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!c.chunk) {
        Log::Write(LogLevel::Error,
                   "[Audio] cannot decode the clip \"" + clip->name + "\": " + Mix_GetError());
    } else if (frequency_ > 0 && channels_ > 0 && bytesPerSample_ > 0) {
        // Decoded chunks are in the device format, so bytes divide by bytes per second: at 44100
        // Hz, 2 channels and 2 bytes per sample, 88200 bytes last 0.5 s.
        c.length = static_cast<double>(c.chunk->alen) /
                   (static_cast<double>(frequency_) * channels_ * bytesPerSample_);
    }
    // A failed decode is stored too, with a null chunk, so later plays neither retry nor log
    // again.
    return &chunks_.emplace(clip.get(), c).first->second;
}

IAudioBackend::VoiceId MixerAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return kNoVoice;
    Chunk* c = ChunkOf(request.clip);
    if (!c->chunk) return kNoVoice;
    int channel = Mix_PlayChannel(-1, c->chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
        // Every channel is busy: this sound is dropped, as mixers do.
        if (channel >= 0) Mix_HaltChannel(channel);
        return kNoVoice;
    }
    // The channel's previous voice has finished but may still be listed until Update, so its entry
    // goes now.
    if (VoiceId old = channelOwner_[channel]; old != kNoVoice) voices_.erase(old);
    Mix_Volume(channel, static_cast<int>(std::lround(request.volume * MIX_MAX_VOLUME)));
    // A sound started during the listener's pause takes its channel but waits at the start until
    // SetPausedAll(false).
    if (held_) Mix_Pause(channel);
    VoiceId id = next_++;
    Voice v;
    v.channel = channel;
    v.clip = request.clip;
    v.timeline.length = c->length;
    v.timeline.loop = request.loop;
    v.timeline.held = held_;
    v.timeline.anchorClock = AudioSystem::Now();
    voices_.emplace(id, std::move(v));
    channelOwner_[channel] = id;
    return id;
}

const MixerAudioBackend::Voice* MixerAudioBackend::Live(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    const Voice& v = it->second;
    // Mix_Playing stays true for a paused channel, so paused voices count as live. The owner check
    // matters once a channel is reused: if voice 9 took channel 3 from voice 5, the channel is
    // playing, but not for voice 5.
    if (v.timeline.stopped || channelOwner_[v.channel] != voice || !Mix_Playing(v.channel)) return nullptr;
    return &v;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (!Live(voice)) return;
    Voice& v = voices_[voice];
    Mix_HaltChannel(v.channel);
    channelOwner_[v.channel] = kNoVoice;
    v.timeline.stopped = true;
}

void MixerAudioBackend::Pause(VoiceId voice) {
    if (!Live(voice)) return;
    Voice& v = voices_[voice];
    if (v.timeline.paused) return;
    v.timeline.SetFlags(true, v.timeline.held, AudioSystem::Now());
    Mix_Pause(v.channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
    if (!Live(voice)) return;
    Voice& v = voices_[voice];
    if (!v.timeline.paused) return;
    v.timeline.SetFlags(false, v.timeline.held, AudioSystem::Now());
    // Under the listener's pause only the voice's own flag is cleared; SetPausedAll(false) later
    // resumes the channel.
    if (!v.timeline.held) Mix_Resume(v.channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const Voice* v = Live(voice))
        Mix_Volume(v->channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Live(voice);
    return v && v->timeline.running();
}

bool MixerAudioBackend::IsAlive(VoiceId voice) const {
    return Live(voice) != nullptr;
}

double MixerAudioBackend::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.timeline.Position(AudioSystem::Now());
}

void MixerAudioBackend::SetPausedAll(bool paused) {
    held_ = paused;
    double now = AudioSystem::Now();
    for (auto& [id, v] : voices_) {
        if (!Live(id)) continue;
        v.timeline.SetFlags(v.timeline.paused, paused, now);
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.timeline.paused)
            Mix_Resume(v.channel);
    }
}

void MixerAudioBackend::Update() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!Live(it->first)) {
            if (channelOwner_[it->second.channel] == it->first) channelOwner_[it->second.channel] = kNoVoice;
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the voices are dropped, because each holds its clip: a clip kept only by a
    // finished voice expires above and its chunk is freed in this same pass.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
