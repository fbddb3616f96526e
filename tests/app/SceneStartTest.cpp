// Where the binary starts: at the splash, whose boot runs offline without a game centre and ends when the
// frames are done; in a scene named on the command line (an unknown name is a bad value); each start scene
// drawn to a screenshot.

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

struct RunResult {
    int status = -1;
    std::string out, err;
};

class SceneStart : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tessel-start-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    /// Runs the binary headless with `args`, in a fresh data directory, without a display.
    RunResult Headless(const std::string& args) {
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TESSEL_MATCH_BINARY) +
                          "' --headless --data-dir '" + (dir / "data").string() + "' " + args + " >'" +
                          (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        RunResult r;
        int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir / "out");
        r.err = Slurp(dir / "err");
        return r;
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path dir;
};

TEST_F(SceneStart, FromTheSplashTheBootPlaysOfflineAndTheRunEnds) {
    RunResult r = Headless("--frames 180");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = r.out + r.err;
    EXPECT_NE(log.find("Update check unavailable"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(SceneStart, EachStartSceneIsDrawn) {
    for (const char* scene : {"Splash", "Map", "Play"}) {
        SCOPED_TRACE(scene);
        fs::path shot = dir / (std::string(scene) + ".png");
        RunResult r =
            Headless(std::string("--scene ") + scene + " --frames 20 --screenshot '" + shot.string() + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        std::string png = Slurp(shot);
        ASSERT_GT(png.size(), 1000u);
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ((r.out + r.err).find("[error]"), std::string::npos) << r.out << r.err;
    }
}

TEST_F(SceneStart, AnUnknownSceneIsABadValue) {
    RunResult r = Headless("--scene Nowhere --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Nowhere"), std::string::npos) << r.err;
}

}  // namespace
