// Where the binary starts: at the splash, whose boot runs offline without a game centre and ends when the
// frames are done; in a scene named on the command line (an unknown name is a bad value); each start scene
// drawn to a screenshot.

#include <string>

#include "tests/app/BinaryRun.h"

namespace {

using namespace apptest;

class SceneStart : public BinaryRunTest {
protected:
    /// Runs the binary headless with `args`, in a fresh data directory, without a display.
    Outcome Headless(const std::string& args) {
        return Exec("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --data-dir " + DataDir() + " " + args);
    }
};

TEST_F(SceneStart, FromTheSplashTheBootPlaysOfflineAndTheRunEnds) {
    Outcome r = Headless("--frames 180");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = r.out + r.err;
    EXPECT_NE(log.find("[Services] gameCentre is unavailable"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(SceneStart, EachStartSceneIsDrawn) {
    for (const char* scene : {"Splash", "Map", "Play"}) {
        SCOPED_TRACE(scene);
        fs::path shot = dir / (std::string(scene) + ".png");
        Outcome r =
            Headless(std::string("--scene ") + scene + " --frames 20 --screenshot " + Quote(shot.string()));
        ASSERT_EQ(r.status, 0) << r.err;
        std::string png = Slurp(shot);
        ASSERT_GT(png.size(), 1000u);
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ((r.out + r.err).find("[error]"), std::string::npos) << r.out << r.err;
    }
}

TEST_F(SceneStart, AnUnknownSceneIsABadValue) {
    Outcome r = Headless("--scene Nowhere --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Nowhere"), std::string::npos) << r.err;
}

}  // namespace
