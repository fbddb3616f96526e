// The game in a real window, as scripts/play starts it (scripts/play builds and then runs this same binary):
// under a virtual display the window opens on the splash and a tap, given through TESSEL_TAPS, reaches the
// map. A tap script that does not read stops the run before it starts.

#include <string>

#include "tests/app/BinaryRun.h"

namespace {

using namespace apptest;

class WindowedFlow : public BinaryRunTest {
protected:
    Outcome Start(const std::string& prefix, const std::string& args) {
        return Exec(prefix, "--data-dir " + DataDir() + " " + args);
    }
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
