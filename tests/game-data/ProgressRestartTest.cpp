// Saved progress outlives the game: one process records progress and is cut off without any shutdown; a
// new process over the same data directory finds all of it.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "tests/game-data/GameDataFixture.h"

extern char** environ;

namespace {

using namespace gamedatatest;

/// Runs the child and gives its exit status and its output.
std::pair<int, std::string> RunChild(const std::string& dataDir, const std::string& resources,
                                     const char* mode) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, ""};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string path = TESSEL_PROGRESS_CHILD;
    char* argv[] = {path.data(), const_cast<char*>(dataDir.c_str()), const_cast<char*>(resources.c_str()),
                    const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return {-1, out};
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::map<std::string, int> Values(const std::string& out) {
    std::map<std::string, int> values;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        auto eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
    }
    return values;
}

TEST(ProgressRestart, ANewProcessOverTheSameDataFindsEverything) {
    frameworktest::TestKeys keys;  // the resources the children read (test keys), plus the shipped data
    for (const char* file : {"Configure.json", "Tuning.json"})
        std::filesystem::copy_file(ShippedResources() / file, keys.dir() / file);
    std::random_device rd;
    auto dataDir = std::filesystem::temp_directory_path() / ("tessel-progress-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);

    auto [writeStatus, writeOut] = RunChild(dataDir.string(), keys.dir().string(), "write");
    ASSERT_EQ(writeStatus, 0) << writeOut;
    auto [readStatus, readOut] = RunChild(dataDir.string(), keys.dir().string(), "read");
    ASSERT_EQ(readStatus, 0) << readOut;
    auto v = Values(readOut);
    EXPECT_EQ(v["opened"], 3) << readOut;
    EXPECT_EQ(v["total"], 5);
    EXPECT_EQ(v["group0"], 5);
    EXPECT_EQ(v["star1"], 3);
    EXPECT_EQ(v["score2"], 800);
    EXPECT_EQ(v["need"], 1) << "level 2 still wants its third star";
    EXPECT_EQ(v["coins"], 250);
    EXPECT_EQ(v["row"], 2);
    EXPECT_EQ(v["lucky"], 4);
    EXPECT_EQ(v["help"], 1);

    // A third start over a fresh directory finds nothing: the values above came from the data directory.
    auto fresh = std::filesystem::temp_directory_path() / ("tessel-progress-" + std::to_string(rd()));
    std::filesystem::create_directories(fresh);
    auto [freshStatus, freshOut] = RunChild(fresh.string(), keys.dir().string(), "read");
    ASSERT_EQ(freshStatus, 0);
    EXPECT_EQ(Values(freshOut)["opened"], 1);
    EXPECT_EQ(Values(freshOut)["coins"], 0);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::remove_all(fresh, ec);
}

}  // namespace
