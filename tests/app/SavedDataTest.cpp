// The saved data of a data directory, as the tessel-match binary keeps it: one game holds a directory at a
// time (a second one stops before it reads or writes, a killed one leaves it free at once), a store that
// cannot serve the game is set aside and the game plays and saves on a fresh one, and a store another
// program keeps busy stops the game instead of letting it play on defaults.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/json/JObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/app/BinaryRun.h"

extern char** environ;

namespace {

using namespace apptest;
using Tessel::Data::Json::JObject;
using Tessel::Security::PlayerPrefsAES;

/// The saved values of a data directory, read (and written) as the game does, with the shipped key.
class SavedValues {
public:
    explicit SavedValues(const fs::path& dataDir) : resources_(engine::Application::resourcesPath()) {
        engine::PlayerPrefs::Close();
        engine::Application::SetResourcesPath(
            (fs::path(TESSEL_SOURCE_DIR_BUILT) / "assets" / "Resources").string());
        engine::Application::SetPersistentDataPath(dataDir.string());
    }
    ~SavedValues() {
        engine::PlayerPrefs::Close();  // the store is free for the next game
        engine::Application::SetResourcesPath(resources_);
    }
    std::string Get(const std::string& key) { return PlayerPrefsAES::GetString(key, ""); }
    void Set(const std::string& key, const std::string& value) { PlayerPrefsAES::SetString(key, value); }
    /// A level's stored result: {stars, score}, or {-1, -1} when there is none.
    std::pair<int, int> Result(int level) {
        JObject levels = JObject::OptParse(Get("levelData"));
        JObject result = levels["lvNum" + std::to_string(level)].GetObject();
        if (result == nullptr) return {-1, -1};
        return {result["lvStar"].OptInt(-1), result["lvScore"].OptInt(-1)};
    }

private:
    std::string resources_;
};

/// A field of a bot's run line ("stars", "score"), or -1.
int Field(const std::string& line, const std::string& name) {
    size_t at = line.find("\"" + name + "\": ");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + name.size() + 4);
}

/// The best stars and score among a bot's run lines for one level.
std::pair<int, int> Best(const std::vector<std::string>& lines) {
    std::pair<int, int> best{-1, -1};
    for (const std::string& line : lines) {
        if (line.find("\"result\"") == std::string::npos) continue;
        best.first = std::max(best.first, Field(line, "stars"));
        best.second = std::max(best.second, Field(line, "score"));
    }
    return best;
}

/// A game started in the background with its standard output on a pipe.
struct Running {
    pid_t pid = -1;
    int out = -1;
    std::string pending;

    /// The next whole line, or false when none came within `seconds` of real time (a bound, not a timing).
    bool ReadLine(std::string& line, int seconds = 120) {
        char buf[4096];
        while (true) {
            if (size_t nl = pending.find('\n'); nl != std::string::npos) {
                line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                return true;
            }
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, seconds * 1000) <= 0) return false;
            ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) return false;
            pending.append(buf, static_cast<size_t>(n));
        }
    }
    /// Kills it without any chance to clean up and reaps it.
    void KillHard() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
    ~Running() {
        KillHard();
        if (out >= 0) close(out);
    }
};

class SavedData : public BinaryRunTest {
protected:
    fs::path Data() const { return dir / "data"; }

    Outcome Game(const std::string& args) {
        return Exec("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --data-dir " + DataDir() + " " + args);
    }

    void Start(Running& game, const std::vector<std::string>& args) {
        std::vector<std::string> all = {
            "env",        "-u",         "DISPLAY",      "-u", "WAYLAND_DISPLAY", TESSEL_MATCH_BINARY,
            "--headless", "--data-dir", Data().string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        int rc = posix_spawnp(&game.pid, "env", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        game.out = fds[0];
        ASSERT_EQ(rc, 0);
    }

    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(Data())) {
            std::string name = e.path().filename().string();
            if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }
};

TEST_F(SavedData, OneGamePerDataDirectoryAndAKilledGameLeavesItFree) {
    // The first game plays level 1 again and again; once it has reported a run it holds the directory.
    Running first;
    Start(first, {"--level", "1", "--autoplay", "--runs", "1000", "--seed", "11"});
    std::vector<std::string> reported(1);
    ASSERT_TRUE(first.ReadLine(reported[0]));

    Outcome second = Game("--level 2 --autoplay --seed 5");
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_NE(second.err.find("is in use by another game"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "") << "the second game played";

    // The first goes on undisturbed, then is killed in the middle of its runs.
    std::string line;
    ASSERT_TRUE(first.ReadLine(line));
    reported.push_back(line);
    first.KillHard();
    while (first.ReadLine(line, 1)) reported.push_back(line);  // lines already written before the kill

    // A new game starts at once and saves its own result beside the first's.
    Outcome third = Game("--level 2 --autoplay --seed 5");
    ASSERT_EQ(third.status, 0) << third.err;
    SavedValues saved(Data());
    auto [stars1, score1] = saved.Result(1);
    auto [best1Stars, best1Score] = Best(reported);
    // A run in flight at the kill may have saved more than was reported, never less.
    EXPECT_GE(stars1, best1Stars) << "the first game's results are whole";
    EXPECT_GE(score1, best1Score);
    EXPECT_GE(best1Stars, 0) << "the first game reported a result";
    EXPECT_EQ(saved.Result(2), Best(Lines(third.out)));
}

// A store that cannot serve the game, each case ending in a game that plays and saves.
TEST_F(SavedData, AStoreThatCannotServeTheGameIsSetAsideAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> damage;
        const char* logged;  // the line that tells the player what was kept aside
        bool storeAside;     // the store file itself was moved aside
    };
    const Case cases[] = {
        {"garbage",
         [](const fs::path& data) { std::ofstream(data / "prefs.sqlite") << std::string(8192, 'Z'); },
         "is damaged (", true},
        {"a table of another shape",
         [](const fs::path& data) {
             for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
                 fs::remove(data / file);
             sqlite3* db = nullptr;
             sqlite3_open((data / "prefs.sqlite").c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b')",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "is damaged (its prefs table has another shape)", true},
        {"an empty file among saved files",
         [](const fs::path& data) {
             std::ofstream(data / "prefs.sqlite", std::ios::trunc);
             std::ofstream(data / "Update" / "Sprites_!_banner") << "a downloaded file";
         },
         "is damaged (an empty file among saved files)", true},
        {"results that are not an object",
         [](const fs::path& data) { SavedValues(data).Set("levelData", "[\"lvNum1\", 3]"); },
         "is not an object; kept aside as \"levelData.unreadable\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        // A game that has played once: a store and a download directory.
        ASSERT_EQ(Game("--level 3 --autoplay --seed 2").status, 0);
        c.damage(Data());
        std::string before = Slurp(Data() / "prefs.sqlite");

        Outcome run = Game("--level 1 --autoplay --runs 2 --seed 7");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
        if (c.storeAside) {
            std::vector<fs::path> aside = Aside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(Slurp(aside[0]) == before) << "the store is kept as it was";
        }
        {
            SavedValues saved(Data());
            EXPECT_EQ(saved.Result(1), Best(Lines(run.out))) << "the game saved its result";
            if (!c.storeAside) {
                EXPECT_EQ(saved.Get("levelData.unreadable"), "[\"lvNum1\", 3]");
            }
        }
        // The next game finds what the last one saved and adds to it, with nothing more to set aside.
        Outcome next = Game("--level 2 --autoplay --seed 4");
        ASSERT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(next.err.find("aside"), std::string::npos) << next.err;
        SavedValues saved(Data());
        EXPECT_EQ(saved.Result(1), Best(Lines(run.out)));
        EXPECT_EQ(saved.Result(2), Best(Lines(next.out)));
    }
}

TEST_F(SavedData, AStoreKeptBusyByAnotherProgramStopsTheGame) {
    ASSERT_EQ(Game("--level 1 --autoplay --seed 3").status, 0);
    std::pair<int, int> before = SavedValues(Data()).Result(1);

    // Another program holds the store's write lock for longer than the game waits (5 s of real time).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((Data() / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Outcome run = Game("--level 2 --autoplay --seed 5");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("is kept busy by another program"), std::string::npos) << run.err;
    SavedValues saved(Data());
    EXPECT_EQ(saved.Result(1), before) << "nothing was written over";
}

TEST_F(SavedData, ADamagedDownloadedLevelBundleLeavesTheShippedLevelsPlayable) {
    // The download of levels 1 to 50, cut off in the middle.
    fs::create_directories(Data() / "Update");
    std::ofstream(Data() / "Update" / "Levels_!_Level_50") << "TSLB" << std::string(300, '\x01');
    for (int level : {1, 50}) {
        SCOPED_TRACE(level);
        Outcome run = Game("--level " + std::to_string(level) + " --autoplay --seed 3");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(Lines(run.out).size(), 1u) << run.out;
        EXPECT_NE(run.out.find("\"result\""), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find("set aside") != std::string::npos, level == 1) << "said once: " << run.err;
    }
    EXPECT_FALSE(fs::exists(Data() / "Update" / "Levels_!_Level_50"));
    EXPECT_TRUE(fs::exists(Data() / "Update" / "damaged" / "Levels_!_Level_50"));
}

}  // namespace
