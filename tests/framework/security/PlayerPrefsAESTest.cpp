// Encrypted preferences: the stored form, a round trip per type, reads across types, and damaged values.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "framework/security/AESUtil.h"
#include "framework/security/Base64.h"
#include "framework/security/CryptoException.h"
#include "framework/security/MD5Util.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/framework/TestKeys.h"

using namespace Tessel::Security;
using engine::PlayerPrefs;
using frameworktest::kTestAesIV;
using frameworktest::kTestAesKey;

namespace {

class PlayerPrefsAESTest : public ::testing::Test {
protected:
    // The body of the destructor runs before the members are destroyed, so the preferences are
    // closed while the harness and the key directory still exist. Closing them in a member's
    // destructor would lose that order.
    ~PlayerPrefsAESTest() override { PlayerPrefs::Close(); }

    // Reads the entry beneath the encrypted layer: the name is the MD5 of the key and the value is
    // the cipher text as stored. A missing entry and an empty value both give "".
    static std::string Stored(const std::string& key) {
        return PlayerPrefs::GetString(MD5Util::GetMD5(key), "");
    }

    engine::testing::Harness harness;
    frameworktest::TestKeys keys;
};

TEST_F(PlayerPrefsAESTest, NeitherKeyNorValueIsReadableInTheStoredMap) {
    PlayerPrefsAES::SetString("CurrentActionPoint", "30");
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentActionPoint"));
    const std::string stored = Stored("CurrentActionPoint");
    // The fixed key and IV make the stored text predictable. The same value therefore looks the
    // same under any name.
    EXPECT_EQ(stored, AESUtil::Encrypt("30", kTestAesKey, kTestAesIV));
    EXPECT_EQ(stored.find("30"), std::string::npos);
    EXPECT_EQ(MD5Util::GetMD5("CurrentActionPoint").size(), 32u);
}

TEST_F(PlayerPrefsAESTest, EachTypeRoundTripsThroughItsText) {
    // Setting and reading are kept as functions because the table is built before anything runs,
    // and all rows use the one entry "k". The loop then writes, inspects and reads one row at a
    // time.
    struct Row {
        const char* label;
        std::function<void()> set;
        std::string text;  // the stored value's text
        std::function<bool()> readsBack;
    };
    // The texts are part of the stored format: the float is the short "0.1" and not its longer
    // exact value, the double has a two-digit exponent, and the booleans start with a capital. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int. The
    // defaults passed to the reads differ from the expected values, so a fallback cannot look like
    // success.
    const Row rows[] = {
        {"string", [] { PlayerPrefsAES::SetString("k", "\xE4\xB8\xAD level {\"a\":1}"); },
         "\xE4\xB8\xAD level {\"a\":1}",
         [] { return PlayerPrefsAES::GetString("k", "d") == "\xE4\xB8\xAD level {\"a\":1}"; }},
        {"int", [] { PlayerPrefsAES::SetInt("k", -2147483647 - 1); }, "-2147483648",
         [] { return PlayerPrefsAES::GetInt("k", 0) == -2147483647 - 1; }},
        {"long", [] { PlayerPrefsAES::SetLong("k", int64_t{1767225600123}); }, "1767225600123",
         [] { return PlayerPrefsAES::GetLong("k", 0) == 1767225600123; }},
        {"float", [] { PlayerPrefsAES::SetFloat("k", 0.1f); }, "0.1",
         [] { return PlayerPrefsAES::GetFloat("k", 0) == 0.1f; }},
        {"double", [] { PlayerPrefsAES::SetDouble("k", 2.5e-7); }, "2.5E-07",
         [] { return PlayerPrefsAES::GetDouble("k", 0) == 2.5e-7; }},
        {"bool true", [] { PlayerPrefsAES::SetBool("k", true); }, "True",
         [] { return PlayerPrefsAES::GetBool("k", false); }},
        {"bool false", [] { PlayerPrefsAES::SetBool("k", false); }, "False",
         [] { return !PlayerPrefsAES::GetBool("k", true); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        r.set();
        EXPECT_EQ(AESUtil::Decrypt(Stored("k"), kTestAesKey, kTestAesIV), r.text);
        EXPECT_TRUE(r.readsBack());
    }
    // More digits than the text keeps do not come back exactly.
    PlayerPrefsAES::SetDouble("k", 0.1234567890123456789);
    // A double can need 17 significant digits to come back exactly. The text keeps fewer, so
    // callers must not compare a stored double for equality with the one they wrote.
    EXPECT_NE(PlayerPrefsAES::GetDouble("k", 0), 0.1234567890123456789);
    EXPECT_NEAR(PlayerPrefsAES::GetDouble("k", 0), 0.1234567890123456789, 1e-14);
}

TEST_F(PlayerPrefsAESTest, ReadsAcrossTypesParseTheTextOrGiveTheDefault) {
    struct Row {
        const char* label;
        std::function<void()> set;
        std::function<bool()> check;
    };
    // A read parses the whole text, or gives the default. 1 << 40 does not fit an int and yields
    // 9; cutting it to 32 bits would have given 0. "1.5" read as int also yields 9 and is neither
    // rounded nor cut, and "True" is no number. Blanks around a number and the letter case of a
    // boolean do not matter.
    const Row rows[] = {
        {"int read as long", [] { PlayerPrefsAES::SetInt("k", 7); },
         [] { return PlayerPrefsAES::GetLong("k", 0) == 7; }},
        {"bool read as int", [] { PlayerPrefsAES::SetBool("k", true); },
         [] { return PlayerPrefsAES::GetInt("k", 3) == 3; }},
        {"text read as int", [] { PlayerPrefsAES::SetString("k", "12"); },
         [] { return PlayerPrefsAES::GetInt("k", 0) == 12; }},
        {"text with blanks", [] { PlayerPrefsAES::SetString("k", " 12 "); },
         [] { return PlayerPrefsAES::GetInt("k", 0) == 12; }},
        {"long read as int", [] { PlayerPrefsAES::SetLong("k", int64_t{1} << 40); },
         [] { return PlayerPrefsAES::GetInt("k", 9) == 9; }},
        {"float read as int", [] { PlayerPrefsAES::SetFloat("k", 1.5f); },
         [] { return PlayerPrefsAES::GetInt("k", 9) == 9; }},
        {"int read as float", [] { PlayerPrefsAES::SetInt("k", 3); },
         [] { return PlayerPrefsAES::GetFloat("k", 0) == 3.0f; }},
        {"text read as bool", [] { PlayerPrefsAES::SetString("k", "tRuE"); },
         [] { return PlayerPrefsAES::GetBool("k", false); }},
        {"missing entry", [] {},
         [] {
             // "k" still holds the value of the row before, so a name that was never set is
             // needed.
             return PlayerPrefsAES::GetInt("other", 4) == 4 && PlayerPrefsAES::GetString("other", "d") == "d";
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        r.set();
        EXPECT_TRUE(r.check());
    }
}

TEST_F(PlayerPrefsAESTest, AnEmptyTextReadsAsTheDefault) {
    PlayerPrefsAES::SetString("name", "");
    EXPECT_EQ(Stored("name"), "");
    EXPECT_EQ(PlayerPrefsAES::GetString("name", "opt"), "opt");
    // An empty text enciphers to an empty text, so this is a normal state and must not be logged
    // as damage.
    EXPECT_EQ(harness.log().ErrorCount(), 0);
}

TEST_F(PlayerPrefsAESTest, ADamagedValueReadsAsTheDefaultWithOneErrorLine) {
    PlayerPrefsAES::SetInt("level", 42);
    // Taken from a real write, so that the "cut short" row differs from a good value in its length
    // alone. Without its last four characters it is 20 characters, proper Base64 for 15 bytes, and
    // fails as no whole block.
    const std::string good = Stored("level");
    struct Row {
        const char* label;
        std::string stored;
    };
    const Row rows[] = {
        {"not Base64", "%%%garbage%%%"},
        {"cut short", good.substr(0, good.size() - 4)},
        {"not whole blocks", Base64::Encode(std::vector<uint8_t>(10, 7))},
        {"only zero bytes", AESUtil::Encrypt(std::string(16, '\0'), kTestAesKey, kTestAesIV)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        // Writes beneath the encrypted layer, under the hashed name, to put a value there that
        // PlayerPrefsAES would not store itself.
        PlayerPrefs::SetString(MD5Util::GetMD5("level"), r.stored);
        // Cleared for each row; otherwise the count below would add up over the rows.
        harness.log().Clear();
        EXPECT_EQ(PlayerPrefsAES::GetInt("level", -1), -1);
        EXPECT_EQ(PlayerPrefsAES::GetString("level", "d"), "d");
        EXPECT_EQ(harness.log().ErrorCount(), 2);  // one line per read
        EXPECT_TRUE(harness.log().Contains("\"level\"", engine::LogLevel::Error)) << harness.log().Dump();
    }
    // Another key's cipher text is garbage to us: the typed read falls back, the text read gives it as is.
    PlayerPrefs::SetString(MD5Util::GetMD5("level"), AESUtil::Encrypt("42", "another-16b-key!", kTestAesIV));
    // The deciphering succeeds but its bytes are no number, so the default comes from the parse
    // and not from an exception.
    EXPECT_EQ(PlayerPrefsAES::GetInt("level", -1), -1);
    EXPECT_NE(PlayerPrefsAES::GetString("level", "d"), "42");
}

TEST_F(PlayerPrefsAESTest, AMissingKeyAssetIsOurFaultAndRaises) {
    PlayerPrefsAES::SetInt("level", 1);
    // The first SetInt has stored a good value, so what fails below is the key and not the data.
    // Reading raises here and does not fall back to the default, which would hide a broken
    // installation behind values that look like a new player's.
    std::filesystem::remove(keys.dir() / "AESKey.json");
    EXPECT_THROW(PlayerPrefsAES::SetInt("level", 2), CryptoException);
    EXPECT_THROW(PlayerPrefsAES::GetInt("level", 0), CryptoException);
}

}  // namespace
