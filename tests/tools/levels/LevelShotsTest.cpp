// Headless screenshots of ten levels' boards, one level of each kind of element, and of ten later levels,
// kept as test artefacts (level-shots/level_N.png in the build tree): each is a full-size picture whose board
// area is drawn, not blank, and no two levels' boards look alike.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace {

namespace fs = std::filesystem;

/// A screenshot decoded by the engine's own picture reader.
std::shared_ptr<engine::Texture2D> Load(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return engine::Texture2D::Decode(bytes, "png", &error);
}

// What the board's part of the screen holds: the middle of the picture, between the top bar and the
// booster bar.
struct BoardArea {
    size_t colours = 0;
    double lumaSpread = 0;       // standard deviation of the brightness
    std::vector<uint8_t> thumb;  // 24 x 24 mean brightness, to tell boards apart
};

BoardArea Measure(const engine::Texture2D& p) {
    const int top = p.height / 4, bottom = p.height * 3 / 4, left = p.width / 20, right = p.width * 19 / 20;
    std::set<uint32_t> colours;
    double sum = 0, sum2 = 0;
    size_t n = 0;
    std::vector<double> cells(24 * 24, 0);
    std::vector<int> counts(24 * 24, 0);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint8_t* b = &p.Pixels()[(static_cast<size_t>(y) * p.width + x) * 4];
            colours.insert(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16);
            double luma = 0.299 * b[0] + 0.587 * b[1] + 0.114 * b[2];
            sum += luma;
            sum2 += luma * luma;
            ++n;
            int cell = ((y - top) * 24 / (bottom - top)) * 24 + (x - left) * 24 / (right - left);
            cells[cell] += luma;
            ++counts[cell];
        }
    }
    BoardArea area;
    area.colours = colours.size();
    double mean = sum / n;
    area.lumaSpread = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
    for (size_t i = 0; i < cells.size(); ++i)
        area.thumb.push_back(static_cast<uint8_t>(counts[i] ? cells[i] / counts[i] : 0));
    return area;
}

/// Thumbnail cells whose brightness differs clearly: a changed piece, layer or cell shows in a few.
int CellsApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int apart = 0;
    for (size_t i = 0; i < a.size(); ++i) apart += std::abs(int(a[i]) - int(b[i])) > 6 ? 1 : 0;
    return apart;
}

/// Draws each level's board and checks the pictures: drawn, and no two alike.
void ShootLevels(const std::vector<int>& levels) {
    fs::path dir = fs::path(TESSEL_SHOTS_DIR);
    fs::create_directories(dir);
    std::map<int, BoardArea> areas;
    for (int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        fs::path shot = dir / ("level_" + std::to_string(level) + ".png");
        fs::remove(shot);
        // A data directory of its own for each level, never the player's: the bot plays the level once (it
        // marks the level's tutorial as seen), then the board is drawn as a returning player sees it.
        const fs::path data =
            fs::temp_directory_path() / ("tessel-shots-" + std::to_string(std::random_device{}()));
        const std::string game = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TESSEL_MATCH_BINARY) +
                                 " --headless --data-dir '" + data.string() + "' --seed 1 --level " +
                                 std::to_string(level);
        const std::string commands[] = {game + " --autoplay > /dev/null 2>&1",
                                        game + " --screenshot '" + shot.string() + "' > /dev/null 2>&1"};
        int status = 0;
        for (const std::string& command : commands)
            if ((status = std::system(command.c_str())) != 0) break;
        std::error_code ec;
        fs::remove_all(data, ec);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game;
        std::string error;
        auto picture = Load(shot, error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width, 1080);
        EXPECT_EQ(picture->height, 1920);
        BoardArea area = Measure(*picture);
        EXPECT_GT(area.colours, 200u) << "the board area is all but one colour";
        EXPECT_GT(area.lumaSpread, 20) << "the board area is flat";
        areas[level] = area;
    }
    for (auto a = areas.begin(); a != areas.end(); ++a)
        for (auto b = std::next(a); b != areas.end(); ++b)
            EXPECT_GE(CellsApart(a->second.thumb, b->second.thumb), 10)
                << "levels " << a->first << " and " << b->first << " show the same board";
}

TEST(LevelShots, TenLevelsBoardsAreDrawnAndDifferent) {
    // Marshmallows on a board without corners, waffles, ice, pass-through cells, chocolate, holes, cages, a
    // pass-through row, rock candy, thick chocolate.
    ShootLevels({9, 13, 20, 27, 41, 51, 61, 73, 81, 91});
}

TEST(LevelShots, TenLaterLevelsBoardsAreDrawnAndDifferent) {
    // Treasures, fences, grass, pests, pollution, magic boxes and the five-moves piece brought in, and the
    // mixes of the levels past 100.
    ShootLevels({101, 141, 161, 191, 250, 301, 341, 371, 385, 400});
}

}  // namespace
