#pragma once
// A sound: the encoded file bytes (WAV or OGG) and what is known of it. The audio back end decodes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    std::vector<uint8_t> data;  // the file as stored
    float length = 0;           // seconds (0 when unknown)
    int frequency = 0;
    int channels = 0;

    /// A clip from WAV bytes (`format` "wav": length, frequency and channels from the header) or OGG bytes
    /// ("ogg": read from a Vorbis stream's headers, else left 0). Null with `error` set for a WAV without a
    /// usable header or a file that is not an Ogg stream.
    static std::shared_ptr<AudioClip> Decode(std::vector<uint8_t> bytes, const std::string& format,
                                             std::string* error);
};

}  // namespace engine
