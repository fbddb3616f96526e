#pragma once
// Stored preferences: int, float and string values by key, kept in an SQLite database in the data
// directory. Every change is one committed transaction, so a killed game loses nothing already set.
// A damaged, unreadable or locked database is logged once and the game goes on with defaults (a damaged
// file is renamed aside, never silently overwritten). Main thread only.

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
};

}  // namespace engine
