#pragma once
// Clips made in code for the audio tests: silent WAV files of a given length, and the bare pages of an Ogg
// Vorbis stream (enough for its headers to be read).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"

namespace audiotest {

inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
inline void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
inline void PutTag(std::vector<uint8_t>& v, const char* tag) {
    v.insert(v.end(), tag, tag + 4);
}

/// A 16-bit PCM WAV of `seconds` of silence (an extra chunk before "data", as some tools write).
inline std::vector<uint8_t> Wav(double seconds, uint32_t rate = 8000, uint16_t channels = 1) {
    uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    uint32_t dataBytes = frames * channels * 2;
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    Put32(v, 4 + 8 + 16 + 8 + 3 + 1 + 8 + dataBytes);
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);  // PCM
    Put16(v, channels);
    Put32(v, rate);
    Put32(v, rate * channels * 2);
    Put16(v, static_cast<uint16_t>(channels * 2));
    Put16(v, 16);
    PutTag(v, "LIST");  // odd-sized, so the reader must honour the pad byte
    Put32(v, 3);
    v.insert(v.end(), {'a', 'b', 'c', 0});
    PutTag(v, "data");
    Put32(v, dataBytes);
    v.resize(v.size() + dataBytes, 0);
    return v;
}

inline std::vector<uint8_t> OggPage(uint64_t granule, uint32_t serial, const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> v;
    PutTag(v, "OggS");
    v.push_back(0);  // version
    v.push_back(0);  // flags
    Put32(v, static_cast<uint32_t>(granule));
    Put32(v, static_cast<uint32_t>(granule >> 32));
    Put32(v, serial);
    Put32(v, 0);  // sequence
    Put32(v, 0);  // checksum (not checked by the length reader)
    v.push_back(1);
    v.push_back(static_cast<uint8_t>(packet.size()));
    v.insert(v.end(), packet.begin(), packet.end());
    return v;
}

/// First page with a Vorbis identification header at `rate`, one filler page, and a last page whose
/// granule position says `samples`.
inline std::vector<uint8_t> OggVorbis(uint32_t rate, uint64_t samples) {
    std::vector<uint8_t> id = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    Put32(id, 0);
    id.push_back(2);
    Put32(id, rate);
    id.resize(30, 0);
    std::vector<uint8_t> v = OggPage(0, 7, id);
    auto mid = OggPage(samples / 2, 7, std::vector<uint8_t>(40, 0x55));
    auto last = OggPage(samples, 7, std::vector<uint8_t>(20, 0x55));
    v.insert(v.end(), mid.begin(), mid.end());
    v.insert(v.end(), last.begin(), last.end());
    return v;
}

inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->data = Wav(seconds);
    return c;
}

}  // namespace audiotest
