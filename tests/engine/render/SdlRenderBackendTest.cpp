// The SDL back end drawn offscreen: clipping, texture uploads, letterboxing, text and its effects, PNGs.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/FontService.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

// Uses EXPECT, as gtest's ASSERT macros need a function returning void. On failure the message is
// reported and a null pointer returned.
std::shared_ptr<SdlRenderBackend> Offscreen(int w, int h) {
    std::string error;
    auto b = SdlRenderBackend::CreateOffscreen(w, h, &error);
    EXPECT_TRUE(b) << error;
    return b;
}

// ---- clipping -------------------------------------------------------------------------------------------

struct ClipCase {
    const char* name;
    ClipRect clip;
    int x0, y0, x1, y1;  // the pixels expected red; the rest stay clear
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// The red box covers the whole target, so the clip alone decides what turns red. Every pixel is
// checked, which catches an edge that is one row or column off.
TEST_P(Clipping, OnlyTheClipRectangleIsDrawn) {
    const ClipCase& c = GetParam();
    auto b = Offscreen(100, 80);
    RenderQueue q = Queue(100, 80);
    Box(q, 0, 0, 100, 80, Color::red(), c.clip);
    b->Draw(q);
    uint32_t red = Rgba(Color::red()), clear = Rgba(kClear);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            // The bounds are half open. A case with x0 == x1 therefore expects no red pixel at
            // all.
            bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
            ASSERT_EQ(b->ReadPixel(x, y), inside ? red : clear) << "pixel " << x << "," << y;
        }
}

// "OverTheEdge" spans x -10..20 and y 70..110, of which 0..20 and 70..80 lie on the 100 x 80
// target. An empty clip has to draw nothing; it must not be taken for no clip. These names go to
// gtest unchanged, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Clipping,
                         ::testing::Values(ClipCase{"Inside", {20, 30, 40, 10}, 20, 30, 60, 40},
                                           ClipCase{"OverTheEdge", {-10, 70, 30, 40}, 0, 70, 20, 80},
                                           ClipCase{"Empty", {50, 50, 0, 10}, 0, 0, 0, 0},
                                           ClipCase{"OutsideTheTarget", {120, 10, 20, 20}, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlRenderBackend, CommandsDrawInOrderAndBlend) {
    auto b = Offscreen(40, 40);
    RenderQueue q = Queue(40, 40);
    Box(q, 0, 0, 40, 40, Color::blue());
    // Half red over blue gives about (128, 0, 127) at the centre. The exact rounding is left open
    // by the tolerance of 3 below.
    Box(q, 10, 10, 20, 20, Color{1, 0, 0, 0.5f});
    Box(q, 0, 0, 5, 5, Color::green());
    b->Draw(q);
    EXPECT_EQ(b->ReadPixel(2, 2), Rgba(Color::green()));
    EXPECT_EQ(b->ReadPixel(35, 35), Rgba(Color::blue()));
    EXPECT_TRUE(Near(b->ReadPixel(20, 20), Rgba(Color{0.5f, 0, 0.5f, 1}), 3))
        << std::hex << b->ReadPixel(20, 20);
}

// Opaque meshes: a batch without blending writes its colour (and a texture's) over what lies below, and the
// next blended batch blends again.
TEST(SdlRenderBackend, ABatchWithoutBlendingWritesOverWhatLiesBelow) {
    auto b = Offscreen(40, 40);
    RenderQueue q = Queue(40, 40);
    Box(q, 0, 0, 40, 40, Color::blue());
    Box(q, 0, 0, 10, 10, Color{1, 0, 0, 0.5f});
    // back() is the command the Box just before went into, so the flag has to be changed before
    // the next Box is queued.
    q.commands.back().triangles->blend = false;
    Box(q, 10, 0, 10, 10, Color::white(), std::nullopt, Texture2D::Solid(2, 2, 0x00FF0080));
    q.commands.back().triangles->blend = false;
    // Same colour as the first red box but with blending left on, so a blend state that stuck from
    // the batch before would show here.
    Box(q, 20, 0, 10, 10, Color{1, 0, 0, 0.5f});
    b->Draw(q);
    uint32_t unblended = b->ReadPixel(5, 5);
    // The shift drops alpha, leaving 0xRRGGBB. The half-transparent red must arrive at its full
    // 255, not mixed down to 128.
    EXPECT_EQ(unblended >> 8, 0xFF0000u) << std::hex << unblended << ": no blue mixed in";
    EXPECT_EQ(b->ReadPixel(15, 5) >> 8, 0x00FF00u) << std::hex << b->ReadPixel(15, 5);
    EXPECT_TRUE(Near(b->ReadPixel(25, 5), Rgba(Color{0.5f, 0, 0.5f, 1}), 3)) << "blending is back";
}

// ---- textures -------------------------------------------------------------------------------------------

TEST(SdlRenderBackend, TextureUploadFollowsItsVersion) {
    auto b = Offscreen(20, 20);
    // Solid takes its colour in the same 0xRRGGBBAA order that ReadPixel returns, so the two
    // compare directly.
    auto tex = Texture2D::Solid(4, 4, 0x00FF00FF);
    RenderQueue q = Queue(20, 20);
    Box(q, 0, 0, 20, 20, Color::white(), std::nullopt, tex);

    b->Draw(q);
    EXPECT_EQ(b->ReadPixel(10, 10), 0x00FF00FFu);
    EXPECT_EQ(b->stats().textureUploads, 1u);

    // New pixels without a new version: the cached upload stays.
    auto blue = Texture2D::Solid(4, 4, 0x0000FFFF);
    tex->MutablePixels() = blue->Pixels();
    b->Draw(q);
    EXPECT_EQ(b->ReadPixel(10, 10), 0x00FF00FFu);
    EXPECT_EQ(b->stats().textureUploads, 1u);

    // The version is what tells the back end that pixels changed. Code that writes through
    // MutablePixels has to raise it, or the old upload goes on being drawn.
    ++tex->version;
    b->Draw(q);
    EXPECT_EQ(b->ReadPixel(10, 10), 0x0000FFFFu);
    EXPECT_EQ(b->stats().textureUploads, 2u);

    // A new size re-creates the upload.
    tex->width = tex->height = 8;
    // Size and pixels change together before the next draw: 8 x 8 texels need 256 bytes where 4 x
    // 4 had 64.
    tex->MutablePixels() = Texture2D::Solid(8, 8, 0xFF0000FF)->Pixels();
    ++tex->version;
    b->Draw(q);
    EXPECT_EQ(b->ReadPixel(10, 10), 0xFF0000FFu);
}

TEST(SdlRenderBackend, TextureIsTintedByVertexColour) {
    auto b = Offscreen(10, 10);
    RenderQueue q = Queue(10, 10);
    // White texels times a red vertex colour must give exactly red: 255 * 1 in the red channel and
    // 255 * 0 in green and blue.
    Box(q, 0, 0, 10, 10, Color{1, 0, 0, 1}, std::nullopt, Texture2D::Solid(2, 2, 0xFFFFFFFF));
    b->Draw(q);
    EXPECT_EQ(b->ReadPixel(5, 5), 0xFF0000FFu);
}

// Axis-aligned quads are blended by our own code offscreen; the picture must be the one SDL draws for the
// same triangles: exactly for unscaled copies, within a rounding step where a copy is stretched. Each case
// draws over a striped background with our blend and then with SDL's triangles only.
struct BlitCase {
    const char* name;
    float x, y, w, h;
    Color tint;
    bool textured;
    float u0, v0, u1, v1;  // texture area
    bool clipped;
    int outW, outH;  // output size (letterboxed when not 64 x 64)
    int tolerance;   // per channel: SDL's stretch rounds its filtered texels a little apart from ours
};

class QuadBlits : public ::testing::TestWithParam<BlitCase> {};

// A texture in which neighbouring texels differ in every channel, so a sample taken one texel off
// changes the picture. Red rises with x and green with y, from 0 to 255: with side 8, x = 3 gives
// 3 * 255 / 7 = 109. The side must be at least 2, because side - 1 is a divisor.
std::shared_ptr<Texture2D> Checker(int side) {
    auto tex = Texture2D::Solid(side, side, 0);
    std::vector<uint8_t>& px = tex->MutablePixels();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &px[static_cast<size_t>(y * side + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (side - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (side - 1));
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = static_cast<uint8_t>(64 + ((x * 7 + y * 3) % 4) * 60);  // 64 .. 244: blended everywhere
        }
    // The pixels were written after Solid made the texture, so the version goes up as for any
    // other change.
    ++tex->version;
    return tex;
}

// Draws the same queue twice, with quad blits on and off, and compares the two pictures channel by
// channel.
TEST_P(QuadBlits, DrawTheTrianglesPicture) {
    const BlitCase& c = GetParam();
    auto tex = Checker(8);
    auto draw = [&](bool blits) {
        // Each picture gets its own back end, so no upload or other state of the first draw can
        // reach the second.
        auto b = Offscreen(c.outW, c.outH);
        b->SetQuadBlits(blits);
        // The queue stays 64 x 64 whatever the output is. With an output of 96 x 64 the scale is 1
        // and the picture moves 16 pixels to the right, so that case tests the offset without any
        // stretching.
        RenderQueue q = Queue(64, 64);
        // Stripes are 4 wide and start every 8 pixels, leaving the clear colour between them. The
        // quad is thus blended over several different colours.
        for (int i = 0; i < 8; ++i)  // stripes under the quad, so blending shows
            Box(q, static_cast<float>(i * 8), 0, 4, 64,
                Color{0.2f * static_cast<float>(i % 5), 0.8f, 0.3f, 1});
        const Vector2 corners[4] = {{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}};
        const Vector2 uvs[4] = {{c.u0, c.v0}, {c.u1, c.v0}, {c.u1, c.v1}, {c.u0, c.v1}};
        std::optional<ClipRect> clip;
        // The clip covers x 20..41 and y 18..35. It cuts through the quads of the clipped cases
        // instead of lying along their edges.
        if (c.clipped) clip = ClipRect{20, 18, 21, 17};
        q.Quad(c.textured ? tex : nullptr, corners, uvs, c.tint, clip);
        b->Draw(q);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < c.outH; ++y)
            for (int x = 0; x < c.outW; ++x) pixels.push_back(b->ReadPixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> blitted = draw(true), filled = draw(false);
    int differing = 0, worst = 0;
    for (size_t i = 0; i < blitted.size(); ++i)
        for (int ch = 0; ch < 4; ++ch) {
            // Alpha is compared as well as the colours. Counting all the misses and keeping the
            // worst lets one failure tell a rounding slip from a wrong picture.
            const int d = std::abs(Channel(blitted[i], ch) - Channel(filled[i], ch));
            worst = std::max(worst, d);
            differing += d > c.tolerance ? 1 : 0;
        }
    EXPECT_EQ(differing, 0) << c.name << ": worst channel difference " << worst;
}

// Tolerance 0 asks for identical pictures. "an atlas cell" takes texels 2..6 by 4..8 of the 8 x 8
// texture and stretches them over 16 x 16 pixels. "unscaled and clipped" keeps only 4 x 4 pixels
// inside the clip, and "off the edge" has 4 columns and 6 rows on the target. "mirrored" runs u
// from 1 down to 0. CaseName turns the spaces and commas into underscores for gtest.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadBlits,
    ::testing::Values(
        BlitCase{"whole pixels", 8, 8, 32, 32, Color::white(), true, 0, 0, 1, 1, false, 64, 64, 2},
        BlitCase{"one texel a pixel", 10, 12, 8, 8, Color::white(), true, 0, 0, 1, 1, false, 64, 64, 0},
        BlitCase{"tinted, one texel a pixel", 20, 30, 8, 8, Color{0.9f, 0.4f, 0.7f, 0.6f}, true, 0, 0, 1, 1,
                 false, 64, 64, 0},
        BlitCase{"half pixels", 7.5f, 9.25f, 30.5f, 20.75f, Color::white(), true, 0, 0, 1, 1, false, 64, 64,
                 2},
        BlitCase{"tinted and faded", 4, 4, 40, 24, Color{0.9f, 0.4f, 0.7f, 0.6f}, true, 0, 0, 1, 1, false, 64,
                 64, 2},
        BlitCase{"an atlas cell", 16, 16, 16, 16, Color::white(), true, 0.25f, 0.5f, 0.75f, 1, false, 64, 64,
                 2},
        BlitCase{"shrunk", 3, 5, 5, 3, Color::white(), true, 0, 0, 1, 1, false, 64, 64, 2},
        BlitCase{"clipped", 4, 4, 50, 50, Color{1, 1, 1, 0.8f}, true, 0, 0, 1, 1, true, 64, 64, 0},
        BlitCase{"letterboxed", 6, 6, 40, 40, Color::white(), true, 0, 0, 1, 1, false, 96, 64, 2},
        BlitCase{"untextured", 5.5f, 5.5f, 33, 21, Color{0.3f, 0.6f, 0.9f, 0.5f}, false, 0, 0, 1, 1, false,
                 64, 64, 0},
        BlitCase{"unscaled and clipped", 16, 14, 8, 8, Color{1, 1, 1, 0.7f}, true, 0, 0, 1, 1, true, 64, 64,
                 0},
        BlitCase{"off the edge", 60, 58, 8, 8, Color::white(), true, 0, 0, 1, 1, false, 64, 64, 0},
        BlitCase{"mirrored", 8, 8, 32, 32, Color::white(), true, 1, 0, 0, 1, false, 64, 64, 0}),
    CaseName());

TEST(SdlRenderBackend, GoneTexturesLeaveTheCache) {
    auto b = Offscreen(10, 10);
    for (int i = 0; i < 5; ++i) {
        // The texture and the queue that refers to it both end with each turn of the loop, so the
        // test holds none of the five afterwards.
        auto tex = Texture2D::Solid(2, 2, 0xFFFFFFFF);
        RenderQueue q = Queue(10, 10);
        Box(q, 0, 0, 10, 10, Color::white(), std::nullopt, tex);
        b->Draw(q);
    }
    RenderQueue empty = Queue(10, 10);
    // Entries go during later draws, not at the moment a texture dies, so empty frames have to
    // follow before the count is read.
    for (int i = 0; i < 240; ++i) b->Draw(empty);  // past a sweep
    EXPECT_EQ(b->stats().cachedTextures, 0u);
}

TEST(SdlRenderBackend, BadTexturePixelsAreLoggedOnceAndSkipped) {
    LogCapture log;
    auto b = Offscreen(10, 10);
    auto tex = std::make_shared<Texture2D>();
    // The name is what the log check below looks for, so the error has to say which texture is at
    // fault.
    tex->name = "broken";
    tex->width = 64;
    tex->height = 64;
    // 64 x 64 texels need 16384 bytes. Reading on by the stated size would run past the end of the
    // buffer, so the back end has to compare the two before it uploads.
    tex->MutablePixels().resize(10);  // far fewer bytes than 64 x 64 x 4
    RenderQueue q = Queue(10, 10);
    Box(q, 0, 0, 10, 10, Color::white(), std::nullopt, tex);
    b->Draw(q);
    b->Draw(q);
    EXPECT_EQ(log.Count("broken", LogLevel::Error), 1);
    // The quad is left out altogether; it isn't drawn as an untextured white box.
    EXPECT_EQ(b->ReadPixel(5, 5), Rgba(kClear));
}

// ---- letterbox ------------------------------------------------------------------------------------------

struct FitCase {
    int outW, outH;
    float scale, offX, offY;
};

// The smaller of the two ratios wins, so the whole screen fits. For 1920 x 1080 that is min(1.78,
// 0.5625) = 0.5625: the picture is 607.5 wide and (1920 - 607.5) / 2 = 656.25 is left on each
// side. An output of 0 x 0 gives scale 1 and no offset, which keeps a later division by the scale
// valid.
TEST(Letterbox, FitsThePortraitScreenIntoAnyOutput) {
    const FitCase cases[] = {
        {1080, 1920, 1, 0, 0},
        {540, 960, 0.5f, 0, 0},
        {1920, 1080, 0.5625f, 656.25f, 0},
        {1000, 2000, 1000 / 1080.0f, 0, (2000 - 1920 * (1000 / 1080.0f)) / 2},
        {0, 0, 1, 0, 0},
    };
    for (const FitCase& c : cases) {
        Letterbox box = Letterbox::Fit(1080, 1920, c.outW, c.outH);
        EXPECT_NEAR(box.scale, c.scale, 1e-4) << c.outW << "x" << c.outH;
        EXPECT_NEAR(box.offsetX, c.offX, 1e-2) << c.outW << "x" << c.outH;
        EXPECT_NEAR(box.offsetY, c.offY, 1e-2) << c.outW << "x" << c.outH;
    }
}

struct PointerCase {
    int windowW, windowH;
    Vector2 window;
    Vector2 screen;  // origin bottom left, top row is 1919
};

// The offset is taken off, the result divided by the scale, and y turned over so that the top row
// is 1919. In the half-size window, row 959 gives 959 / 0.5 = 1918 and so 1919 - 1918 = 1, not 0.
// Points over a bar are carried on past the screen's edge: 100 becomes about -989.
TEST(Letterbox, MapsWindowPointsBackToTheScreen) {
    const PointerCase cases[] = {
        {1080, 1920, {0, 0}, {0, 1919}},
        {1080, 1920, {1079, 1919}, {1079, 0}},
        {540, 960, {270, 480}, {540, 959}},
        {540, 960, {0, 959}, {0, 1}},
        {1920, 1080, {656.25f, 0}, {0, 1919}},  // left edge of the picture, bars on both sides
        {1920, 1080, {960, 540}, {540, 959}},   // window centre is screen centre
        {1920, 1080, {100, 540}, {(100 - 656.25f) / 0.5625f, 959}},  // over the left bar: outside the screen
        {1000, 2000, {500, 111.11f}, {540, 1919}},                   // bars at top and bottom
    };
    for (const PointerCase& c : cases) {
        Letterbox box = Letterbox::Fit(1080, 1920, c.windowW, c.windowH);
        Vector2 s = box.WindowToScreen(c.window);
        EXPECT_NEAR(s.x, c.screen.x, 0.05)
            << c.windowW << "x" << c.windowH << " at " << c.window.x << "," << c.window.y;
        EXPECT_NEAR(s.y, c.screen.y, 0.05)
            << c.windowW << "x" << c.windowH << " at " << c.window.x << "," << c.window.y;
    }
}

TEST(SdlRenderBackend, LetterboxesTheQueueIntoTheOutput) {
    auto b = Offscreen(200, 100);  // landscape output, portrait queue
    RenderQueue q = Queue(100, 200);
    Box(q, 0, 0, 100, 100, Color::red());  // the upper half of the screen
    b->Draw(q);
    // Picture: scale 0.5, 50 wide, centred at x 75..125.
    EXPECT_EQ(b->ReadPixel(10, 50), 0x000000FFu) << "left bar";
    EXPECT_EQ(b->ReadPixel(190, 50), 0x000000FFu) << "right bar";
    EXPECT_EQ(b->ReadPixel(100, 20), Rgba(Color::red()));
    // Queue rows 100..200 land on output rows 50..100, where nothing was drawn over the clear
    // colour.
    EXPECT_EQ(b->ReadPixel(100, 80), Rgba(kClear));
    // 76 and 73 lie on either side of the picture's left edge at 75.
    EXPECT_EQ(b->ReadPixel(76, 10), Rgba(Color::red()));
    EXPECT_EQ(b->ReadPixel(73, 10), 0x000000FFu);
    // Nothing spills over the bars, even unclipped.
    RenderQueue wide = Queue(100, 200);
    Box(wide, -100, 0, 400, 200, Color::green());
    b->Draw(wide);
    EXPECT_EQ(b->ReadPixel(10, 50), 0x000000FFu);
    EXPECT_EQ(b->ReadPixel(100, 50), Rgba(Color::green()));
}

// ---- text -----------------------------------------------------------------------------------------------

class Text : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so no test gets to use the back end
    // that was not made.
    void SetUp() override {
        if (!FontService::Instance().HasFonts()) GTEST_SKIP() << "no font could be opened";
        b = Offscreen(400, 300);
    }
    DrawText Label(const std::string& s, Rect box, TextAlign align = TextAlign::MiddleCenter) {
        DrawText t;
        t.text = s;
        t.size = 32;
        t.rect = box;
        t.align = align;
        t.color = Color::white();
        return t;
    }
    // Every call draws a new queue on the same back end. The picture starts again from the clear
    // colour, while cached text lives on from one call to the next.
    void Draw(const DrawText& t, std::optional<ClipRect> clip = std::nullopt) {
        RenderQueue q = Queue(400, 300);
        q.Text(t, clip);
        b->Draw(q);
    }
    std::shared_ptr<SdlRenderBackend> b;
};

TEST_F(Text, InkStaysInsideItsBox) {
    Rect box{100, 100, 200, 60};
    Draw(Label("Play", box));
    Ink in = InkIn(*b, 100, 100, 300, 160);
    // A lower bound on the ink, as the four checks for empty surroundings would also pass if no
    // text were drawn.
    EXPECT_GT(in.count, 50);
    EXPECT_EQ(InkIn(*b, 0, 0, 400, 100).count, 0);
    EXPECT_EQ(InkIn(*b, 0, 160, 400, 300).count, 0);
    EXPECT_EQ(InkIn(*b, 0, 100, 100, 160).count, 0);
    EXPECT_EQ(InkIn(*b, 300, 100, 400, 160).count, 0);
}

struct AlignCase {
    TextAlign align;
    int column, row;  // expected third of the box (0, 1, 2) for the ink's centre
};

TEST_F(Text, AlignsInTheBox) {
    const AlignCase cases[] = {
        {TextAlign::UpperLeft, 0, 0},  {TextAlign::UpperCenter, 1, 0},  {TextAlign::UpperRight, 2, 0},
        {TextAlign::MiddleLeft, 0, 1}, {TextAlign::MiddleCenter, 1, 1}, {TextAlign::MiddleRight, 2, 1},
        {TextAlign::LowerLeft, 0, 2},  {TextAlign::LowerCenter, 1, 2},  {TextAlign::LowerRight, 2, 2},
    };
    Rect box{20, 20, 360, 260};
    for (const AlignCase& c : cases) {
        Draw(Label("Hi", box, c.align));
        Ink ink = InkIn(*b, 20, 20, 380, 280);
        // Has to come before the division: without ink cx() is 0, and (0 - 20) / 120 truncates to
        // 0, which would pass for the left column.
        ASSERT_GT(ink.count, 0);
        // The box is 360 wide, so a third is 120. An ink centre at x = 200 gives 180 / 120 = 1.5
        // and so column 1. Rows work the same way with thirds of 260.
        int col = static_cast<int>((ink.cx() - box.x) / (box.width / 3));
        int row = static_cast<int>((ink.cy() - box.y) / (box.height / 3));
        EXPECT_EQ(col, c.column) << "align " << static_cast<int>(c.align);
        EXPECT_EQ(row, c.row) << "align " << static_cast<int>(c.align);
    }
}

TEST_F(Text, WrapsInsideANarrowBoxAndOverflowsWithoutWrapping) {
    Rect box{20, 20, 150, 260};
    DrawText t = Label("one two three four five", box, TextAlign::UpperLeft);
    Draw(t);
    Ink wrapped = InkIn(*b, 0, 0, 400, 300);
    // The box ends at 20 + 150 = 170.
    EXPECT_LE(wrapped.maxX, 170);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * 32);  // three lines or more

    // Only the wrap flag changes. With left alignment the single line runs out past 170 on the
    // right, and its height stays near one line of 32.
    t.wrap = false;
    Draw(t);
    Ink single = InkIn(*b, 0, 0, 400, 300);
    EXPECT_GT(single.maxX, 170);
    EXPECT_LT(single.maxY - single.minY, 40);
}

TEST_F(Text, ClipRectangleCutsText) {
    DrawText t = Label("Clipped text", Rect{20, 100, 360, 60});
    // The box is centred on x = 200, so the clip's right edge goes through the middle of the text:
    // there must be ink to its left and none from 200 on.
    Draw(t, ClipRect{0, 0, 200, 300});
    EXPECT_GT(InkIn(*b, 0, 100, 200, 160).count, 0);
    EXPECT_EQ(InkIn(*b, 200, 0, 400, 300).count, 0);
}

TEST_F(Text, ChineseTextIsDrawn) {
    // The text needs the fallback font, which a machine may lack even when the main one opens.
    if (!FontService::Instance().fallback().IsValid()) GTEST_SKIP() << "no Chinese font installed";
    Draw(Label("\xe5\xbc\x80\xe5\xa7\x8b\xe6\xb8\xb8\xe6\x88\x8f",
               Rect{20, 100, 360, 60}));  // "start the game"
    Ink ink = InkIn(*b, 20, 100, 380, 160);
    EXPECT_GT(ink.count, 200);
    // Four characters of about 32 pixels each make 128. The factor 0.8 leaves room for the empty
    // margins around the glyphs, while a lost character would fall short.
    EXPECT_GT(ink.maxX - ink.minX, 4 * 32 * 0.8);
}

TEST_F(Text, SameTextIsBuiltOnce) {
    DrawText t = Label("Cached", Rect{20, 100, 360, 60});
    Draw(t);
    Draw(t);
    t.color = Color::red();  // a new colour is a tint, not a new texture
    Draw(t);
    // Three draws and one build: the second finds the text cached, and so does the third in spite
    // of its new colour.
    EXPECT_EQ(b->stats().textBuilds, 1u);
    t.text = "Other";
    Draw(t);
    EXPECT_EQ(b->stats().textBuilds, 2u);
}

// Effects: each is checked by its own colour showing where it should.
TEST_F(Text, ShadowFallsRightAndDown) {
    DrawText t = Label("Shadow", Rect{20, 100, 360, 60});
    t.effects.shadow = true;
    t.effects.shadowColor = Color::blue();
    // The offset's y points up, so -4 moves the shadow down the picture, towards larger rows.
    t.effects.shadowOffset = {4, -4};
    Draw(t);
    // White is high in red and blue, while the shadow is low in red and high in blue. The clear
    // colour, about 26 in each, matches neither, and nor do many of the mixed pixels along the
    // edges.
    Ink white =
        Scan(*b, 0, 0, 400, 300, [](uint32_t p) { return Channel(p, 0) > 200 && Channel(p, 2) > 200; });
    Ink blue = Scan(*b, 0, 0, 400, 300, [](uint32_t p) { return Channel(p, 0) < 60 && Channel(p, 2) > 200; });
    ASSERT_GT(white.count, 0);
    ASSERT_GT(blue.count, 0);
    // The glyphs hide part of their shadow, so the centres of the visible pixels need not lie
    // exactly 4 apart. The check asks only for a clear shift to the right and down.
    EXPECT_GT(blue.cx(), white.cx() + 1);
    EXPECT_GT(blue.cy(), white.cy() + 1);
}

TEST_F(Text, OutlineSurroundsTheGlyphs) {
    DrawText t = Label("O", Rect{20, 100, 360, 60});
    t.effects.outline = true;
    t.effects.outlineColor = Color::green();
    t.effects.outlineWidth = 2;
    Draw(t);
    Ink white =
        Scan(*b, 0, 0, 400, 300, [](uint32_t p) { return Channel(p, 0) > 200 && Channel(p, 1) > 200; });
    Ink green =
        Scan(*b, 0, 0, 400, 300, [](uint32_t p) { return Channel(p, 0) < 60 && Channel(p, 1) > 200; });
    ASSERT_GT(white.count, 0);
    ASSERT_GT(green.count, 0);
    // Green has to reach further than white on all four sides. An outline drawn as a single
    // shifted copy would fail on at least one of them.
    EXPECT_LT(green.minX, white.minX);
    EXPECT_GT(green.maxX, white.maxX);
    EXPECT_LT(green.minY, white.minY);
    EXPECT_GT(green.maxY, white.maxY);
}

TEST_F(Text, GradientRunsFromTopToBottom) {
    // The upright strokes of an H run the full height of the letter, so both the top and the
    // bottom rows hold solid pixels to compare.
    DrawText t = Label("HHHH", Rect{20, 100, 360, 60});
    t.size = 48;
    t.effects.gradient = true;
    t.effects.gradientTop = Color::red();
    t.effects.gradientBottom = Color::blue();
    Draw(t);
    Ink ink = InkIn(*b, 0, 0, 400, 300);
    ASSERT_GT(ink.count, 0);
    uint32_t top = 0, bottom = 0;
    // The first and last inked rows, at full coverage.
    for (int x = ink.minX; x <= ink.maxX; ++x) {
        // Reads one row in from the edge, where smoothing can leave the ink faint, and keeps the
        // pixel with the largest red plus blue as the best covered one.
        uint32_t p = b->ReadPixel(x, ink.minY + 1);
        if (Channel(p, 0) + Channel(p, 2) > Channel(top, 0) + Channel(top, 2)) top = p;
        p = b->ReadPixel(x, ink.maxY - 1);
        if (Channel(p, 0) + Channel(p, 2) > Channel(bottom, 0) + Channel(bottom, 2)) bottom = p;
    }
    // Asks only which colour prevails, since a row inside the letter may already hold a little of
    // the other end's colour.
    EXPECT_GT(Channel(top, 0), Channel(top, 2)) << std::hex << top;
    EXPECT_GT(Channel(bottom, 2), Channel(bottom, 0)) << std::hex << bottom;
}

TEST_F(Text, BevelShowsALightAndADarkEdge) {
    DrawText t = Label("Bevel", Rect{20, 100, 360, 60});
    // The grey face matches neither of the colour tests below, so the pixels they count come from
    // the bevel's edges.
    t.color = Color::gray();
    t.effects.bevel = true;
    t.effects.bevelLight = Color::yellow();
    t.effects.bevelDark = Color{1, 0, 1, 1};
    // The dark copy goes by this offset, right and down as y points up, and the light one the
    // opposite way.
    t.effects.bevelOffset = {2, -2};
    Draw(t);
    Ink light = Scan(*b, 0, 0, 400, 300, [](uint32_t p) {
        return Channel(p, 0) > 200 && Channel(p, 1) > 200 && Channel(p, 2) < 60;
    });
    Ink dark = Scan(*b, 0, 0, 400, 300, [](uint32_t p) {
        return Channel(p, 0) > 200 && Channel(p, 1) < 60 && Channel(p, 2) > 200;
    });
    ASSERT_GT(light.count, 0);
    ASSERT_GT(dark.count, 0);
    EXPECT_LT(light.cx(), dark.cx());  // light up and left, dark down and right
    EXPECT_LT(light.cy(), dark.cy());
}

TEST_F(Text, TransparentTextDrawsNothing) {
    DrawText t = Label("Hidden", Rect{20, 100, 360, 60});
    t.color = Color{1, 1, 1, 0};
    // The effects are switched on because they have colours of their own: a text colour with alpha
    // 0 has to hide the shadow and the outline too.
    t.effects.shadow = true;
    t.effects.outline = true;
    Draw(t);
    EXPECT_EQ(InkIn(*b, 0, 0, 400, 300).count, 0);
}

TEST_F(Text, RotationTurnsTheBlock) {
    DrawText t = Label("Rotated", Rect{100, 100, 200, 100});
    Draw(t);
    Ink flat = InkIn(*b, 0, 0, 400, 300);
    t.rotation = 90;
    Draw(t);
    Ink turned = InkIn(*b, 0, 0, 400, 300);
    // Compares only the ink's proportions, wide before and tall after. A quarter turn either way
    // would pass, so the direction isn't fixed by this test.
    EXPECT_GT(flat.maxX - flat.minX, flat.maxY - flat.minY);
    EXPECT_GT(turned.maxY - turned.minY, turned.maxX - turned.minX);
}

TEST(TextSizes, ThreeHundredSizesInOneFrameDrawAsEachDoesAlone) {
    // Tweened scales give text at many sizes, far more than the faces kept open. Each size is drawn into a
    // cell of its own (clipped to it), in one frame; then each is drawn alone on a fresh service and back
    // end, and the cell must come out the same.
    FontService& fonts = FontService::Instance();
    if (!fonts.HasFonts()) GTEST_SKIP() << "no font could be opened";
    // 300 cells in 20 columns make 15 rows, an output of 960 x 720.
    constexpr int kSizes = 300, kCell = 48, kColumns = 20, kRows = kSizes / kColumns;
    constexpr int kWidth = kCell * kColumns, kHeight = kCell * kRows;
    auto label = [&](int i) {
        DrawText t;
        t.text = "Hg\xe4\xb8\xad";  // Latin and Chinese: both the main face and the fallback at each size
        // Sizes run from 17 to 316, so the larger texts are far bigger than their 48 pixel cell;
        // only the clip keeps them out of their neighbours'.
        t.size = static_cast<float>(17 + i);  // above the size HasFonts opens
        t.rect = Rect{static_cast<float>(i % kColumns * kCell), static_cast<float>(i / kColumns * kCell),
                      static_cast<float>(kCell), static_cast<float>(kCell)};
        t.align = TextAlign::MiddleCenter;
        t.wrap = false;
        return t;
    };
    auto clipOf = [&](const DrawText& t) {
        return ClipRect{t.rect.x, t.rect.y, t.rect.width, t.rect.height};
    };
    auto cellPixels = [&](const SdlRenderBackend& b, int i) {
        std::vector<uint32_t> px;
        // The division has to come before the multiplication, as it rounds down to a whole row.
        // Cell 23 is column 3 of row 1: x 144..192, y 48..96.
        for (int y = i / kColumns * kCell; y < (i / kColumns + 1) * kCell; ++y)
            for (int x = i % kColumns * kCell; x < (i % kColumns + 1) * kCell; ++x)
                px.push_back(b.ReadPixel(x, y));
        return px;
    };

    // One face open before the frame and two new ones per size: a layout's second face is the one that
    // finds the cache full.
    fonts.Shutdown();
    // Besides checking for fonts, this call opens the one face that the frame is to start with.
    ASSERT_TRUE(fonts.HasFonts());
    auto together = Offscreen(kWidth, kHeight);
    RenderQueue all = Queue(kWidth, kHeight);
    for (int i = 0; i < kSizes; ++i) all.Text(label(i), clipOf(label(i)));
    // All 300 sizes go through a single Draw, so the faces kept open have to be replaced while the
    // frame is still being drawn.
    together->Draw(all);
    std::vector<std::vector<uint32_t>> cells;
    for (int i = 0; i < kSizes; ++i) cells.push_back(cellPixels(*together, i));

    // Steps of 13 take 24 of the sizes, among them the first (0) and the last (299).
    for (int i = 0; i < kSizes; i += 13) {
        // Shutting the service down each time lets the size be drawn with newly opened faces, not
        // with ones left over from the turn before.
        fonts.Shutdown();
        // The output is as large as the shared one, so the text lands on the same pixels and the
        // cells can be compared directly.
        auto alone = Offscreen(kWidth, kHeight);
        RenderQueue one = Queue(kWidth, kHeight);
        one.Text(label(i), clipOf(label(i)));
        alone->Draw(one);
        // Two blank cells would also be equal, so the lone drawing has to show some ink first.
        EXPECT_GT(InkIn(*alone, 0, 0, kWidth, kHeight).count, 20) << "size " << label(i).size;
        EXPECT_TRUE(cellPixels(*alone, i) == cells[i]) << "size " << label(i).size << " drew otherwise";
    }
    fonts.Shutdown();
}

// ---- screenshots ----------------------------------------------------------------------------------------

TEST(SdlRenderBackend, SavesTheFrameAsPng) {
    auto b = Offscreen(30, 20);
    RenderQueue q = Queue(30, 20);
    Box(q, 0, 0, 15, 20, Color::red());
    b->Draw(q);
    // The process id in the name keeps test runs going on at the same time from writing each
    // other's file.
    auto path =
        std::filesystem::temp_directory_path() / ("tessel-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(b->SavePng(path.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout. SDL's RGBA32 puts the bytes in memory as
    // R, G, B, A on either byte order, which is what the reader below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 30);
    EXPECT_EQ(rgba->h, 20);
    auto px = [&](int x, int y) {
        // Rows are stepped by pitch, as SDL may pad them beyond width * 4 bytes.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    };
    EXPECT_EQ(px(5, 10), Rgba(Color::red()));
    EXPECT_EQ(px(25, 10), Rgba(kClear));
    // Surfaces from IMG_Load and the conversion belong to the caller, and the converted one is a
    // separate copy, so both are freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    // A failed save returns false and names the path in the error, so the user can see which file
    // could not be written.
    EXPECT_FALSE(b->SavePng("/nonexistent-dir/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

TEST(SdlRenderBackend, RefusesSillyOffscreenSizes) {
    std::string error;
    // Zero and negative sides are both refused with a null result and, as checked for the first, a
    // message.
    EXPECT_FALSE(SdlRenderBackend::CreateOffscreen(0, 100, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SdlRenderBackend::CreateOffscreen(100, -1, &error));
}

}  // namespace
