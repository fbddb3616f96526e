#pragma once
// The vector forms of PixelBlend's rows, written once over a register type's operations `V` (SSE2 with
// four pixels a step, AVX2 with eight): each 128-bit half of a register holds two pixels, a channel a
// 16-bit lane, low lane first (texels R G B A, pixels B G R A). Included only by PixelBlend's own sources,
// each compiling it for its own instruction set.

#include <cstddef>
#include <cstdint>

#include "engine/render/PixelBlend.h"

namespace engine::pixelblend::kernels {

// x / 255 in every lane, exactly, for the products of two bytes: x + 1 + (x >> 8) stays below 2^16.
template <class V>
inline typename V::Reg Div255(typename V::Reg x) {
    return V::Shr8(V::Add(V::Add(x, V::Shr8(x)), V::Set1(1)));
}

template <class V>
inline typename V::Reg Select(typename V::Reg mask, typename V::Reg yes, typename V::Reg no) {
    return V::Or(V::And(mask, yes), V::AndNot(mask, no));
}

// The texel times the tint, premultiplied by its alpha, over the pixel kept by 255 - alpha.
template <class V>
inline typename V::Reg Tinted(typename V::Reg texels, typename V::Reg pixels, typename V::Reg tint) {
    using R = typename V::Reg;
    const R c255 = V::Set1(255);
    const R modulated = Div255<V>(V::Mul(texels, tint));  // r g b and the final alpha
    const R alpha = V::SpreadAlpha(modulated);
    // Colours times alpha; the alpha lane times 255 keeps alpha itself.
    const R by = Select<V>(V::AlphaLanes(), c255, alpha);
    const R source = V::SwapRedBlue(Div255<V>(V::Mul(modulated, by)));
    const R kept = Div255<V>(V::Mul(V::Sub(c255, alpha), pixels));
    return V::Add(source, kept);
}

// pixel + ((texel - pixel) * a >> 8) rounds down as (texel * a + pixel * (256 - a)) >> 8 does, and that
// sum stays below 2^16; clear texels keep the pixel and opaque ones replace it.
template <class V>
inline typename V::Reg Plain(typename V::Reg texels, typename V::Reg pixels) {
    using R = typename V::Reg;
    const R c255 = V::Set1(255), c256 = V::Set1(256);
    const R source = V::SwapRedBlue(texels);
    const R alpha = V::SpreadAlpha(source);
    const R colour = V::Shr8(V::Add(V::Mul(source, alpha), V::Mul(pixels, V::Sub(c256, alpha))));
    const R coverage = V::Add(alpha, V::Shr8(V::Mul(V::Sub(c255, alpha), pixels)));
    const R mixed = Select<V>(V::AlphaLanes(), coverage, colour);
    const R opaque = V::Equal(alpha, c255), clear = V::Equal(alpha, V::Zero());
    return Select<V>(opaque, source, Select<V>(clear, pixels, mixed));
}

/// Runs `blend` (texels, pixels -> pixels, widened) over the row, a register of pixels a step; returns how
/// many pixels it did, the rest being fewer than a step.
template <class V, class Blend>
inline int Row(const uint8_t* in, uint32_t* out, int n, Blend blend) {
    using R = typename V::Reg;
    int x = 0;
    for (; x + V::kPixels <= n; x += V::kPixels) {
        const R texels = V::Load(in + static_cast<size_t>(x) * 4);
        const R pixels = V::Load(out + x);
        const R low = blend(V::WidenLow(texels), V::WidenLow(pixels));
        const R high = blend(V::WidenHigh(texels), V::WidenHigh(pixels));
        V::Store(out + x, V::Narrow(low, high));
    }
    return x;
}

template <class V>
inline int PlainRow(const uint8_t* in, uint32_t* out, int n) {
    return Row<V>(in, out, n, [](typename V::Reg t, typename V::Reg p) { return Plain<V>(t, p); });
}

template <class V>
inline int TintedRow(const uint8_t* in, uint32_t* out, int n, Tint k) {
    const typename V::Reg tint = V::SetTint(k);
    return Row<V>(in, out, n, [tint](typename V::Reg t, typename V::Reg p) { return Tinted<V>(t, p, tint); });
}

// The eight-pixel forms, in their own source built for AVX2; each returns how many pixels it did.
int PlainRowAvx2(const uint8_t* in, uint32_t* out, int n);
int TintedRowAvx2(const uint8_t* in, uint32_t* out, int n, Tint k);

}  // namespace engine::pixelblend::kernels
