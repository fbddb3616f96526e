// The offscreen blend's rows: four and eight pixels a step draw what one pixel at a time draws, for every
// tint, every row length (the last pixels of a row take single steps) and every kind of texel and pixel.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/PixelBlend.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine::pixelblend;

namespace {

struct TintCase {
    const char* name;
    Tint tint;
};

class PixelBlendRows : public ::testing::TestWithParam<TintCase> {};

// Texel alphas of 0 and 255 take their own ways through the plain blend; the rest are mixed.
std::vector<uint8_t> Texels(std::mt19937& rng, int n) {
    std::vector<uint8_t> texels(static_cast<size_t>(n) * 4);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(rng());
    for (size_t i = 3; i < texels.size(); i += 4)
        if (rng() % 3 == 0) texels[i] = rng() % 2 ? 0 : 255;
    return texels;
}

std::vector<uint32_t> Pixels(std::mt19937& rng, int n) {
    std::vector<uint32_t> pixels(static_cast<size_t>(n));
    for (uint32_t& p : pixels) p = static_cast<uint32_t>(rng());
    return pixels;
}

TEST_P(PixelBlendRows, WideStepsMatchSinglePixels) {
    const Tint k = GetParam().tint;
    std::mt19937 rng(17);
    int differing = 0;
    for (Lanes lanes : {Lanes::Four, Lanes::Eight})
        for (int n : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 80, 83}) {
            const std::vector<uint8_t> in = Texels(rng, n);
            const std::vector<uint32_t> under = Pixels(rng, n);
            std::vector<uint32_t> one = under, wide = under;
            BlendRowTinted(in.data(), one.data(), n, k, Lanes::One);
            BlendRowTinted(in.data(), wide.data(), n, k, lanes);
            for (int i = 0; i < n; ++i)
                differing += one[static_cast<size_t>(i)] != wide[static_cast<size_t>(i)];
            // The unmodulated blend's rounding is SDL's other formula; it runs on the same rows.
            one = under, wide = under;
            BlendRowPlain(in.data(), one.data(), n, Lanes::One);
            BlendRowPlain(in.data(), wide.data(), n, lanes);
            for (int i = 0; i < n; ++i)
                differing += one[static_cast<size_t>(i)] != wide[static_cast<size_t>(i)];
        }
    EXPECT_EQ(differing, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Tints, PixelBlendRows,
                         ::testing::Values(TintCase{"white", {255, 255, 255, 255}},
                                           TintCase{"faded", {255, 255, 255, 128}},
                                           TintCase{"coloured", {200, 100, 50, 255}},
                                           TintCase{"coloured and faded", {1, 254, 128, 77}},
                                           TintCase{"clear", {0, 0, 0, 0}}),
                         rendertest::CaseName());

// A few pixels worked by hand, so the reference itself is held to the formulas.
TEST(PixelBlendRows, SinglePixelsFollowTheFormulas) {
    const uint8_t texel[4] = {200, 100, 0, 128};  // R G B A
    uint32_t pixel = 0xFF204060u;                 // A R G B
    BlendRowPlain(texel, &pixel, 1, Lanes::One);
    // 0x20 + (200 - 32) * 128 / 256 = 116; 0x40 + (100 - 64) * 128 / 256 = 82; 0x60 - 96 * 128 / 256 = 48;
    // alpha 128 + 127 * 255 / 256 = 254
    EXPECT_EQ(pixel, 0xFE745230u);
    pixel = 0xFF204060u;
    BlendRowTinted(texel, &pixel, 1, Tint{255, 255, 255, 255}, Lanes::One);
    // a = 128, keep 127: 200 * 128 / 255 = 100, + 32 * 127 / 255 = 15 -> 115; 100 * 128 / 255 = 50,
    // + 64 * 127 / 255 = 31 -> 81; 0 + 96 * 127 / 255 = 47; alpha 128 + 255 * 127 / 255 = 255
    EXPECT_EQ(pixel, 0xFF73512Fu);
}

}  // namespace
