#include "engine/platform/PlayerPrefs.h"

// Sections: the store (open, damage handling, statements), the public calls.
//
// One table, one row per key: the value keeps its type (int, float or string) so that a read of another type
// gives the caller's default. Every change is its own autocommit transaction in WAL mode with
// synchronous=NORMAL: a commit is in the WAL before the call returns, so a killed process loses nothing
// already set; Save checkpoints the WAL into the database file and syncs it.
//
// Busy: another connection holding the write lock makes a call wait 200 ms inside SQLite, and the call is
// tried again until the policy's limit of real time; past it the game stops (BusyPolicy) rather than play on
// defaults or drop a change. With one game per data directory only another program can hold it that long.

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectoryLock.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";
// Long enough to ride over another process's short write, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 200;
// A database that could not be opened is tried again at most this often.
constexpr auto kReopenInterval = std::chrono::seconds(1);

enum class ValueType : int { Int = 1, Float = 2, String = 3 };

int64_t UnixNow() {
    if (World::HasCurrent()) return World::Current().clocks().UnixMilliseconds() / 1000;
    return static_cast<int64_t>(std::time(nullptr));
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The columns of the one table, "name:pk" each: a table of another shape cannot hold this game's values.
constexpr const char* kTableShape = "key:1,type:0,value:0,";

// ---- the store -----------------------------------------------------------------------------------------------

class Store {
public:
    ~Store() { CloseDb(); }

    std::mutex mutex;
    PlayerPrefs::BusyPolicy busyPolicy;

    /// The open database for the current data directory, or null (logged) when it cannot be used.
    sqlite3* Db() {
        const std::string& dir = Application::persistentDataPath();
        if (db_ && dir == dir_) return db_;
        if (!db_ && dir == dir_ && std::chrono::steady_clock::now() < retryAt_) return nullptr;
        CloseDb();
        dir_ = dir;
        Open(true);
        if (!db_) retryAt_ = std::chrono::steady_clock::now() + kReopenInterval;
        return db_;
    }

    void Close() {
        CloseDb();
        dir_.clear();
        failureLogged_ = false;
    }

    void Flush() {
        if (!Db()) return;
        int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
        if (rc != SQLITE_OK) Fail(rc, "save");
    }

    /// Runs a prepared statement that changes the table; a damaged file is moved aside and the change is
    /// tried once more on the fresh database.
    template <typename Bind>
    void Change(sqlite3_stmt* Store::*which, const char* what, Bind bind) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!Db()) return;
            sqlite3_stmt* st = this->*which;
            int rc = UntilNotBusy([&] {
                bind(st);
                int step = sqlite3_step(st);
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
                return step;
            });
            if (rc == SQLITE_DONE) {
                failureLogged_ = false;
                return;
            }
            if (IsBusy(rc)) {
                GiveUp(what);
                return;
            }
            if (IsDamage(rc) && attempt == 0) {
                MoveAsideAndReopen(sqlite3_errstr(rc));
                continue;
            }
            Fail(rc, what);
            return;
        }
    }

    /// Looks a key up; calls `read(statement)` with the row when there is one. False when absent or failed.
    template <typename Read>
    bool Find(const std::string& key, Read read) {
        if (!Db()) return false;
        sqlite3_stmt* st = get_;
        bool found = false;
        int rc = UntilNotBusy([&] {
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            int step = sqlite3_step(st);
            if (step == SQLITE_ROW) {
                read(st);
                found = true;
            }
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            return step;
        });
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            if (IsBusy(rc))
                GiveUp("read");
            else if (IsDamage(rc))
                MoveAsideAndReopen(sqlite3_errstr(rc));
            else
                Fail(rc, "read");
        }
        return found;
    }

    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

private:
    std::string FilePath() const { return (fs::path(dir_) / kFileName).string(); }

    /// Runs `attempt` (an SQLite result code) again while the database is busy, up to the policy's limit.
    template <typename Attempt>
    int UntilNotBusy(Attempt attempt) {
        const auto deadline = std::chrono::steady_clock::now() + busyPolicy.limit;
        int rc = attempt();
        while (IsBusy(rc) && std::chrono::steady_clock::now() < deadline) {
            if (busyPolicy.beforeRetry) busyPolicy.beforeRetry();
            rc = attempt();
        }
        return rc;
    }

    void GiveUp(const char* what) {
        const std::string message = "PlayerPrefs: " + FilePath() + " is kept busy by another program (" +
                                    what + "); the game stops so that no progress is lost";
        Debug::LogError(message);
        if (busyPolicy.onGiveUp) {
            busyPolicy.onGiveUp(message);
            return;
        }
        // Not exit(): that would run static destructors in the middle of a frame. Every change before this
        // one is already committed.
        std::fflush(nullptr);
        std::_Exit(1);
    }

    /// An empty file where the directory holds other saved files: the store was lost, not never made.
    bool IsEmptyAmongSavedFiles() const {
        std::error_code ec;
        const std::string path = FilePath();
        if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != 0 || ec) return false;
        const std::string ours = kFileName;
        for (auto it = fs::recursive_directory_iterator(dir_, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (it.depth() == 0 && (name.rfind(ours, 0) == 0 || name == DataDirectoryLock::kFileName))
                continue;
            if (it->is_regular_file(ec)) return true;
        }
        return false;
    }

    void Open(bool allowRecovery) {
        std::error_code ec;
        if (!dir_.empty()) fs::create_directories(dir_, ec);
        std::string path = FilePath();
        if (allowRecovery && IsEmptyAmongSavedFiles()) MoveAside("an empty file among saved files");
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            LogOnce("PlayerPrefs: cannot open " + path + " (" + sqlite3_errstr(rc) + "); using defaults");
            CloseDb();
            return;
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        sqlite3_extended_result_codes(db_, 1);
        std::string problem;
        rc = UntilNotBusy([&] { return Setup(problem); });
        if (rc == SQLITE_OK) {
            failureLogged_ = false;
            return;
        }
        CloseDb();
        if (IsBusy(rc)) {
            GiveUp("open");
            return;
        }
        if (IsDamage(rc) && allowRecovery) {
            MoveAside(problem);
            Open(false);
            return;
        }
        LogOnce("PlayerPrefs: cannot use " + path + " (" + problem + "); using defaults");
    }

    // Returns SQLITE_OK, or the failing code with `problem` describing it.
    int Setup(std::string& problem) {
        FinalizeStatements();  // a try after a busy one starts over
        // Checks come before anything writes, so that a file set aside is kept as it was found. A file that
        // opens can still hold broken pages; find out now rather than in the middle of a game.
        std::string check;
        int rc = Query("PRAGMA quick_check", check, problem);
        if (rc != SQLITE_OK) return rc;
        if (check != "ok") {
            problem = "integrity check: " + check;
            return SQLITE_CORRUPT;
        }
        std::string shape;
        rc = Query("SELECT name || ':' || pk || ',' FROM pragma_table_info('prefs')", shape, problem);
        if (rc != SQLITE_OK) return rc;
        if (!shape.empty() && shape != kTableShape) {
            // Treated as damage: kept aside for inspection, and a fresh table serves the game.
            problem = "its prefs table has another shape";
            return SQLITE_CORRUPT;
        }
        const char* steps[] = {
            "PRAGMA journal_mode=WAL",
            "PRAGMA synchronous=NORMAL",
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
        };
        for (const char* sql : steps) {
            std::string ignored;
            if ((rc = Query(sql, ignored, problem)) != SQLITE_OK) return rc;
        }
        struct {
            sqlite3_stmt** target;
            const char* sql;
        } statements[] = {
            {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&set_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
            {&delete_, "DELETE FROM prefs WHERE key = ?1"},
            {&deleteAll_, "DELETE FROM prefs"},
        };
        for (auto& s : statements) {
            rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
            if (rc != SQLITE_OK) {
                problem = sqlite3_errmsg(db_);
                return rc;
            }
        }
        return SQLITE_OK;
    }

    // Runs `sql`, appending the first column of every row to `rows`; on failure `problem` says why.
    int Query(const char* sql, std::string& rows, std::string& problem) {
        char* message = nullptr;
        int rc = sqlite3_exec(
            db_, sql,
            [](void* out, int, char** values, char**) {
                if (values[0]) *static_cast<std::string*>(out) += values[0];
                return 0;
            },
            &rows, &message);
        if (rc != SQLITE_OK) problem = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return rc;
    }

    void FinalizeStatements() {
        for (sqlite3_stmt** st : {&get_, &set_, &delete_, &deleteAll_}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
    }

    void CloseDb() {
        FinalizeStatements();
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    void MoveAsideAndReopen(const std::string& problem) {
        CloseDb();
        MoveAside(problem);
        Open(false);
    }

    // Keeps the damaged file for inspection; its WAL goes with it so it is never replayed into the new file.
    void MoveAside(const std::string& problem) {
        fs::path file = FilePath();
        std::string base = file.string() + ".damaged-" + std::to_string(UnixNow());
        std::string aside = base;
        std::error_code ec;
        for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
        fs::rename(file, aside, ec);
        if (ec) {
            Debug::LogError("PlayerPrefs: database " + file.string() + " is damaged (" + problem +
                            ") and could not be moved aside (" + ec.message() + "); using defaults");
            return;
        }
        std::error_code ignore;
        if (fs::exists(file.string() + "-wal", ignore)) fs::rename(file.string() + "-wal", aside + "-wal", ignore);
        fs::remove(file.string() + "-shm", ignore);
        Debug::LogError("PlayerPrefs: database " + file.string() + " is damaged (" + problem + "); moved aside to " +
                        aside + ", starting with defaults");
    }

    void Fail(int rc, const char* what) {
        LogOnce(std::string("PlayerPrefs: ") + what + " failed in " + FilePath() + " (" +
                (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + ")");
    }

    // A broken or locked database would otherwise log on every call of a busy frame.
    void LogOnce(const std::string& text) {
        if (failureLogged_) return;
        failureLogged_ = true;
        Debug::LogError(text);
    }

    sqlite3* db_ = nullptr;
    std::string dir_;
    bool failureLogged_ = false;
    std::chrono::steady_clock::time_point retryAt_{};
};

Store& S() {
    static Store store;
    return store;
}

void BindKey(sqlite3_stmt* st, const std::string& key) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

// ---- the public calls ----------------------------------------------------------------------------------------

void PlayerPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(S().mutex);
    S().Change(&Store::set_, "set", [&](sqlite3_stmt* st) {
        BindKey(st, key);
        sqlite3_bind_int(st, 2, static_cast<int>(ValueType::Int));
        sqlite3_bind_int64(st, 3, value);
    });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(S().mutex);
    int result = defaultValue;
    S().Find(key, [&](sqlite3_stmt* st) {
        if (sqlite3_column_int(st, 0) != static_cast<int>(ValueType::Int)) return;
        if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) return;
        int64_t v = sqlite3_column_int64(st, 1);
        if (v >= INT_MIN && v <= INT_MAX) result = static_cast<int>(v);
    });
    return result;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(S().mutex);
    S().Change(&Store::set_, "set", [&](sqlite3_stmt* st) {
        BindKey(st, key);
        sqlite3_bind_int(st, 2, static_cast<int>(ValueType::Float));
        // SQLite keeps NaN as NULL; the read below turns it back.
        sqlite3_bind_double(st, 3, static_cast<double>(value));
    });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    std::lock_guard lock(S().mutex);
    float result = defaultValue;
    S().Find(key, [&](sqlite3_stmt* st) {
        if (sqlite3_column_int(st, 0) != static_cast<int>(ValueType::Float)) return;
        int type = sqlite3_column_type(st, 1);
        if (type == SQLITE_NULL)
            result = std::numeric_limits<float>::quiet_NaN();
        else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            result = static_cast<float>(sqlite3_column_double(st, 1));
    });
    return result;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(S().mutex);
    S().Change(&Store::set_, "set", [&](sqlite3_stmt* st) {
        BindKey(st, key);
        sqlite3_bind_int(st, 2, static_cast<int>(ValueType::String));
        sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(S().mutex);
    std::string result = defaultValue;
    S().Find(key, [&](sqlite3_stmt* st) {
        if (sqlite3_column_int(st, 0) != static_cast<int>(ValueType::String)) return;
        int type = sqlite3_column_type(st, 1);
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) return;
        const void* data = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, 1))
                                               : sqlite3_column_blob(st, 1);
        int size = sqlite3_column_bytes(st, 1);
        result.assign(static_cast<const char*>(data ? data : ""), static_cast<size_t>(size));
    });
    return result;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    return S().Find(key, [](sqlite3_stmt*) {});
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    S().Change(&Store::delete_, "delete", [&](sqlite3_stmt* st) { BindKey(st, key); });
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    S().Change(&Store::deleteAll_, "delete all", [](sqlite3_stmt*) {});
}

void PlayerPrefs::Save() {
    std::lock_guard lock(S().mutex);
    S().Flush();
}

void PlayerPrefs::Close() {
    std::lock_guard lock(S().mutex);
    S().Close();
}

void PlayerPrefs::SetBusyPolicy(BusyPolicy policy) {
    std::lock_guard lock(S().mutex);
    S().busyPolicy = std::move(policy);
}

void PlayerPrefs::ResetBusyPolicy() {
    SetBusyPolicy({});
}

}  // namespace engine
