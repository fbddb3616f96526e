// The widget demonstration scene rendered headless through the real passes, checked by its pixels.

#include <gtest/gtest.h>

#include "engine/render/FontService.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/render/DemoScene.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

// Builds the demo scene for each test, draws it into an offscreen 1080 x 1920 target and compares
// pixels with the colours and rects the scene declares. SetUp steps the harness after attaching
// the renderer, so a finished frame is there to read. Tests sample single pixels with At, or turn
// a rect into pixel bounds with Bounds and count matching pixels in it. The backend, text measurer
// and screen size are shared statics, so TearDown resets them.
class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build();
        std::string error;
        // The target has the size Build gives the screen, so one screen pixel is one target pixel.
        shot = SdlRenderBackend::CreateOffscreen(1080, 1920, &error);
        // A fatal failure here keeps the test body from running, so the tests use shot without a
        // null check.
        ASSERT_TRUE(shot) << error;
        Renderer::SetBackend(shot);
        Renderer::Attach();
        h.Step(2);
    }
    void TearDown() override {
        Renderer::SetBackend(nullptr);
        TextMeasurer::Set(nullptr);
        Screen::Reset();
    }
    /// A screen rect (origin bottom left) as queue pixel bounds [x0, x1) x [y0, y1).
    static void Bounds(Rect r, int& x0, int& y0, int& x1, int& y1) {
        x0 = static_cast<int>(r.x);
        x1 = static_cast<int>(r.x + r.width);
        // Rows count down from the top, so the rect's upper edge gives y0: kButton (y 1300, height
        // 200) becomes rows 420 to 620.
        y0 = static_cast<int>(1920 - (r.y + r.height));
        y1 = static_cast<int>(1920 - r.y);
    }
    uint32_t At(Vector2 screen) const {
        // The extra 1 maps screen y 0 to the last row, 1919.
        return shot->ReadPixel(static_cast<int>(screen.x), static_cast<int>(1920 - 1 - screen.y));
    }

    engine::testing::Harness h;
    DemoScene scene;
    std::shared_ptr<SdlRenderBackend> shot;
};

TEST_F(Demo, ButtonShowsItsColourAndItsLabelInsideIt) {
    Rect b = DemoScene::kButton;
    // The centre lies 100 pixels above the lower edge where the size 56 label sits, so this reads
    // the bare button face.
    EXPECT_TRUE(Near(At(b.center()), Rgba(DemoScene::kButtonColor), 3)) << std::hex << At(b.center());

    int x0, y0, x1, y1;
    Bounds(b, x0, y0, x1, y1);
    if (!FontService::Instance().HasFonts()) GTEST_SKIP() << "no font could be opened";
    Ink label = InkIn(*shot, x0, y0, x1, y1, DemoScene::kButtonColor);
    EXPECT_GT(label.count, 200) << "the label's glyphs";
    // The label is aligned to the bottom middle of the button.
    EXPECT_GT(label.cy(), (y0 + y1) / 2.0);
    EXPECT_NEAR(label.cx(), (x0 + x1) / 2.0, 40);
    // Just outside the button there is only the background.
    const int ring = 4;
    // Four strips, 4 pixels wide; the upper and lower ones also cover the corners.
    EXPECT_EQ(InkIn(*shot, x0 - ring, y0 - ring, x1 + ring, y0, DemoScene::kBackground).count, 0);
    EXPECT_EQ(InkIn(*shot, x0 - ring, y1, x1 + ring, y1 + ring, DemoScene::kBackground).count, 0);
    EXPECT_EQ(InkIn(*shot, x0 - ring, y0, x0, y1, DemoScene::kBackground).count, 0);
    EXPECT_EQ(InkIn(*shot, x1, y0, x1 + ring, y1, DemoScene::kBackground).count, 0);
}

TEST_F(Demo, HalfFilledImageCoversItsLeftHalf) {
    int x0, y0, x1, y1;
    Bounds(DemoScene::kFill, x0, y0, x1, y1);
    uint32_t green = Rgba(DemoScene::kFillColor);
    Ink filled = Scan(*shot, x0, y0, x1, y1, [&](uint32_t p) { return Near(p, green, 3); });
    int area = (x1 - x0) * (y1 - y0);
    // The area is 400 x 100 = 40000, so about 20000 pixels are expected, give or take 800.
    EXPECT_NEAR(filled.count, area / 2, area / 50);
    EXPECT_LE(filled.maxX, (x0 + x1) / 2 + 1);
    EXPECT_EQ(filled.minX, x0);
    EXPECT_TRUE(Near(shot->ReadPixel(x1 - 10, (y0 + y1) / 2), Rgba(DemoScene::kBackground), 3));

    // The fill follows the amount from frame to frame.
    scene.fill->fillAmount = 1;
    // The new amount reaches the pixels only when another frame is drawn.
    h.Step();
    Ink full = Scan(*shot, x0, y0, x1, y1, [&](uint32_t p) { return Near(p, green, 3); });
    EXPECT_NEAR(full.count, area, area / 50);
}

TEST_F(Demo, SpriteIsDrawnThroughTheCamera) {
    Vector2 c = DemoScene::kSpriteCentre;
    uint32_t blue = Rgba(DemoScene::kSpriteColor);
    EXPECT_TRUE(Near(At(c), blue, 3)) << std::hex << At(c);
    // The sprite reaches 100 pixels from its centre, so 95 is inside and 105 outside.
    EXPECT_TRUE(Near(At({c.x - 95, c.y + 95}), blue, 3));
    EXPECT_TRUE(Near(At({c.x + 105, c.y}), Rgba(DemoScene::kBackground), 3))
        << "the sprite is 200 pixels wide";
    EXPECT_TRUE(Near(At({c.x, c.y - 105}), Rgba(DemoScene::kBackground), 3));
}

TEST_F(Demo, TextMeasuresWithTheFontItIsDrawnWith) {
    if (!FontService::Instance().HasFonts()) GTEST_SKIP() << "no font could be opened";
    Vector2 drawn = FontService::Instance().Measure("Play", nullptr, 56);
    EXPECT_FLOAT_EQ(scene.label->preferredWidth(), drawn.x);
    // Rules out that the label was measured with the estimate instead of the font.
    EXPECT_NE(scene.label->preferredWidth(), TextMeasurer::Estimate().Measure("Play", nullptr, 56, 1, 0).x);
}

TEST_F(Demo, ScreenshotOfTheScene) {
    // The process id keeps test processes running at the same time from sharing a file.
    auto path =
        std::filesystem::temp_directory_path() / ("tessel-demo-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(shot->SavePng(path.string(), &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
}

}  // namespace
