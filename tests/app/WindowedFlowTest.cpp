// The game in a real window, as scripts/play starts it (scripts/play builds and then runs this same binary):
// under a virtual display the window opens on the splash and a tap, given through TESSEL_TAPS, reaches the
// map. A drag given the same way scrolls the map the way it moves. A tap script that does not read stops the
// run before it starts.

#include <fstream>
#include <map>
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

TEST_F(WindowedFlow, AScenesScriptReachesTheWindowThroughItsEventPump) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    Outcome r = Start(kWindowPrefix, ScriptArg("wait 0.5\nkey down\nclick Canvas/StartButton\nwait 0.5\n") +
                                         " --dump-state");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_NE(lines[1].find("\"scene\":\"Splash\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\"scene\":\"Map\""), std::string::npos) << "the press came through the pump\n"
                                                                     << lines[2];
}

// TV mode in a window: the keyboard's keys pass the window's event pump and walk the splash, the map and
// level 1's popup and back.
TEST_F(WindowedFlow, InTvModeTheKeyboardWalksTheScreensThroughTheEventPump) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    // The map first offers the day's sign-in, which takes the focus; Back shuts it.
    Outcome r = Start(
        kWindowPrefix,
        "--tv " +
            ScriptArg("wait 0.5\nkey ok\nwait 1\nkey back\nwait 1\nkey ok\nwait 1\nkey back\nwait 1\n") +
            " --dump-state");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 9u) << r.out;
    EXPECT_NE(lines[0].find("\"focus\":\"Canvas/StartButton\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("\"focus\":\"Canvas/DailyRewardPopup/"), std::string::npos) << lines[2];
    EXPECT_NE(lines[4].find("\"focus\":\"Canvas/Scroll View/Viewport/Content/Levels/Level 1\""),
              std::string::npos)
        << lines[4];
    EXPECT_NE(lines[6].find("\"popups\":[\"Canvas/LevelPopup\"]"), std::string::npos) << lines[6];
    EXPECT_NE(lines[8].find("\"popups\":[]"), std::string::npos) << "Back closed it\n" << lines[8];
}

// The demonstration scene's GUI column answers the mouse: taps on its first two buttons (8 px from the top
// left, 56 px high with 6 px between them, on the 1080 x 1920 screen) open the main page, then the dialog.
TEST_F(WindowedFlow, TheMousePressesTheDemonstrationScenesGuiButtons) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    Outcome r = Start(
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" TESSEL_TAPS='1@0.04,0.981 2@0.04,0.95' "
        "xvfb-run -a -s '-screen 0 1280x1024x24'",
        "--scene UIDemo --frames 240");
    ASSERT_EQ(r.status, 0) << r.err;
    size_t first = r.err.find("MainBoard OnUIShow : this is args1245UIStack");
    size_t paused = r.err.find("MainBoard OnUIPause False");
    size_t dialog = r.err.find("Dialog OnUIShow : 123argsUIStack");
    ASSERT_NE(first, std::string::npos) << "the first button was not pressed\n" << r.err;
    ASSERT_NE(dialog, std::string::npos) << "the second button was not pressed\n" << r.err;
    EXPECT_LT(first, paused);
    EXPECT_LT(paused, dialog);
}

// A script's `gui` lines in a window press with the mouse through the event pump, as a player would.
TEST_F(WindowedFlow, AScriptsGuiLinesPressWithTheMouseInAWindow) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    Outcome r =
        Start(kWindowPrefix, "--scene UIDemo " +
                                 ScriptArg("wait 0.2\ngui 主界面\ngui 叠加对话框并传参\ngui Nothing\n") +
                                 " --dump-state");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("line 4: no GUI button shows \"Nothing\""), std::string::npos) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_NE(lines[1].find(R"("Canvas/UIStack":[[["TopPanel","MainBoard"]]])"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(R"(["Black","Dialog"])"), std::string::npos) << lines[2];
}

// Headless, on the virtual clock, so the pictures of the map after each script can be compared.
TEST_F(WindowedFlow, ADragScrollsTheMapTheWayItMoves) {
    struct Run {
        const char* name;
        const char* taps;
    };
    // The second tap shuts the day's sign-in that the map offers over it (its close button).
    const Run runs[] = {{"none", "3@0.5,0.5 4.5@0.907,0.854"},
                        {"still", "3@0.5,0.5 4.5@0.907,0.854 6@0.1,0.2>0.1,0.2"},
                        {"up", "3@0.5,0.5 4.5@0.907,0.854 6@0.1,0.2>0.1,0.8"},
                        {"down", "3@0.5,0.5 4.5@0.907,0.854 6@0.1,0.8>0.1,0.2"}};
    std::map<std::string, std::string> shots;
    for (const Run& run : runs) {
        std::string shot = (dir / (std::string(run.name) + ".png")).string();
        Outcome r = Start(std::string("TESSEL_TAPS=") + Quote(run.taps),
                          "--headless --seed 1 --frames 480 --screenshot " + Quote(shot));
        fs::remove_all(dir / "data");
        ASSERT_EQ(r.status, 0) << run.name << "\n" << r.err;
        ASSERT_NE(r.err.find("[App] scene Map"), std::string::npos) << run.name << "\n" << r.err;
        shots[run.name] = Slurp(shot);
        ASSERT_FALSE(shots[run.name].empty()) << run.name;
        // The screen is 1080 by 1920; the log gives pixels from the bottom left.
        if (std::string(run.name) == "up") {
            EXPECT_NE(r.err.find("[App] drag from 108, 384 to 108, 1536"), std::string::npos) << r.err;
        }
    }
    EXPECT_TRUE(shots["still"] == shots["none"]) << "a drag that does not move scrolled the map";
    EXPECT_FALSE(shots["up"] == shots["none"]) << "the drag did not scroll the map";
    EXPECT_FALSE(shots["up"] == shots["down"]) << "drags up and down scrolled the map alike";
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

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTapScript,
    ::testing::Values(BadScript{"NotATap", "soon"}, BadScript{"OffTheScreen", "1@1.5,0.5"},
                      BadScript{"NoComma", "1@0.5"}, BadScript{"BackInTime", "2@0.5,0.5 1@0.5,0.5"},
                      BadScript{"NotANumber", "1@x,0.5"}, BadScript{"DragToNowhere", "1@0.5,0.5>"},
                      BadScript{"DragToHalfAPoint", "1@0.5,0.5>0.5"},
                      BadScript{"DragOffTheScreen", "1@0.5,0.5>0.5,-0.1"},
                      BadScript{"DragTwice", "1@0.5,0.5>0.5,0.6>0.5,0.7"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
