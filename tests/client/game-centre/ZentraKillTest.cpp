// A child game adding events is killed with SIGKILL after a number of returned writes drawn from a seed
// (printed), a hundred times on one data directory: every file left parses, and every event whose AddLog
// had returned is in the event files.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "framework/json/JToken.h"

extern char** environ;

namespace clienttest {
namespace {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;

constexpr int kRuns = 100;
constexpr int kLanes = 4;
constexpr int kMaxWritesBeforeKill = 16;

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::random_device rd;
        // A kill, unlike a power cut, keeps what reached the kernel: memory-backed files test it as well.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path = base / ("tessel-kill-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct Child {
    pid_t pid = 0;
    FILE* out = nullptr;
};

/// Starts the writer on `dir`, its events numbered from `first`, its clock at `start`.
Child Spawn(const std::string& dir, long first, int64_t start) {
    Child child;
    int out[2];
    if (pipe(out) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = ZENTRA_EVENT_WRITER, dirText = dir;
    std::string firstText = std::to_string(first), startText = std::to_string(start);
    char* argv[] = {program.data(), dirText.data(), firstText.data(), startText.data(), nullptr};
    const int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        child.pid = 0;
        return child;
    }
    child.out = fdopen(out[0], "r");
    return child;
}

/// Lets the writer report `killAfter` returned writes (none: kills it at once), kills it and answers every
/// number it reported, those it wrote while it was being killed included.
std::vector<long> KillAfter(Child child, int killAfter) {
    std::vector<long> reported;
    if (!child.pid) return reported;
    long n = 0;
    while (static_cast<int>(reported.size()) < killAfter && std::fscanf(child.out, "%ld", &n) == 1)
        reported.push_back(n);
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    while (std::fscanf(child.out, "%ld", &n) == 1) reported.push_back(n);
    std::fclose(child.out);
    return reported;
}

/// Every test event in the files left under `dir`, checking that each file parses.
std::set<long> StoredEvents(const std::filesystem::path& dir) {
    std::set<long> stored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "zentra")) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos) continue;  // a write the kill cut short
        std::FILE* f = std::fopen(entry.path().c_str(), "rb");
        EXPECT_NE(f, nullptr) << name;
        if (!f) continue;
        std::string text;
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, got);
        std::fclose(f);
        JToken parsed;
        EXPECT_NO_THROW(parsed = JToken::Parse(text)) << name << ": " << text.substr(0, 200);
        if (parsed == nullptr) continue;
        if (entry.path().parent_path().filename() == "event") {
            EXPECT_TRUE(parsed.IsArray()) << name;
            if (!parsed.IsArray()) continue;
            for (const JToken& event : parsed.AsArray())
                if (event.IsObject() && event["type"].OptString() == "test")
                    stored.insert(event["n"].AsLong());
        } else {
            EXPECT_TRUE(parsed.IsObject()) << name;
        }
    }
    return stored;
}

TEST(ZentraKillTest, EveryReturnedEventSurvivesAKillAndEveryFileParses) {
    const unsigned seed = std::random_device{}();
    std::printf("ZentraKillTest seed %u\n", seed);
    std::mt19937 random(seed);
    // Four data directories at a time, so the children's start-ups overlap.
    struct Lane {
        TempDir dir;
        std::set<long> returned;
        long next = 0;
        int64_t start = 1767225600;
    };
    std::vector<Lane> lanes(kLanes);
    for (int round = 0; round < kRuns / kLanes; ++round) {
        std::vector<Child> children;
        std::vector<int> writes;
        for (Lane& lane : lanes) {
            lane.start += std::uniform_int_distribution<int>(0, 45)(random);  // sessions continue or close
            writes.push_back(std::uniform_int_distribution<int>(0, kMaxWritesBeforeKill)(random));
            children.push_back(Spawn(lane.dir.path.string(), lane.next, lane.start));
        }
        for (size_t i = 0; i < lanes.size(); ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + " lane " +
                         std::to_string(i));
            Lane& lane = lanes[i];
            ASSERT_NE(children[i].pid, 0) << "the writer started";
            const std::vector<long> reported = KillAfter(children[i], writes[i]);
            ASSERT_GE(static_cast<int>(reported.size()), writes[i]) << "the writer ran";
            for (long n : reported) lane.returned.insert(n);
            if (!reported.empty()) lane.next = reported.back() + 1;
            const std::set<long> stored = StoredEvents(lane.dir.path);
            for (long n : lane.returned) ASSERT_TRUE(stored.count(n)) << "event " << n << " was lost";
        }
    }
    size_t total = 0;
    for (const Lane& lane : lanes) total += lane.returned.size();
    EXPECT_GT(total, static_cast<size_t>(kRuns)) << "the runs wrote events";
}

}  // namespace
}  // namespace clienttest
