// The game in a real window, as scripts/play starts it (scripts/play builds and then runs this same binary):
// under a virtual display the window opens on the splash and a tap, given through TESSEL_TAPS, reaches the
// map. A tap script that does not read stops the run before it starts.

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
    std::string err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

class WindowedFlow : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tessel-window-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Outcome Start(const std::string& prefix, const std::string& args) {
        std::string cmd = prefix + " " + Quote(TESSEL_MATCH_BINARY) + " --data-dir " +
                          Quote((dir / "data").string()) + " " + args + " >/dev/null 2>" +
                          Quote((dir / "err").string());
        Outcome r;
        int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(dir / "err", std::ios::binary);
        r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }
    fs::path dir;
};

TEST_F(WindowedFlow, TheWindowOpensOnTheSplashAndATapReachesTheMap) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    // The X libraries keep a few hundred bytes to the end (see AppRunTest): no leak check for this run.
    Outcome r = Start(
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" TESSEL_TAPS='3@0.5,0.5' "
        "xvfb-run -a -s '-screen 0 1280x1024x24'",
        "--frames 480");
    ASSERT_EQ(r.status, 0) << r.err;
    size_t splash = r.err.find("[App] scene Splash");
    size_t tap = r.err.find("[App] tap at");
    size_t map = r.err.find("[App] scene Map");
    ASSERT_NE(splash, std::string::npos) << "the window did not open on the splash\n" << r.err;
    ASSERT_NE(tap, std::string::npos) << "the run ended before the tap\n" << r.err;
    ASSERT_NE(map, std::string::npos) << "the tap did not reach the map\n" << r.err;
    EXPECT_LT(splash, tap);
    EXPECT_LT(tap, map);
}

struct BadScript {
    const char* name;
    const char* value;
};
class BadTapScript : public WindowedFlow, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadTapScript, StopsTheRunAndSaysWhy) {
    Outcome r = Start(std::string("env -u DISPLAY -u WAYLAND_DISPLAY TESSEL_TAPS=") + Quote(GetParam().value),
                      "--headless --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("TESSEL_TAPS"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTapScript,
                         ::testing::Values(BadScript{"NotATap", "soon"},
                                           BadScript{"OffTheScreen", "1@1.5,0.5"},
                                           BadScript{"NoComma", "1@0.5"},
                                           BadScript{"BackInTime", "2@0.5,0.5 1@0.5,0.5"},
                                           BadScript{"NotANumber", "1@x,0.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
