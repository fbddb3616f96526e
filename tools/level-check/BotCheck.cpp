/*
 * Takes level texts out of a file and has the game's bot play one of them over several seeds in a
 * headless world. LevelTexts supplies the number and text pairs that PlayLevelWithBot expects. The
 * latter sets up the process on its first call, hands the text to the bot through a temporary file
 * and adds the bot's results up in a BotLevelReport, which ToJson prints as one line.
 */
#include "tools/level-check/BotCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "app/AppOptions.h"
#include "app/AutoPlayer.h"
#include "app/RegisterAllTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/render/FontTextMeasurer.h"
#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelFileReader.h"
#include "tools/level-check/LevelCheck.h"

#ifndef TESSEL_ASSETS_DIR
// Used when the build does not define the folder. It is relative, so it then depends on the
// working directory.
#define TESSEL_ASSETS_DIR "assets"
#endif

namespace {

namespace fs = std::filesystem;

// The environment variable wins over the built-in folder; set but empty counts as not set.
std::string AssetsDir() {
    if (const char* env = std::getenv("TESSEL_ASSETS"); env && *env) return env;
    return TESSEL_ASSETS_DIR;
}

// The length is tested first because the sizes are unsigned: a tail longer than the string would
// make the subtraction wrap.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The headless game the bot plays in, set up once per process as the app sets up a headless run.
void PrepareOnce() {
    // The settings are global to the process, so later calls return at once, and a change to
    // TESSEL_ASSETS after the first call has no effect.
    static bool done = false;
    if (done) return;
    done = true;
    std::string assets = AssetsDir();
    engine::Application::SetResourcesPath(assets + "/Resources");
    engine::Application::SetStreamingAssetsPath(assets + "/StreamingAssets");
    engine::Application::SetScenesPath(assets + "/Scenes");
    engine::Application::SetHeadless(true);
    engine::RegisterAudioTypes();
    engine::UseFontMeasurer();
    tessel::RegisterAllTypes();
    // Every level loads the same pieces and screens: load them once for all the levels of the run.
    engine::Resources::SetRetainLoaded(true);
}

}  // namespace

std::string BotLevelReport::ToJson() const {
    std::ostringstream out;
    // Four significant digits, not four decimals: a mean of 12.3456 is written as 12.35. Integers
    // are not affected.
    out.precision(4);
    out << "{\"level\": " << level << ", \"runs\": " << runs << ", \"won\": " << won
        << ", \"winRate\": " << winRate() << ", \"meanStars\": " << meanStars
        << ", \"meanMovesLeft\": " << meanMovesLeft << ", \"maxStars\": " << maxStars << ", \"outcomes\": \""
        << outcomes << "\", \"scores\": [";
    for (size_t i = 0; i < scores.size(); ++i) out << (i ? ", " : "") << scores[i];
    out << "]}";
    return out.str();
}

// An asset that cannot be parsed gives an empty list too, with no reason passed on. A single level
// file gives one pair without its text being looked at.
std::vector<std::pair<int, std::string>> LevelTexts(const std::string& path) {
    std::vector<std::pair<int, std::string>> levels;
    std::optional<std::string> text = engine::Files::ReadInputFile(path, nullptr);
    if (!text) return levels;
    if (!EndsWith(path, LevelAsset::kExtension)) {
        levels.emplace_back(SingleFileLevel(path), *text);
        return levels;
    }
    auto asset = LevelAsset::Parse(*text, nullptr);
    if (!asset) return levels;
    for (const auto& entry : asset->levelAsset) {
        int level = 0;
        // Entries named "0" or "abc" are dropped silently; repeated numbers are all kept, in file
        // order.
        if (LevelFileReader::ParseInt(entry->name, &level) && level > 0)
            levels.emplace_back(level, entry->text);
    }
    return levels;
}

bool PlayLevelWithBot(int level, const std::string& text, int runs, uint64_t seed, BotLevelReport& report,
                      std::string* error) {
    PrepareOnce();
    // The bot reads a level file: the level's text goes to a file of its own for the length of the runs.
    std::random_device rd;
    // The random numbers in the name keep checkers that run at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() /
                   ("tessel-level-check-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path file = dir / (std::to_string(level) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before the bot opens it.
    std::ofstream(file, std::ios::binary) << text;

    tessel::AppOptions options;
    options.headless = true;
    // The game is given at least level 1, while the report keeps the number the caller passed.
    options.level = level > 0 ? level : 1;
    options.levelFile = file.string();
    options.autoplay = true;
    options.runs = runs;
    options.seed = seed;
    int status = 0;
    // Clears what a reused report held, since the loop below adds to its counts, letters and
    // scores.
    report = {};
    report.level = level;
    {
        // The block ends the life of the bot and then of the world before the folder with the
        // level file is removed.
        engine::Clocks::Settings clocks;
        clocks.virtualTime = true;
        auto world = std::make_unique<engine::World>(clocks);
        tessel::AutoPlayer bot(options);
        bot.SetQuiet(true);
        status = bot.Run(*world);
        world->Quit();
        int stars = 0, movesLeft = 0;
        for (const auto& r : bot.results()) {
            ++report.runs;
            report.won += r.won ? 1 : 0;
            stars += r.stars;
            movesLeft += r.won ? r.movesLeft : 0;
            report.maxStars = std::max(report.maxStars, r.stars);
            report.outcomes += r.won ? 'W' : 'L';
            report.scores.push_back(r.score);
        }
        // Stars are averaged over all runs, moves left over the won ones. Stars 3, 2, 1, 0 with 5,
        // 7 and 0 moves left in the three wins give 6 / 4 = 1.5 and 12 / 3 = 4. No runs or no wins
        // give 0 instead of a division by zero.
        report.meanStars = report.runs ? static_cast<double>(stars) / report.runs : 0;
        report.meanMovesLeft = report.won ? static_cast<double>(movesLeft) / report.won : 0;
    }
    fs::remove_all(dir, ec);
    // A bot that stops early counts as failed even with status 0. The report then still holds the
    // runs that were finished.
    if (status != 0 || report.runs != runs) {
        if (error) *error = "the game could not play it";
        return false;
    }
    return true;
}
