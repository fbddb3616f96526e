// The tessel-match binary run as a player or a check would: a window under a virtual display, the message
// when there is no display, and headless screenshots.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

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
    Outcome r = Start(kWindowPrefix, "--frames 60");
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

TEST_F(App, AScreenshotThatCannotBeWrittenNamesTheFileAndFails) {
    // A full disk shows only when the bytes are written; a folder cannot take a file at all.
    for (const std::string& bad : {std::string("/dev/full"), dir.string()}) {
        Outcome r =
            Start("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --frames 1 --screenshot " + Quote(bad));
        EXPECT_EQ(r.status, 1) << bad;
        EXPECT_NE(r.err.find("the screenshot was not saved"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(bad + ": "), std::string::npos) << r.err;
    }
}

TEST_F(App, ABadCommandLineExitsWithTwoAndSaysWhy) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    struct Case {
        std::string args, message;
    };
    const std::vector<Case> cases = {
        {"--seed -1", "--seed: a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "--seed: a whole number"},
        {"--seed 12abc", "--seed: a whole number"},
        {"--data-dir ''", "--data-dir: an empty path names no directory"},
        {"--frames -1", "--frames: 0 or more"},
        {"--level-file /dev/zero", "--level-file: /dev/zero: not a regular file"},
        {"--level-file " + Quote((dir / "pipe").string()), "pipe: not a regular file"},
        {"--script " + Quote((dir / "folder").string()), "folder: not a regular file"},
        {"--script /dev/zero --level 1", "--script: /dev/zero: not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // A run that got past its command line would stop after one frame, in the scratch data directory.
        Outcome r = Exec("env -u DISPLAY -u WAYLAND_DISPLAY timeout 60",
                         "--headless --frames 1 --data-dir " + DataDir() + " " + c.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(App, TheSeedTakesEveryUnsignedSixtyFourBitValue) {
    for (const char* seed : {"0", "1", "18446744073709551615"}) {
        Outcome r =
            Start("env -u DISPLAY -u WAYLAND_DISPLAY", std::string("--headless --frames 1 --seed ") + seed);
        EXPECT_EQ(r.status, 0) << seed << "\n" << r.err;
    }
}

}  // namespace
