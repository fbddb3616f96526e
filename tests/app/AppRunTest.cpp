// The tessel-match binary run as a player or a check would: a window under a virtual display, the message
// when there is no display, and headless screenshots.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

class App : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tessel-app-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    /// Runs the binary with `args` behind `prefix` (an env or xvfb-run command), in a fresh data directory.
    Outcome Start(const std::string& prefix, const std::string& args) {
        std::string cmd = prefix + " " + Quote(TESSEL_MATCH_BINARY) + " --data-dir " +
                          Quote((dir / "data").string()) + " " + args + " >" + Quote((dir / "out").string()) +
                          " 2>" + Quote((dir / "err").string());
        Outcome r;
        int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir / "out");
        r.err = Slurp(dir / "err");
        return r;
    }
    fs::path dir;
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
