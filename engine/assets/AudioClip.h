#pragma once
// A sound: the encoded file bytes (WAV or OGG) and what is known of it. The audio back end decodes it.

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    std::vector<uint8_t> data;  // the file as stored
    float length = 0;           // seconds (0 when unknown)
    int frequency = 0;
    int channels = 0;
};

}  // namespace engine
