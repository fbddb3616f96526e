/*
 * Turns the command line into an AppOptions and picks the directory the game saves in. The
 * validators run inside the parser and answer with an error text, where an empty text accepts the
 * value. ParseCommandLine binds the options to its result, parses, then fills in the two values
 * that must stay absent when not given. Errors and help come back as an exit code and a message;
 * nothing is printed here.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Files.h"

namespace tessel {

namespace {

// A file the run reads whole: a regular file of bounded size, so /dev/zero or a FIFO cannot stall the game
// or fill its memory.
const CLI::Validator kInputFile(
    [](std::string& path) {
        std::string why = engine::Files::CheckInputFile(path);
        return why.empty() ? why : path + ": " + why;
    },
    "FILE");

// An empty --data-dir would otherwise pass for one not given, since ResolveDataDir and the bot
// test the string for emptiness.
const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("an empty path names no directory") : ""; },
    "TEXT");

const CLI::Validator kZeroOrMore(
    [](std::string& text) {
        int n = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // Refuses just what reads whole as a negative int, such as "-5"; "abc" passes on to the
        // parser's own conversion, which reports it.
        return ec == std::errc() && end == text.data() + text.size() && n < 0 ? std::string("0 or more") : "";
    },
    "INT");

// Only digits: the unsigned reading of "-1" would wrap round to the largest seed.
bool ReadSeed(const std::string& text, uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && end == text.data() + text.size();
}

const CLI::Validator kSeed(
    [](std::string& text) {
        uint64_t seed = 0;
        return ReadSeed(text, seed) ? std::string() : "a whole number from 0 to 18446744073709551615";
    },
    "UINT64");

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    AppOptions& o = result.options;
    CLI::App cli{"tessel-match: a match-3 puzzle game", "tessel-match"};
    // Bound as text, so that ReadSeed's digits-only rule decides and not the library's number
    // conversion.
    std::string seedText;
    cli.add_flag("--headless", o.headless, "Run without a window (tests, replays, bots)");
    cli.add_option("--data-dir", o.dataDir, "Directory for saved progress and downloads")->check(kNotEmpty);
    auto* seedOpt = cli.add_option("--seed", seedText, "Seed of the random streams")->check(kSeed);
    int64_t now = 0;
    auto* nowOpt = cli.add_option("--now", now, "Unix seconds the clocks start at")
                       ->check(CLI::Range(int64_t{0}, int64_t{253402300799}));
    cli.add_option("--scene", o.scene, "Start in this scene (Splash, Map, Play)");
    cli.add_option("--level", o.level, "Start this level")->check(CLI::Range(1, 100000));
    cli.add_option("--level-file", o.levelFile, "Play one level read from a level file")->check(kInputFile);
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play the level");
    cli.add_option("--runs", o.runs, "With --autoplay: number of seeds to play")->check(CLI::Range(1, 100000));
    cli.add_option("--script", o.script, "Play the level, or a scene, from a script")->check(kInputFile);
    cli.add_flag("--dump-state", o.dumpState, "With --script: print the state after each line");
    cli.add_option("--screenshot", o.screenshot, "Save a PNG screenshot at the end of the run");
    cli.add_flag("--tv", o.tv, "TV mode: remote-control navigation, house ads, QR dialogs");
    cli.add_flag("--dev", o.dev, "Show the developer tools (the map's developer button)");
    // Since "-1" is refused, the default -1 still means that no count was given, while 0 is a
    // valid count.
    cli.add_option("--frames", o.frames, "Run this many frames, then exit")->check(kZeroOrMore);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to stand first, or --help would
        // end with code 2.
        result.exit = true;
        result.exitCode = 0;
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exit = true;
        result.exitCode = 2;
        result.message = std::string("tessel-match: ") + e.what() + "\nRun with --help for the options.";
        return result;
    }
    uint64_t seed = 0;
    if (*seedOpt && ReadSeed(seedText, seed)) o.seed = seed;
    // The value 0 is allowed, so only the option itself can tell whether --now was given.
    if (*nowOpt) o.now = now;
    return result;
}

std::string ResolveDataDir(const AppOptions& options) {
    namespace fs = std::filesystem;
    fs::path dir;
    if (!options.dataDir.empty()) {
        dir = options.dataDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = fs::path(xdg) / "tessel-match";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / ".local" / "share" / "tessel-match";
    } else {
        dir = fs::path(".tessel-match");
    }
    // Normalised as text: "saves/../data" run from /tmp gives /tmp/data, whether or not it exists,
    // and symbolic links are not resolved.
    return fs::absolute(dir).lexically_normal().string();
}

}  // namespace tessel
