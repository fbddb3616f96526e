// Stored preferences: typed values, keys, persistence, kills, damaged and unusable databases.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/Harness.h"

// Exercises the preference store through its public calls and, where the file itself matters,
// through SQLite directly. The store is one per process, opens on the first call after a Close and
// follows the persistent data path, so tests use Close to imitate a restart. The kill test spawns
// a separate program that writes numbered steps, kills it and checks what the next open finds. The
// last groups put damaged files, an unusable path or a second connection's lock in the way, and
// check that saved values are neither lost nor silently replaced by defaults.
extern char** environ;

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// The harness is a member, so it exists before SetUp and outlives TearDown. Closing in TearDown
// therefore happens while the data directory is still there, and closing in SetUp drops a database
// left open on another directory.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }

    fs::path DbFile() const { return harness.dataDir() / "prefs.sqlite"; }

    // Looks in the harness's top directory only. The rfind at position 0 is a "starts with" test,
    // and names containing "-wal" are left out so that a write-ahead log moved along with its
    // database is not counted as a second one.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(harness.dataDir()))
            if (e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0 &&
                e.path().filename().string().find("-wal") == std::string::npos)
                out.push_back(e.path());
        return out;
    }

    engine::testing::Harness harness;
};

// Binary mode and a whole-buffer copy keep nul bytes and line ends, so results can be compared
// byte for byte. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// ---- values and keys
// -----------------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, ValuesComeBackExactlyAfterReopening) {
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX, 123456789};
    // These are values that a detour through text or a narrower type would change. 16777217 is one
    // above 2^24 and has no float of its own, so the literal is already rounded to 16777216 and
    // that is the value expected back.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -3.4e38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            16777217.0f};
    // The explicit length 10 keeps the nul byte and what follows it; built from the bare literal,
    // the string would stop at "nul".
    const std::string strings[] = {"", "plain", "中文 text", std::string("nul\0inside", 10),
                                   std::string(100000, 'x')};
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
        PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    // Kept out of the table because NaN does not equal itself, so it needs isnan below. SQLite
    // also turns a bound NaN into NULL, which makes it a special case for a store built on it.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // Makes the reads below come from the file and not from an open store.
    PlayerPrefs::Close();

    // The default 7 is not among the stored values, so a lost entry cannot pass for a kept one.
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = PlayerPrefs::GetFloat("f" + std::to_string(i), 7);
        // -0.0f == 0.0f is true, so the comparison alone would miss a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
        EXPECT_EQ(got, floats[i]) << i;
    }
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "default"), strings[i]) << i;
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 7)));
    EXPECT_EQ(harness.log().ErrorCount(), 0) << harness.log().Dump();
}

TEST_F(PlayerPrefsTest, AReadOfAnotherTypeGivesTheDefault) {
    // Each row sets the key with one type; only the getter of that type sees the value.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> set;
        int typeIndex;  // 0 int, 1 float, 2 string
    };
    const Case cases[] = {
        {"int", [](const std::string& k) { PlayerPrefs::SetInt(k, 42); }, 0},
        {"float", [](const std::string& k) { PlayerPrefs::SetFloat(k, 42.0f); }, 1},
        {"string", [](const std::string& k) { PlayerPrefs::SetString(k, "42"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is the same in each round, so a set must replace the type along with the value.
        // After the float row, for example, GetInt has to give -5 and not the 42 from the first
        // row.
        c.set("key");
        EXPECT_EQ(PlayerPrefs::GetInt("key", -5), c.typeIndex == 0 ? 42 : -5);
        EXPECT_EQ(PlayerPrefs::GetFloat("key", -5.0f), c.typeIndex == 1 ? 42.0f : -5.0f);
        EXPECT_EQ(PlayerPrefs::GetString("key", "none"), c.typeIndex == 2 ? "42" : "none");
        EXPECT_TRUE(PlayerPrefs::HasKey("key"));
    }
}

TEST_F(PlayerPrefsTest, HasDeleteAndDeleteAll) {
    // An empty key, one that would break a statement pasted together from text, one outside ASCII
    // and one with path characters: all must be treated as plain data.
    const std::string keys[] = {"", "'; DROP TABLE prefs; --", "键", "a.b/c"};
    for (auto& k : keys) {
        EXPECT_FALSE(PlayerPrefs::HasKey(k));
        PlayerPrefs::SetString(k, "v:" + k);
    }
    for (auto& k : keys) EXPECT_EQ(PlayerPrefs::GetString(k), "v:" + k);
    PlayerPrefs::DeleteKey(keys[1]);
    // Deleting an unknown key must do nothing, which the keys checked below confirm.
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey(keys[1]));
    EXPECT_EQ(PlayerPrefs::GetString(keys[1], "gone"), "gone");
    EXPECT_TRUE(PlayerPrefs::HasKey(keys[0]));
    EXPECT_TRUE(PlayerPrefs::HasKey(keys[2]));

    PlayerPrefs::DeleteAll();
    // Reopening shows that the deletion reached the file.
    PlayerPrefs::Close();
    for (auto& k : keys) EXPECT_FALSE(PlayerPrefs::HasKey(k));
    PlayerPrefs::SetInt("after", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(PlayerPrefsTest, FollowsTheDataDirectory) {
    fs::path a = harness.dataDir() / "a", b = harness.dataDir() / "b";
    // There is no Close between the switches in this test, so the store itself has to notice that
    // the path changed and open the other database.
    engine::Application::SetPersistentDataPath(a.string());
    PlayerPrefs::SetInt("where", 1);
    engine::Application::SetPersistentDataPath(b.string());
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    engine::Application::SetPersistentDataPath(a.string());
    // Still 1, so the 2 was written to b and not here.
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
    EXPECT_TRUE(fs::exists(b / "prefs.sqlite"));
}

TEST_F(PlayerPrefsTest, SaveMovesChangesIntoTheDatabaseFile) {
    PlayerPrefs::SetString("saved", "yes");
    PlayerPrefs::Save();
    // The database file alone, without its write-ahead log, must hold the value.
    fs::path copyDir = harness.dataDir() / "copy";
    fs::create_directories(copyDir);
    fs::copy_file(DbFile(), copyDir / "prefs.sqlite");
    sqlite3* db = nullptr;
    // Read through SQLite itself and read-only, so the check neither relies on PlayerPrefs nor
    // repairs the copy on opening.
    ASSERT_EQ(sqlite3_open_v2((copyDir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'saved'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement and is valid only until it is finalized, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "yes");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// ---- kills
// -----------------------------------------------------------------------------------------------------

struct Child {
    // Both fields stay -1 when the child could not be started, which the caller checks before
    // using them.
    pid_t pid = -1;
    int out = -1;
};

// Runs the helper program with the data directory and first step as arguments and its standard
// output on a pipe. On success the caller owns both results: it must close out and wait for pid.
Child StartChild(const fs::path& dataDir, int firstStep) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so the write end has to be duplicated onto
    // standard output before it is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string path = TESSEL_PREFS_CHILD, dir = dataDir.string(), step = std::to_string(firstStep);
    char* argv[] = {path.data(), dir.data(), step.data(), nullptr};
    Child child;
    int rc = posix_spawn(&child.pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end. While it stayed open, the pipe would never reach end
    // of file after the child's death, and reading the remaining lines would run into the timeout.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return {};
    }
    child.out = fds[0];
    return child;
}

// Reads whole lines until `want` of them came (or, with want < 0, until end of file). Bounded in real time.
bool ReadSteps(int fd, std::string& pending, std::vector<int>& steps, int want) {
    // Counts the lines completed in this call. An unfinished line stays in pending, so the next
    // call with the same string can complete it.
    int got = 0;
    char buf[4096];
    while (want < 0 || got < want) {
        pollfd p{fd, POLLIN, 0};
        // The 20 seconds apply to each wait, not to the whole call, and running out of them counts
        // as failure.
        if (poll(&p, 1, 20000) <= 0) return false;
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) return false;
        // End of file is the goal when everything was asked for, but means the child stopped too
        // early when a number of lines was.
        if (n == 0) return want < 0;
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        // One read can bring several lines, so more than want may be added. They are all kept,
        // since each is a finished step.
        while ((nl = pending.find('\n')) != std::string::npos) {
            steps.push_back(std::stoi(pending.substr(0, nl)));
            pending.erase(0, nl + 1);
            ++got;
        }
    }
    return true;
}

TEST_F(PlayerPrefsTest, KeysReportedAsSetSurviveKills) {
    // The fixed seed repeats the same report counts and delays from run to run, though the exact
    // point at which the kill lands still depends on timing.
    std::mt19937 rng(20260101);
    // Per slot, the steps its keys may hold: the last reported one, and any step a kill cut short after it
    // (in this round or an earlier one) until a later report overwrites the slot. Each key may be at any of
    // them, as a cut step writes some keys and not others.
    std::map<int, std::set<int>> allowed;
    std::set<int> reported;  // slots with a reported step; the others may still be unset
    int nextStep = 0;
    const int rounds = 25;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child = StartChild(harness.dataDir(), nextStep);
        ASSERT_GT(child.pid, 0);
        std::string pending;
        std::vector<int> steps;
        // Waits for 1 to 60 reports, so some rounds end early and others after many rewrites of
        // the same slots.
        bool ok = ReadSteps(child.out, pending, steps, 1 + static_cast<int>(rng() % 60));
        // Kill at a random moment within a step, not only right after a report.
        usleep(rng() % 3000);
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or close its
        // database.
        kill(child.pid, SIGKILL);
        int status = 0;
        // Once this returns the child is gone, so it can write nothing more when the database is
        // opened below.
        waitpid(child.pid, &status, 0);
        // Lines already in the pipe were written before the kill: those steps had finished too.
        ok = ReadSteps(child.out, pending, steps, -1) && ok;
        close(child.out);
        ASSERT_TRUE(ok) << "child gave no reports";
        // Had the child ended on its own, the round would say nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself";
        ASSERT_FALSE(steps.empty());
        for (int s : steps) {
            // A report replaces the whole set: after step 23 is reported, slot 3 may hold 23 and
            // nothing older.
            allowed[s % 10] = {s};
            reported.insert(s % 10);
        }
        // The step after the last report may have been under way. If 41 was the last report, slot
        // 2 might go from {32} to {32, 42}, as 42 may have reached some of its keys.
        const int inFlight = steps.back() + 1;
        allowed[inFlight % 10].insert(inFlight);

        // A restart: open the database the child left behind.
        PlayerPrefs::Close();
        for (const auto& [slot, held] : allowed) {
            std::string k = std::to_string(slot), seen;
            for (int step : held) seen += " " + std::to_string(step);
            // A slot never reported may be unset: a cut step need not have written any of its keys.
            const bool unset = !reported.count(slot);
            // Steps start at 0 and texts with "v", so -1 and an empty string can only mean that
            // the key is missing.
            int i = PlayerPrefs::GetInt("int" + k, -1);
            float f = PlayerPrefs::GetFloat("float" + k, -1);
            std::string t = PlayerPrefs::GetString("text" + k);
            bool intOk = unset && i == -1, floatOk = unset && f == -1, textOk = unset && t.empty();
            for (int step : held) {
                intOk = intOk || i == step;
                // The three keys of a slot carry the same step in different forms. For step 12
                // they are int2 = 12, float2 = 12.5 and text2 = "v12", and halves of numbers this
                // small are exact in a float.
                floatOk = floatOk || f == static_cast<float>(step) + 0.5f;
                textOk = textOk || t == "v" + std::to_string(step);
            }
            EXPECT_TRUE(intOk) << "int" << k << " = " << i << ", allowed" << seen;
            EXPECT_TRUE(floatOk) << "float" << k << " = " << f << ", allowed" << seen;
            EXPECT_TRUE(textOk) << "text" << k << " = " << t << ", allowed" << seen;
        }
        PlayerPrefs::Close();
        // Skips the step that may have been cut, so its number is not written again by the next
        // child. A value found later then points to one child alone.
        nextStep = inFlight + 1;
    }
    // Every round accounts for at least two successive steps, one reported and one possibly cut,
    // so 25 rounds span 50 or more and reach all ten slots.
    EXPECT_EQ(allowed.size(), 10u);
    EXPECT_EQ(harness.log().ErrorCount(), 0) << harness.log().Dump();
}

// ---- damaged, unreadable and locked databases
// ----------------------------------------------------------------

// A real database with enough rows to span many pages, closed cleanly.
std::string MakeFullDatabase(const fs::path& dir) {
    // The path stays on dir after the return. The damage test depends on this, as its later calls
    // open the database there.
    engine::Application::SetPersistentDataPath(dir.string());
    // 400 values of 300 characters make about 120000 bytes, well over the 64 KB the damage test
    // asks for.
    for (int i = 0; i < 400; ++i)
        PlayerPrefs::SetString("row" + std::to_string(i), std::string(300, 'a' + i % 26));
    PlayerPrefs::Close();
    return ReadFile(dir / "prefs.sqlite");
}

// The bytes of a database whose prefs table has other columns.
std::string OtherShapeDatabase(const fs::path& scratch) {
    // The result is a sound SQLite file, so only a look at the table's columns can tell that it is
    // not this store's database.
    fs::path file = scratch / "other-shape.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('row1', 'x')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = ReadFile(file);
    // Leaves nothing behind in the scratch directory, which is also the harness's data directory.
    fs::remove(file);
    return bytes;
}

TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideAndTheGameGoesOnWithDefaults) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& good)> damage;
        // Whether the store must log an error and move the file aside. When false, the file is
        // expected to be used as a new, empty store.
        bool damaged;
        bool otherSavedFile = false;  // the data directory holds another saved file beside the store
    };
    const fs::path scratch = harness.dataDir();
    // An empty file by itself passes as a store that was never filled. Beside other saved files
    // the same empty file is treated as damage, because a directory in use should have had
    // preferences.
    const Case cases[] = {
        {"garbage", [](const std::string&) { return std::string(8192, 'Z'); }, true},
        {"text file", [](const std::string&) { return std::string("{\"lang\": \"en\"}\n"); }, true},
        {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); }, true},
        {"pages overwritten",
         [](const std::string& good) {
             std::string bad = good;
             // Changes every seventh byte from offset 4096 on. The start of the file with its
             // SQLite header stays intact, so checking the header alone would not find this
             // damage.
             for (size_t i = 4096; i < bad.size(); i += 7) bad[i] = static_cast<char>(i * 31);
             return bad;
         },
         true},
        {"empty file", [](const std::string&) { return std::string(); }, false},
        {"empty file among saved files", [](const std::string&) { return std::string(); }, true, true},
        {"a table of another shape", [&](const std::string&) { return OtherShapeDatabase(scratch); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory for each case, so files moved aside in one are not counted in another.
        fs::path dir = harness.dataDir() / c.name;
        std::string good = MakeFullDatabase(dir);
        ASSERT_GT(good.size(), 64u * 1024);
        std::string bad = c.damage(good);
        // MakeFullDatabase has closed the store, so no open connection is working on the file
        // while it is replaced.
        WriteFile(dir / "prefs.sqlite", bad);
        if (c.otherSavedFile) {
            fs::create_directories(dir / "Update");
            WriteFile(dir / "Update" / "Levels_!_Level_1", "a downloaded level");
        }
        // From here on the log belongs to this case, so the error checks below do not see earlier
        // ones.
        harness.log().Clear();

        // The first call after the swap opens the file. row1 was in the good database, so getting
        // the default shows that none of the damaged content is used.
        EXPECT_EQ(PlayerPrefs::GetString("row1", "default"), "default");
        EXPECT_FALSE(PlayerPrefs::HasKey("row2"));
        // The replacement store must also take writes and keep them over a reopen.
        PlayerPrefs::SetInt("fresh", 5);
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 5);

        // Looks in the case's own directory, which AsideFiles does not cover, and counts logs too:
        // exactly one file may have been moved.
        std::vector<fs::path> aside;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0)
                aside.push_back(e.path());
        if (c.damaged) {
            EXPECT_TRUE(harness.log().Contains("damaged", engine::LogLevel::Error)) << harness.log().Dump();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), bad) << "the damaged file is kept as it was";
        } else {
            EXPECT_EQ(harness.log().ErrorCount(), 0) << harness.log().Dump();
            EXPECT_TRUE(aside.empty());
        }
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AnUnusablePathIsLoggedOnceAndGivesDefaults) {
    fs::create_directories(DbFile());  // a directory where the file should be
    // Repeats reads, writes, deletes and saves so that an error logged per call or per failed open
    // would push the count past one.
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::SetInt("k", i);
        // The write is dropped without being remembered in memory, so the default comes back.
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
    EXPECT_EQ(harness.log().Count("PlayerPrefs", engine::LogLevel::Error), 1) << harness.log().Dump();
    EXPECT_TRUE(AsideFiles().empty()) << "an unusable path is not damage";
    EXPECT_TRUE(fs::is_directory(DbFile()));
}

// Another program's connection holding the database: the write lock, or with `exclusive` reads too.
class OtherProgram {
public:
    OtherProgram(const fs::path& file, bool exclusive) {
        // Nobody may share the file with an exclusive holder: this game comes to it afterwards.
        if (exclusive) PlayerPrefs::Close();
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
        // write. The exclusive form also writes a row, which needs the prefs table to exist with
        // three columns, so callers store a value first.
        const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                      "INSERT OR REPLACE INTO prefs VALUES ('other', 1, 1)"
                                    : "BEGIN IMMEDIATE";
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    /// Lets go without changing anything.
    void Release() {
        // Can run twice, once from a retry and again from the destructor, so a connection already
        // closed is left alone.
        if (!db_) return;
        // Undoes the row inserted by the exclusive form.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    ~OtherProgram() { Release(); }

private:
    sqlite3* db_ = nullptr;
};

// Thrown by the tests' onGiveUp handler to get out of the blocked call and carry its message to
// the test.
struct GaveUp {
    std::string message;
};

// What the game does while the database is busy, each with what must hold once it is free again.
struct BusyCase {
    const char* name;
    bool exclusive;  // the other program blocks reads too
    std::function<void()> call;
    std::function<void()> check;  // after a finished call
};

// The read case does its check inside the call, because the value returned while waiting is what
// matters; its check afterwards is empty. Its exclusive flag closes the store first, so the call
// has to open the database as well as read it.
std::vector<BusyCase> BusyCases() {
    return {
        {"set", false, [] { PlayerPrefs::SetInt("during", 7); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("during"), 7); }},
        {"set string", false, [] { PlayerPrefs::SetString("text", "kept"); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("text"), "kept"); }},
        {"delete", false, [] { PlayerPrefs::DeleteKey("before"); },
         [] { EXPECT_FALSE(PlayerPrefs::HasKey("before")); }},
        {"open and read", true,
         [] { EXPECT_EQ(PlayerPrefs::GetInt("before", -1), 1) << "never the default"; }, [] {}},
    };
}

TEST_F(PlayerPrefsTest, ABusyDatabaseIsWaitedForAndNothingIsLost) {
    for (const BusyCase& c : BusyCases()) {
        SCOPED_TRACE(c.name);
        // Also creates the database and its table, which the other connection needs for its lock.
        PlayerPrefs::SetInt("before", 1);
        harness.log().Clear();
        OtherProgram other(DbFile(), c.exclusive);
        int retries = 0;
        // The other program lets go after two more tries; the limit is far away.
        PlayerPrefs::SetBusyPolicy({.limit = std::chrono::minutes(5),
                                    .beforeRetry =
                                        [&] {
                                            // The lock goes during the second retry callback and
                                            // the attempt after it succeeds, so the count ends at
                                            // exactly 2. A third would mean that the freed
                                            // database was not noticed.
                                            if (++retries == 2) other.Release();
                                        },
                                    .onGiveUp = [](const std::string& m) { throw GaveUp{m}; }});
        c.call();
        EXPECT_EQ(retries, 2) << "the call waited for the other program";
        // The policy's callback refers to retries and other, so it must be dropped before this
        // round's locals go.
        PlayerPrefs::ResetBusyPolicy();
        // Makes the check read what was stored in the file.
        PlayerPrefs::Close();
        c.check();
        EXPECT_EQ(harness.log().ErrorCount(), 0) << harness.log().Dump();
        EXPECT_TRUE(AsideFiles().empty());
    }
}

TEST_F(PlayerPrefsTest, ABusyDatabasePastTheLimitStopsTheGameInsteadOfPlayingOnDefaults) {
    for (const BusyCase& c : BusyCases()) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("before", 1);
        // A value for "during" must not be left over from elsewhere, as this test is about writes
        // that do not happen.
        PlayerPrefs::DeleteKey("during");
        harness.log().Clear();
        {
            // The inner block ends the other connection, and with it the lock, before the checks
            // below open the database again.
            OtherProgram other(DbFile(), c.exclusive);
            int retries = 0;
            PlayerPrefs::SetBusyPolicy({.limit = std::chrono::milliseconds(300),
                                        .beforeRetry = [&] { ++retries; },
                                        .onGiveUp = [](const std::string& m) { throw GaveUp{m}; }});
            try {
                c.call();
                // Reached only when the call returned instead of giving up, which would mean a
                // lost write or a read answered during the lock.
                ADD_FAILURE() << "the call went on while the database was busy";
            } catch (const GaveUp& gaveUp) {
                EXPECT_NE(gaveUp.message.find("is kept busy by another program"), std::string::npos)
                    << gaveUp.message;
            }
            EXPECT_GE(retries, 1) << "tried again before giving up";
            EXPECT_TRUE(harness.log().Contains("is kept busy by another program", engine::LogLevel::Error));
            // Needed inside the block, since the callback refers to the retries counter declared
            // here.
            PlayerPrefs::ResetBusyPolicy();
        }
        PlayerPrefs::Close();
        // In the "delete" case this also shows that the abandoned delete was not carried out
        // later.
        EXPECT_EQ(PlayerPrefs::GetInt("before"), 1) << "nothing already saved was touched";
        EXPECT_TRUE(AsideFiles().empty()) << "a busy database is not damage";
    }
}

}  // namespace
