#pragma once
// A text or binary file from the resources ("Configure", string tables, level files).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    std::string text;            // the bytes as UTF-8 text
    std::vector<uint8_t> bytes;  // the raw bytes
};

}  // namespace engine
