/*
 * Reads a sound's length, rate and channel count from its headers and keeps the encoded bytes as
 * they came. Decode moves the bytes into a new clip first, then ReadWav or ReadOgg parses them in
 * place and fills in the other fields. A reader that fails leaves its reason in a string, and the
 * half-filled clip is dropped.
 */
#include "engine/assets/AudioClip.h"

#include <cstring>

namespace engine {

namespace {

// Put together byte by byte, so host byte order and alignment do not matter. The caller checks
// that the bytes exist.
uint16_t LE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t LE32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint64_t LE64(const uint8_t* p) {
    return uint64_t{LE32(p)} | (uint64_t{LE32(p + 4)} << 32);
}

bool ReadWav(AudioClip& clip, std::string* error) {
    const std::vector<uint8_t>& b = clip.data;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        *error = "not a RIFF/WAVE file";
        return false;
    }
    uint32_t byteRate = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + at;
        uint64_t size = LE32(chunk + 4);
        size_t body = at + 8;
        size_t available = b.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                *error = "format chunk too short";
                return false;
            }
            // Offsets count from the chunk header: the channels sit at body + 2, the rate at body
            // + 4, the bytes per second at body + 8.
            clip.channels = LE16(chunk + 10);
            clip.frequency = static_cast<int>(LE32(chunk + 12));
            byteRate = LE32(chunk + 16);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                *error = "data chunk before the format chunk";
                return false;
            }
            if (clip.channels <= 0 || clip.frequency <= 0 || byteRate == 0) {
                *error = "format chunk names no channels, rate or byte rate";
                return false;
            }
            // Streams written without their final size claim more than they hold: count what is there.
            uint64_t bytes = size < available ? size : available;
            // 176400 bytes at 88200 bytes per second give 2 seconds.
            clip.length = static_cast<float>(static_cast<double>(bytes) / byteRate);
            return true;
        }
        // Chunks are padded to an even length, so a 5-byte body moves on by 6.
        at = body + static_cast<size_t>(size < available ? size : available) + (size & 1);
    }
    *error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

// Vorbis keeps channels and rate in its first packet and the sample count in the last page's granule.
bool ReadOgg(AudioClip& clip, std::string* error) {
    const std::vector<uint8_t>& b = clip.data;
    if (b.size() < 27 || std::memcmp(b.data(), "OggS", 4) != 0) {
        *error = "not an Ogg stream";
        return false;
    }
    // Byte 26 counts the entries of the segment table behind the 27-byte page header: with one
    // entry the first packet starts at 28.
    size_t segments = b[26];
    size_t packet = 27 + segments;
    uint32_t serial = LE32(b.data() + 14);
    if (packet + 16 > b.size() || b[packet] != 0x01 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0)
        return true;  // another codec: bytes kept, the rest unknown
    clip.channels = b[packet + 11];
    clip.frequency = static_cast<int>(LE32(b.data() + packet + 12));
    // Walks back from the last position where a whole page header fits, so the stream's last page
    // is met first. The size check at the top keeps the subtraction from wrapping.
    for (size_t at = b.size() - 27 + 1; at-- > 0;) {
        if (std::memcmp(b.data() + at, "OggS", 4) != 0 || LE32(b.data() + at + 14) != serial) continue;
        uint64_t granule = LE64(b.data() + at + 6);
        // All ones means that no packet ends on this page, and the length stays 0. A granule of
        // 96000 at 48000 Hz gives 2 seconds.
        if (granule != ~uint64_t{0} && clip.frequency > 0)
            clip.length = static_cast<float>(static_cast<double>(granule) / clip.frequency);
        break;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::vector<uint8_t> bytes, const std::string& format,
                                             std::string* error) {
    auto clip = std::make_shared<AudioClip>();
    clip->data = std::move(bytes);
    std::string why;
    bool ok = false;
    if (format == "wav")
        ok = ReadWav(*clip, &why);
    else if (format == "ogg")
        ok = ReadOgg(*clip, &why);
    else
        why = "unknown sound format '" + format + "'";
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    return clip;
}

}  // namespace engine
