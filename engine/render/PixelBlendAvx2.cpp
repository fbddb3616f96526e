// PixelBlend's rows eight pixels a step. This file alone is built for AVX2 and runs only where the machine
// has it; it includes nothing that other sources share inline code with, so no AVX2 code leaks to them.

#include <immintrin.h>

#include "engine/render/PixelBlendKernels.h"

namespace engine::pixelblend::kernels {

namespace {

struct Avx2 {
    using Reg = __m256i;
    static constexpr int kPixels = 8;
    static Reg Load(const void* p) { return _mm256_loadu_si256(static_cast<const Reg*>(p)); }
    static void Store(void* p, Reg v) { _mm256_storeu_si256(static_cast<Reg*>(p), v); }
    // Per 128-bit half, as all of these: pixels 0 1 and 4 5 widen low, 2 3 and 6 7 high, and narrowing
    // puts them back in order.
    static Reg WidenLow(Reg v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
    static Reg WidenHigh(Reg v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
    static Reg Narrow(Reg low, Reg high) { return _mm256_packus_epi16(low, high); }
    static Reg Zero() { return _mm256_setzero_si256(); }
    static Reg Set1(int16_t v) { return _mm256_set1_epi16(v); }
    static Reg SetTint(Tint k) {
        return _mm256_setr_epi16(k.r, k.g, k.b, k.a, k.r, k.g, k.b, k.a, k.r, k.g, k.b, k.a, k.r, k.g, k.b,
                                 k.a);
    }
    static Reg AlphaLanes() { return _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1); }
    static Reg Add(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
    static Reg Sub(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
    static Reg Mul(Reg a, Reg b) { return _mm256_mullo_epi16(a, b); }
    static Reg Shr8(Reg a) { return _mm256_srli_epi16(a, 8); }
    static Reg And(Reg a, Reg b) { return _mm256_and_si256(a, b); }
    static Reg AndNot(Reg a, Reg b) { return _mm256_andnot_si256(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static Reg Equal(Reg a, Reg b) { return _mm256_cmpeq_epi16(a, b); }
    static Reg SpreadAlpha(Reg v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF); }
    static Reg SwapRedBlue(Reg v) {
        constexpr int kOrder = _MM_SHUFFLE(3, 0, 1, 2);
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, kOrder), kOrder);
    }
};

}  // namespace

int PlainRowAvx2(const uint8_t* in, uint32_t* out, int n) {
    return PlainRow<Avx2>(in, out, n);
}

int TintedRowAvx2(const uint8_t* in, uint32_t* out, int n, Tint k) {
    return TintedRow<Avx2>(in, out, n, k);
}

}  // namespace engine::pixelblend::kernels
