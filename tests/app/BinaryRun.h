#pragma once
// Running the tessel-match binary from a test as a player or a check would: through the shell, with its
// output and errors captured, in a scratch directory of the test's own.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace apptest {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // the exit status, -1 when the run did not exit by itself
    std::string out, err;
};

/// `s` as one shell word.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The non-empty lines of `text`.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

/// Runs `command` through the shell, its output and errors kept in files of `dir`, and waits for it to end.
inline Outcome RunShell(const std::string& command, const fs::path& dir) {
    std::string cmd = command + " >" + Quote((dir / "out").string()) + " 2>" + Quote((dir / "err").string());
    Outcome r;
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(dir / "out");
    r.err = Slurp(dir / "err");
    return r;
}

/// The JSON states a run dumped (its `--dump-state` lines), in order.
inline std::vector<Tessel::Data::Json::JObject> DumpStates(const std::string& out) {
    std::vector<Tessel::Data::Json::JObject> states;
    for (const std::string& line : Lines(out))
        if (line[0] == '{') states.push_back(Tessel::Data::Json::JObject::Parse(line));
    return states;
}

/// The popups a dumped state shows open, in their order.
inline std::vector<std::string> Popups(const Tessel::Data::Json::JObject& state) {
    std::vector<std::string> out;
    Tessel::Data::Json::JArray popups = state["popups"].GetArray();
    for (int i = 0; popups != nullptr && i < popups.Count(); ++i) out.push_back(popups[i].OptString());
    return out;
}

/// The prefix that runs the binary in a virtual X display (Debian xvfb and xauth). Leak checks are off there:
/// the X libraries keep memory of their own until the process ends.
inline constexpr const char* kWindowPrefix =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x1024x24'";

/// Whether a program is on the path.
inline bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

/// How a run of the binary is made: its name in a trace, the command prefix and the extra arguments.
struct RunMode {
    std::string name, prefix, args;
};

/// Headless, and in a window when a virtual display can be had.
inline std::vector<RunMode> HeadlessAndWindow() {
    std::vector<RunMode> modes = {{"headless", "", "--headless"}};
    if (Have("xvfb-run")) modes.push_back({"window", kWindowPrefix, ""});
    return modes;
}

#ifdef TESSEL_SOURCE_DIR_BUILT
/// A file of tests/app/fixtures.
inline fs::path Fixture(const std::string& name) {
    const char* src = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(src ? src : TESSEL_SOURCE_DIR_BUILT) / "tests" / "app" / "fixtures" / name;
}
#endif

/// A test with a scratch directory `dir`, removed afterwards.
class BinaryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tessel-app-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
#ifdef TESSEL_MATCH_BINARY
    /// Runs `prefix binary args` (the prefix: an env or xvfb-run command) and waits for it to end.
    Outcome Exec(const std::string& prefix, const std::string& args) {
        return RunShell(prefix + " " + Quote(TESSEL_MATCH_BINARY) + " " + args, dir);
    }
#endif
    /// `--script FILE` for a scene script written to the scratch directory.
    std::string ScriptArg(const std::string& script) const {
        std::ofstream(dir / "script.txt") << script;
        return "--script " + Quote((dir / "script.txt").string());
    }
#ifdef TESSEL_SHOTS_DIR
    /// Where a screenshot kept in the build tree goes; an old one is removed first.
    static std::string ShotPath(const std::string& name) {
        fs::create_directories(TESSEL_SHOTS_DIR);
        const fs::path shot = fs::path(TESSEL_SHOTS_DIR) / name;
        fs::remove(shot);
        return shot.string();
    }
#endif
    /// A data directory of the scratch directory, for the binary's --data-dir.
    std::string DataDir(const std::string& name = "data") const {
        return Quote((dir / name).string());
    }

    fs::path dir;
};

}  // namespace apptest
