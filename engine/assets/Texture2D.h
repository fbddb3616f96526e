#pragma once
// A decoded picture: RGBA8 pixels, rows from the top. Render back ends upload it on first use and again
// when `version` changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Texture2D : public Asset {
public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    uint64_t version = 1;       // bump after changing the pixels

    /// A solid-colour texture (placeholders, tests).
    static std::shared_ptr<Texture2D> Solid(int w, int h, uint32_t rgba8);
};

}  // namespace engine
