#pragma once
// Encrypted stored preferences over engine::PlayerPrefs: nearly all of the player's saved state lives here.
// An entry is stored under the MD5 hex of its logical key, as the AES Base64 text (default "AESKey" asset)
// of the value's text: plain decimal for integers, up to 7 / 15 significant digits for float / double,
// "True" / "False" for bools. Neither the logical key nor the value is readable in the stored map.
//
// Reads give the caller's default for a missing or empty entry and for a text that does not parse as the
// asked type. A stored value that is not readable cipher text (damaged, cut short, or deciphering to
// nothing but zero bytes) also reads as the default, with one error line in the log, so that saved
// progress falls back to defaults rather than failing. A missing key asset is our own packaging fault and
// raises CryptoException. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel::Security {

class PlayerPrefsAES {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetBool(std::string_view key, bool value);

    /// The stored text, or `opt` when the entry is missing, empty or unreadable.
    static std::string GetString(std::string_view key, std::string_view opt);
    static int32_t GetInt(std::string_view key, int32_t opt);
    static int64_t GetLong(std::string_view key, int64_t opt);
    static float GetFloat(std::string_view key, float opt);
    static double GetDouble(std::string_view key, double opt);
    static bool GetBool(std::string_view key, bool opt);

private:
    static std::optional<std::string> Read(std::string_view key);
};

}  // namespace Tessel::Security
