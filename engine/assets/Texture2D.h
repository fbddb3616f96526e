#pragma once
// A decoded picture: RGBA8 pixels, rows from the top. Render back ends upload it on first use and again
// when `version` changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Texture2D : public Asset {
public:
    /// Larger pictures are refused: a damaged or hostile file must not make us allocate gigabytes.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    uint64_t version = 1;       // bump after changing the pixels

    /// A solid-colour texture (placeholders, tests).
    static std::shared_ptr<Texture2D> Solid(int w, int h, uint32_t rgba8);
    /// Decodes a PNG or SVG file (`format` "png" or "svg") without a video device; null with `error` set
    /// when the bytes are not a picture of that format or it is larger than kMaxSide.
    static std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, const std::string& format,
                                             std::string* error);
    /// The RGBA8 value of one pixel (x from the left, y from the top); 0 outside the picture.
    uint32_t GetPixel(int x, int y) const;
};

}  // namespace engine
