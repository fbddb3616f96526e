/*
 * Blends rows of texels over pixels by splitting each row in two: a vector kernel does as many
 * whole steps as fit and returns that count, and plain code finishes the rest. Usable first caps
 * the width asked for at what the build and the machine can run. Both halves of a row must round
 * alike, since the split point moves with the row length and the width, so a change to the
 * arithmetic here has to be matched in the kernels.
 */
#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/PixelBlendKernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixelblend {

namespace {

// x / 255 for the products of two bytes (0..65025), exactly, without a division.
inline uint32_t Div255(uint32_t x) {
    // For 65025 this is (65025 + 1 + 254) >> 8 = 255, and for 254 it is 255 >> 8 = 0, where a bare
    // shift would turn 65025 into 254.
    return (x + 1 + (x >> 8)) >> 8;
}

void PlainPixels(const uint8_t* in, uint32_t* out, int n) {
    for (int x = 0; x < n; ++x) {
        const uint8_t* p = in + static_cast<size_t>(x) * 4;
        const int32_t a = p[3];
        const uint32_t d = out[x];
        const int32_t da = static_cast<int32_t>(d >> 24), dr = static_cast<int32_t>((d >> 16) & 0xFF),
                      dg = static_cast<int32_t>((d >> 8) & 0xFF), db = static_cast<int32_t>(d & 0xFF);
        // Signed arithmetic, because the texel may be darker than the pixel: pixel 200, texel 100
        // and alpha 128 give 200 + (-12800 >> 8) = 150.
        const uint32_t mixed = (static_cast<uint32_t>(a + (((255 - a) * da) >> 8)) << 24) |
                               (static_cast<uint32_t>(dr + (((p[0] - dr) * a) >> 8)) << 16) |
                               (static_cast<uint32_t>(dg + (((p[1] - dg) * a) >> 8)) << 8) |
                               static_cast<uint32_t>(db + (((p[2] - db) * a) >> 8));
        const uint32_t opaque = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        // The ends need their own cases, as the shift divides by 256: at alpha 255 a texel of 255
        // over 0 would give 254, and at alpha 0 a pixel alpha of 255 would drop to 254.
        out[x] = a == 255 ? opaque : a == 0 ? d : mixed;
    }
}

// Without branches: a clear texel leaves the pixel as it was and an opaque one replaces it, exactly.
void TintedPixels(const uint8_t* in, uint32_t* out, int n, Tint k) {
    const uint32_t mr = k.r, mg = k.g, mb = k.b, ma = k.a;
    for (int x = 0; x < n; ++x) {
        const uint8_t* p = in + static_cast<size_t>(x) * 4;
        // Texel alpha 128 under tint alpha 128 gives 16384 / 255 = 64, leaving 191 for the pixel.
        const uint32_t a = Div255(p[3] * ma), keep = 255 - a;
        const uint32_t r = Div255(Div255(p[0] * mr) * a), g = Div255(Div255(p[1] * mg) * a),
                       b = Div255(Div255(p[2] * mb) * a);
        const uint32_t d = out[x];
        const uint32_t da = d >> 24, dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
        // Each source channel is at most a and each kept one at most 255 - a, so a sum never
        // passes 255 and cannot carry into the next channel.
        out[x] = ((a + Div255(keep * da)) << 24) | ((r + Div255(keep * dr)) << 16) |
                 ((g + Div255(keep * dg)) << 8) | (b + Div255(keep * db));
    }
}

#if defined(__SSE2__)
// The operations the kernel templates expect of `V`, on 128-bit registers; Avx2 offers the same
// set, so an operation added for a kernel is needed in both.
struct Sse2 {
    using Reg = __m128i;
    static constexpr int kPixels = 4;
    static Reg Load(const void* p) { return _mm_loadu_si128(static_cast<const Reg*>(p)); }
    static void Store(void* p, Reg v) { _mm_storeu_si128(static_cast<Reg*>(p), v); }
    static Reg WidenLow(Reg v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
    static Reg WidenHigh(Reg v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
    static Reg Narrow(Reg low, Reg high) { return _mm_packus_epi16(low, high); }
    static Reg Zero() { return _mm_setzero_si128(); }
    static Reg Set1(int16_t v) { return _mm_set1_epi16(v); }
    static Reg SetTint(Tint k) { return _mm_setr_epi16(k.r, k.g, k.b, k.a, k.r, k.g, k.b, k.a); }
    static Reg AlphaLanes() { return _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1); }
    static Reg Add(Reg a, Reg b) { return _mm_add_epi16(a, b); }
    static Reg Sub(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
    // Keeps the low 16 bits, enough for a product of two bytes; such lanes can pass 32767, so Shr8
    // has to be the logical shift.
    static Reg Mul(Reg a, Reg b) { return _mm_mullo_epi16(a, b); }
    static Reg Shr8(Reg a) { return _mm_srli_epi16(a, 8); }
    static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
    // Inverts the first operand, which is why Select passes its mask first.
    static Reg AndNot(Reg a, Reg b) { return _mm_andnot_si128(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static Reg Equal(Reg a, Reg b) { return _mm_cmpeq_epi16(a, b); }
    static Reg SpreadAlpha(Reg v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
    static Reg SwapRedBlue(Reg v) {
        // Lanes 2 1 0 3: R G B A becomes B G R A, the order of a pixel's bytes in memory.
        constexpr int kOrder = _MM_SHUFFLE(3, 0, 1, 2);
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, kOrder), kOrder);
    }
};
#endif

Lanes Usable(Lanes asked) {
    // Relies on Lanes being declared from narrowest to widest.
    return std::min(asked, WidestLanes());
}

}  // namespace

Lanes WidestLanes() {
#if defined(TESSEL_PIXELBLEND_AVX2)
    // The processor is asked once; later calls read the stored answer.
    static const Lanes widest = __builtin_cpu_supports("avx2") ? Lanes::Eight : Lanes::Four;
    return widest;
#elif defined(__SSE2__)
    return Lanes::Four;
#else
    return Lanes::One;
#endif
}

void BlendRowPlain(const uint8_t* in, uint32_t* out, int n, Lanes lanes) {
    int done = 0;
    switch (Usable(lanes)) {
#if defined(TESSEL_PIXELBLEND_AVX2)
        case Lanes::Eight:
            done = kernels::PlainRowAvx2(in, out, n);
            break;
#endif
#if defined(__SSE2__)
        case Lanes::Four:
            done = kernels::PlainRow<Sse2>(in, out, n);
            break;
#endif
        // Lanes::One leaves done at 0, so the plain code takes the whole row.
        default:
            break;
    }
    // For n = 11 with four lanes the kernel does 8 and this does 3; `in` moves four bytes a pixel,
    // `out` one element.
    PlainPixels(in + static_cast<size_t>(done) * 4, out + done, n - done);
}

void BlendRowTinted(const uint8_t* in, uint32_t* out, int n, Tint k, Lanes lanes) {
    int done = 0;
    switch (Usable(lanes)) {
#if defined(TESSEL_PIXELBLEND_AVX2)
        case Lanes::Eight:
            done = kernels::TintedRowAvx2(in, out, n, k);
            break;
#endif
#if defined(__SSE2__)
        case Lanes::Four:
            done = kernels::TintedRow<Sse2>(in, out, n, k);
            break;
#endif
        default:
            break;
    }
    TintedPixels(in + static_cast<size_t>(done) * 4, out + done, n - done, k);
}

}  // namespace engine::pixelblend
