#pragma once
// The command line of tessel-match. One parser serves players and checks alike.

#include <optional>
#include <string>
#include <vector>

namespace tessel {

struct AppOptions {
    bool headless = false;
    std::string dataDir;           // empty: $XDG_DATA_HOME/tessel-match or ~/.local/share/tessel-match
    std::optional<uint64_t> seed;  // absent: seeded from the clock
    std::optional<int64_t> now;    // Unix seconds the clocks start at (default 2026-01-01 00:00:00 UTC)
    std::string scene;             // start scene (default "Splash")
    int level = 0;                 // start a level directly
    std::string levelFile;         // play one level read from a file in the level format
    bool autoplay = false;
    int runs = 1;
    std::string script;
    bool dumpState = false;
    std::string screenshot;
    bool tv = false;
    bool dev = false;              // the map shows the developer panel's button
    int frames = -1;               // headless: run this many frames, then exit
};

/// Outcome of parsing: the options, or an exit code and the text to print.
struct ParseResult {
    AppOptions options;
    bool exit = false;     // stop now with `exitCode`
    int exitCode = 0;
    std::string message;   // printed to stdout for help, to stderr for errors
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

/// The data directory the options name, made absolute.
std::string ResolveDataDir(const AppOptions& options);

}  // namespace tessel
