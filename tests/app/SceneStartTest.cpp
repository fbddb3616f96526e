// Where the binary starts: at the splash, whose boot runs offline without a game centre and ends when the
// frames are done; in a scene named on the command line (an unknown name is a bad value); each start scene
// drawn to a screenshot.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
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

TEST_F(SceneStart, ThePlaySceneOnItsOwnPlaysTheOpenedLevel) {
    // A fresh progress has level 1 opened: the Play scene started by name draws the board that level 1
    // started by number draws, cookie for cookie.
    auto boardOf = [&](const std::string& args, const std::string& name) {
        fs::path shot = dir / (name + ".png");
        Outcome r = Exec("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --seed 1 --data-dir " +
                                                                  DataDir(name) + " " + args +
                                                                  " --screenshot " + Quote(shot.string()));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ((r.out + r.err).find("[error]"), std::string::npos) << r.out << r.err;
        std::string error;
        std::ifstream in(shot, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        auto picture = engine::Texture2D::Decode(bytes, "png", &error);
        EXPECT_TRUE(picture) << error;
        return picture;
    };
    auto scene = boardOf("--scene Play --frames 5", "scene");
    auto level = boardOf("--level 1 --frames 5", "level");
    ASSERT_TRUE(scene && level);
    ASSERT_EQ(scene->width, level->width);
    ASSERT_EQ(scene->height, level->height);
    // The middle of the screen, where the board stands: many colours, and the same ones in both.
    std::set<uint32_t> colours;
    int same = 0, all = 0;
    for (int y = scene->height / 4; y < scene->height * 3 / 4; y += 4)
        for (int x = scene->width / 10; x < scene->width * 9 / 10; x += 4, ++all) {
            size_t at = (static_cast<size_t>(y) * scene->width + x) * 4;
            uint32_t a = 0, b = 0;
            for (int k = 0; k < 3; ++k) {
                a = a << 8 | scene->Pixels()[at + k];
                b = b << 8 | level->Pixels()[at + k];
            }
            colours.insert(a);
            same +=
                std::abs(int(a & 0xFF) - int(b & 0xFF)) < 24 && std::abs(int(a >> 16) - int(b >> 16)) < 24;
        }
    EXPECT_GT(colours.size(), 200u) << "no board on the screen";
    EXPECT_GT(same, all * 9 / 10) << "another board than level 1's";
}

TEST_F(SceneStart, AnUnknownSceneIsABadValue) {
    Outcome r = Headless("--scene Nowhere --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Nowhere"), std::string::npos) << r.err;
}

}  // namespace
