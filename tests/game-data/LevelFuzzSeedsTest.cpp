// The level readers' fuzz seeds: short enough for the fuzz runs to take whole, and among them a sound level
// file and a level asset whose levels all load, so the runs mutate from levels the game would play.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelFileReader.h"

namespace {

namespace fs = std::filesystem;

TEST(LevelFuzzSeeds, FitTheInputLimitAndHoldSoundLevels) {
    const char* src = std::getenv("TESSEL_SOURCE_DIR");
    fs::path corpus = fs::path(src ? src : TESSEL_SOURCE_DIR_BUILT) / "tests/game-data/fuzz/corpus/level";
    int soundFiles = 0, soundAssets = 0, seeds = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++seeds;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_LE(text.size(), static_cast<size_t>(TESSEL_FUZZ_MAX_LEN))
            << "the fuzz runs would cut it short";
        if (text.size() > static_cast<size_t>(TESSEL_FUZZ_MAX_LEN)) continue;
        LevelSettings settings;
        std::vector<LevelProblem> problems;
        if (LevelFileReader::Read(text, 1, settings, &problems) && problems.empty()) ++soundFiles;
        std::string error;
        if (auto asset = LevelAsset::Parse(text, &error); asset && !asset->levelAsset.empty()) {
            bool all = true;
            for (const auto& level : asset->levelAsset)
                all = all && LevelFileReader::Read(level->text, 1, settings, nullptr);
            soundAssets += all ? 1 : 0;
        }
    }
    EXPECT_GE(seeds, 3);
    EXPECT_GE(soundFiles, 2) << "a plain level and one with blockers";
    EXPECT_GE(soundAssets, 1);
}

}  // namespace
