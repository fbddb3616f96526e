#include "framework/security/PlayerPrefsAES.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/json/NumberText.h"
#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/CryptoException.h"
#include "framework/security/MD5Util.h"

namespace Tessel::Security {

using Data::Json::NumberText;

namespace {
void Store(std::string_view key, std::string_view text) {
    const std::string cipher = AESUtil::Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
    engine::PlayerPrefs::SetString(MD5Util::GetMD5(key), cipher);
}
}  // namespace

std::optional<std::string> PlayerPrefsAES::Read(std::string_view key) {
    const std::string stored = engine::PlayerPrefs::GetString(MD5Util::GetMD5(key), "");
    if (stored.empty()) return std::nullopt;
    // Key trouble is ours and must surface; only the stored text may be bad.
    const std::string aesKey = AESKey::DefaultKey();
    const std::string aesIV = AESKey::DefaultIV();
    try {
        return AESUtil::Decrypt(stored, aesKey, aesIV);
    } catch (const CryptoException& e) {
        engine::Debug::LogError("PlayerPrefsAES: the stored value of \"" + std::string(key) +
                                "\" is not readable (" + e.what() + "); using the default");
        return std::nullopt;
    }
}

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
    Store(key, value);
}
void PlayerPrefsAES::SetInt(std::string_view key, int32_t value) {
    Store(key, NumberText::Format(value));
}
void PlayerPrefsAES::SetLong(std::string_view key, int64_t value) {
    Store(key, NumberText::Format(value));
}
void PlayerPrefsAES::SetFloat(std::string_view key, float value) {
    Store(key, NumberText::Format(value));
}
void PlayerPrefsAES::SetDouble(std::string_view key, double value) {
    Store(key, NumberText::Format(value));
}
void PlayerPrefsAES::SetBool(std::string_view key, bool value) {
    Store(key, NumberText::Format(value));
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
    auto text = Read(key);
    return text ? *text : std::string(opt);
}

int32_t PlayerPrefsAES::GetInt(std::string_view key, int32_t opt) {
    auto text = Read(key);
    return text ? NumberText::ParseInt(*text).value_or(opt) : opt;
}

int64_t PlayerPrefsAES::GetLong(std::string_view key, int64_t opt) {
    auto text = Read(key);
    return text ? NumberText::ParseLong(*text).value_or(opt) : opt;
}

float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
    auto text = Read(key);
    return text ? NumberText::ParseFloat(*text).value_or(opt) : opt;
}

double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
    auto text = Read(key);
    return text ? NumberText::ParseDouble(*text).value_or(opt) : opt;
}

bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) {
    auto text = Read(key);
    return text ? NumberText::ParseBool(*text).value_or(opt) : opt;
}

}  // namespace Tessel::Security
