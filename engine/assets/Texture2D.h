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
    uint64_t version = 1;  // bump after changing the pixels

    /// A solid-colour texture (placeholders, tests).
    static std::shared_ptr<Texture2D> Solid(int w, int h, uint32_t rgba8);
    /// Decodes a PNG or SVG file (`format` "png" or "svg") without a video device; null with `error` set
    /// when the bytes are not a picture of that format or it is larger than kMaxSide.
    static std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, const std::string& format,
                                             std::string* error);
    /// As Decode, but an SVG whose root element states its size in pixels (or only a view box) is checked
    /// now and rasterised on the first use of its pixels: a headless run that draws nothing never pays for
    /// full-screen pictures. Width and height are known at once either way.
    static std::shared_ptr<Texture2D> DecodeLazily(const std::vector<uint8_t>& bytes,
                                                   const std::string& format, std::string* error);

    /// The pixels, width * height * 4 bytes, rows from the top; a lazily decoded picture is rasterised here
    /// on the first call (empty, logged, when that fails).
    const std::vector<uint8_t>& Pixels() const;
    /// The pixels for writing; bump `version` afterwards.
    std::vector<uint8_t>& MutablePixels();
    /// Whether the pixels exist yet (false only for a lazily decoded picture not used so far).
    bool PixelsReady() const { return pendingSvg_.empty(); }
    /// The RGBA8 value of one pixel (x from the left, y from the top); 0 outside the picture.
    uint32_t GetPixel(int x, int y) const;

private:
    void DecodePending() const;

    mutable std::vector<uint8_t> rgba_;
    mutable std::vector<uint8_t> pendingSvg_;  // the file of a picture not rasterised yet
};

}  // namespace engine
