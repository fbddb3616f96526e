#pragma once
// Stored preferences: int, float and string values by key, kept in an SQLite database in the data
// directory. Every change is one committed transaction, so a killed game loses nothing already set.
// A damaged database, or one that cannot serve this game (a prefs table of another shape, an empty file
// where the data directory holds other saved files), is renamed aside, never silently overwritten, and the
// game goes on with a fresh one. A database another program keeps busy is waited for (BusyPolicy); the game
// never plays on defaults or drops a change because of it. A file that cannot be opened at all is logged
// once and gives defaults. Main thread only.

#include <chrono>
#include <functional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Changes are already committed; Save only makes sure the database file is flushed.
    static void Save();

    /// The database follows Application::persistentDataPath(); Close lets go of it (tests, quit).
    static void Close();

    /// What a call does while another program keeps the database busy: it tries again for up to `limit` of
    /// real time, then `onGiveUp` gets the message. The default handler prints it and ends the process with
    /// status 1, as nothing may be played on defaults or dropped; a handler that returns (tests) leaves the
    /// call undone.
    struct BusyPolicy {
        std::chrono::milliseconds limit{5000};
        std::function<void()> beforeRetry;                 // tests: what changes between two tries
        std::function<void(const std::string&)> onGiveUp;  // empty: print and exit with status 1
    };
    static void SetBusyPolicy(BusyPolicy policy);
    /// Back to the default policy.
    static void ResetBusyPolicy();
};

}  // namespace engine
