// The tessel-match binary run as a player or a check would: a window under a virtual display, the message
// when there is no display, and headless screenshots.

#include <cstdint>
#include <string>

#include "tests/app/BinaryRun.h"

namespace {

using namespace apptest;

class App : public BinaryRunTest {
protected:
    /// Runs the binary with `args` behind `prefix` (an env or xvfb-run command), in a fresh data directory.
    Outcome Start(const std::string& prefix, const std::string& args) {
        return Exec(prefix, "--data-dir " + DataDir() + " " + args);
    }
};

TEST_F(App, OpensAWindowUnderAVirtualDisplay) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    // SDL's X11 driver loads and unloads the X and session-bus libraries, which keep a few hundred bytes
    // to the end; the leak check would report those system libraries, not us, so it is off for this run.
    Outcome r =
        Start("ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x1024x24'",
              "--frames 60");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("cannot open a window"), std::string::npos) << r.err;
}

TEST_F(App, WithoutADisplayPointsToHeadless) {
    Outcome r = Start("env -u DISPLAY -u WAYLAND_DISPLAY", "--frames 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(App, HeadlessScreenshotIsAPortraitPng) {
    fs::path shot = dir / "shot.png";
    Outcome r = Start("env -u DISPLAY -u WAYLAND_DISPLAY",
                      "--headless --frames 3 --screenshot " + Quote(shot.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    std::string png = Slurp(shot);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 1080u);  // IHDR width
    EXPECT_EQ(be32(20), 1920u);  // IHDR height
}

TEST_F(App, FailedScreenshotSaysWhyAndFails) {
    std::string bad = (dir / "missing" / "shot.png").string();
    Outcome r =
        Start("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --frames 1 --screenshot " + Quote(bad));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(bad));
}

}  // namespace
