#pragma once
// Rows of RGBA texels (bytes R, G, B, A) blended over ARGB8888 pixels exactly as SDL's software blitter
// mixes a copy, so our own blits of the offscreen surface draw what SDL would. The rows take several
// pixels a step in vector registers where the machine has them; a pixel at a time is the reference.

#include <cstdint>

namespace engine::pixelblend {

/// A copy's colour and alpha modulation, bytes.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// Pixels a step: one (plain code), four (SSE2) or eight (AVX2).
enum class Lanes { One, Four, Eight };
/// The widest steps this machine runs; a row asked for wider steps takes these.
Lanes WidestLanes();

/// An unmodulated copy: a clear texel keeps the pixel, an opaque one replaces it, the rest move the pixel
/// by (texel - pixel) * alpha / 256.
void BlendRowPlain(const uint8_t* in, uint32_t* out, int n, Lanes lanes = WidestLanes());
/// A colour- or alpha-modulated copy: the texel times the tint, premultiplied, over the pixel kept by
/// 255 - alpha, each product divided by 255 exactly.
void BlendRowTinted(const uint8_t* in, uint32_t* out, int n, Tint k, Lanes lanes = WidestLanes());

}  // namespace engine::pixelblend
