#include "engine/audio/ClipLength.h"

#include <cstring>

namespace engine {

namespace {

uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint64_t Le64(const uint8_t* p) {
    return Le32(p) | (uint64_t{Le32(p + 4)} << 32);
}

double WavLength(const std::vector<uint8_t>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return 0;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= d.size()) {
        uint32_t size = Le32(d.data() + at + 4);
        const uint8_t* body = d.data() + at + 8;
        size_t left = d.size() - (at + 8);
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && size >= 16 && left >= 16) byteRate = Le32(body + 8);
        if (std::memcmp(d.data() + at, "data", 4) == 0) {
            if (byteRate == 0) return 0;
            // A truncated file plays what it holds.
            size_t bytes = std::min<size_t>(size, left);
            return static_cast<double>(bytes) / byteRate;
        }
        at += 8 + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return 0;
}

double OggVorbisLength(const std::vector<uint8_t>& d) {
    if (d.size() < 28 || std::memcmp(d.data(), "OggS", 4) != 0) return 0;
    // The identification packet sits in the first page: 0x01 "vorbis", version, channels, rate.
    static const uint8_t kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    size_t limit = std::min<size_t>(d.size(), 512);
    uint32_t rate = 0;
    for (size_t i = 0; i + sizeof(kId) + 9 <= limit; ++i) {
        if (std::memcmp(d.data() + i, kId, sizeof(kId)) == 0) {
            rate = Le32(d.data() + i + sizeof(kId) + 5);
            break;
        }
    }
    if (rate == 0) return 0;
    uint32_t serial = Le32(d.data() + 14);
    // The last page of the stream holds the total sample count as its granule position.
    for (size_t i = d.size() - 27 + 1; i-- > 0;) {
        if (std::memcmp(d.data() + i, "OggS", 4) != 0 || d[i + 4] != 0) continue;
        if (Le32(d.data() + i + 14) != serial) continue;
        uint64_t granule = Le64(d.data() + i + 6);
        if (granule == ~uint64_t{0}) continue;  // a page where no packet ends
        return static_cast<double>(granule) / rate;
    }
    return 0;
}

}  // namespace

double EncodedClipLength(const std::vector<uint8_t>& data) {
    if (double w = WavLength(data); w > 0) return w;
    return OggVorbisLength(data);
}

double ClipLength(const AudioClip& clip) {
    if (clip.length > 0) return clip.length;
    return EncodedClipLength(clip.data);
}

}  // namespace engine
