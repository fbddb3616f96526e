// The shipped string tables: every key has a text in every language, texts come from their own language,
// placeholders are well formed and match the arguments the code passes, and the boot tables load clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "framework/json/Json.h"
#include "framework/localisation/CompositeFormat.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/LocalizedUtil.h"
#include "level-flow/LString.h"

using namespace Tessel::Localization;
namespace Json = Tessel::Data::Json;

namespace {

// The environment variable wins over the path built in at compile time. A variable that is set but
// empty still counts as set.
std::filesystem::path SourceDir() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return source ? source : TESSEL_SOURCE_DIR_BUILT;
}
std::filesystem::path ResourcesDir() {
    return SourceDir() / "assets" / "Resources";
}

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an empty
// string and no error, which is why ReadTable checks for the file itself.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// One shipped table file as key -> text; fails the test for anything that is not a flat object of texts.
std::map<std::string, std::string> ReadTable(const std::string& folder, const std::string& table) {
    std::map<std::string, std::string> out;
    auto file = ResourcesDir() / (folder + table + ".json");
    // The checks here are EXPECT and not ASSERT because ASSERT can only be used in a function that
    // returns void. Reading therefore goes on after a failure, and a table that does not parse
    // comes back empty.
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    Json::JObject root = Json::JObject::Parse(ReadFile(file));
    EXPECT_FALSE(root == nullptr) << file;
    if (root == nullptr) return out;
    for (const std::string& key : root.Keys()) {
        EXPECT_TRUE(root[key].IsString()) << file << ": " << key;
        out[key] = root[key].AsString();
    }
    return out;
}

/// The keys the tutorial templates need beyond the key table, as listed in STRINGS.md.
std::vector<std::string> ExtraKeys() {
    std::vector<std::string> keys;
    std::istringstream doc(ReadFile(ResourcesDir() / "STRINGS.md"));
    bool inSection = false;
    for (std::string line; std::getline(doc, line);) {
        // Any line starting with "## " opens or closes the section, while a "### " heading leaves
        // it as it is. The title must match to the last character, so renaming it in the document
        // makes this list empty.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Keys beyond the key table";
        // Only rows whose first cell starts with a backtick hold keys, which skips the table's
        // header and divider rows.
        if (!inSection || line.rfind("| `", 0) != 0) continue;
        // Cuts out the first cell: "| `A`, `B` | note" gives "`A`, `B`". Backticks in later cells
        // are not read as keys.
        std::string cell = line.substr(2, line.find(" |", 2) - 2);
        // Backticks are taken in pairs, and each search starts behind the closing one. In "`A`,
        // `B`" the first pair is at 0 and 2 and gives A; the search goes on from 3, finds 5 and
        // gives B.
        for (size_t at = cell.find('`'); at != std::string::npos;
             at = cell.find('`', cell.find('`', at + 1) + 1))
            keys.push_back(cell.substr(at + 1, cell.find('`', at + 1) - at - 1));
    }
    return keys;
}

std::vector<std::string> AllCheckedKeys() {
    std::vector<std::string> keys(LString::AllKeys().begin(), LString::AllKeys().end());
    for (const std::string& k : ExtraKeys()) keys.push_back(k);
    return keys;
}

struct Language {
    LanguageEnum language;
    const char* folder;
};
// The English tables lie directly in the resources folder, the others in a folder of their own.
// The slash belongs to the name because ReadTable simply joins folder, table and extension.
const Language kLanguages[] = {
    {LanguageEnum::en, ""}, {LanguageEnum::zh, "zh/"}, {LanguageEnum::zht, "zht/"}};
// Boot loads only the first two of these; the third is checked from its file.
const char* const kTables[] = {"UIPrefabText", "ClientScriptText", "PalloText"};

/// The highest argument index each key's text may use: the keys the code formats, and the VIP texts whose
/// "{0}" the VIP popup fills with the price. Every other text has no placeholder.
const std::map<std::string, int> kArguments = {
    {"Level_LvUnlock", 0},          {"GetCoin", 0},
    {"StarsPopup_NeedStar", 0},     {"Lucky_Box_Reward", 0},
    {"StartPack_Times_Tip", 0},     {"Growth_Time", 0},
    {"VipPopup_BtnTip_Android", 0}, {"VipPopup_LongText_Android", 0},
};

class StringTableTest : public ::testing::Test {
protected:
    // The dictionary is a single shared object, so tables from an earlier test are dropped before
    // this one starts.
    void SetUp() override {
        harness_ = std::make_unique<engine::testing::Harness>();
        oldResources_ = engine::Application::resourcesPath();
        engine::Application::SetResourcesPath(ResourcesDir().string());
        LocalizedDict::Ins().UnLoad();
    }
    void TearDown() override {
        LocalizedDict::Ins().UnLoad();
        // The chosen language outlives the test as well and is put back to the unset value.
        Localization::Init(LanguageEnum::unkonwn);
        harness_.reset();
        engine::Application::SetResourcesPath(oldResources_);
    }
    /// What the boot does: the language, then the two boot tables.
    void Boot(LanguageEnum language) {
        // Tables of the language before must go first, or a key missing in the new language could
        // still be found. The log is cleared after the language is set, so that the error count
        // covers the loading of the two tables alone.
        LocalizedDict::Ins().UnLoad();
        Localization::Init(language);
        harness_->log().Clear();
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();
    }
    engine::LogCapture& log() { return harness_->log(); }

private:
    std::unique_ptr<engine::testing::Harness> harness_;
    std::string oldResources_;
};

TEST_F(StringTableTest, TheExtraKeysAreListed) {
    std::vector<std::string> extra = ExtraKeys();
    // Guards the other tests: if the document or its section were not found, ExtraKeys would
    // return nothing and the extra keys would go unchecked without a failure.
    EXPECT_GE(extra.size(), 6u);
    std::set<std::string> table(LString::AllKeys().begin(), LString::AllKeys().end());
    for (const std::string& k : extra) EXPECT_EQ(table.count(k), 0u) << k << " is already a key of LString";
}

TEST_F(StringTableTest, TheBootTablesGiveEveryKeyATextInEveryLanguage) {
    for (const Language& lang : kLanguages) {
        Boot(lang.language);
        EXPECT_EQ(log().ErrorCount(), 0) << LanguageName(lang.language) << "\n" << log().Dump();
        for (const std::string& key : AllCheckedKeys()) {
            auto it = LocalizedDict::Ins().Dict().find(key);
            // Has to be an ASSERT, since the next line reads through the iterator.
            ASSERT_NE(it, LocalizedDict::Ins().Dict().end()) << LanguageName(lang.language) << ": " << key;
            EXPECT_FALSE(it->second.empty()) << LanguageName(lang.language) << ": " << key;
        }
    }
}

TEST_F(StringTableTest, LanguagesWithoutAFolderFallBackToEnglish) {
    Boot(LanguageEnum::en);
    // This is a copy, not a reference. The Boot calls below refill the shared dictionary, and a
    // reference would then compare it with itself.
    auto english = LocalizedDict::Ins().Dict();
    for (LanguageEnum other : {LanguageEnum::unkonwn, LanguageEnum::fr, LanguageEnum::vi}) {
        Boot(other);
        EXPECT_EQ(LocalizedDict::Ins().Dict(), english) << LanguageName(other);
    }
}

TEST_F(StringTableTest, EachLanguageSpeaksItsOwnLanguage) {
    for (const char* table : kTables) {
        auto en = ReadTable("", table);
        for (const Language& lang : kLanguages) {
            auto texts = ReadTable(lang.folder, table);
            // Equal sizes here, together with every key being present in English below, mean that
            // both tables have exactly the same keys.
            EXPECT_EQ(texts.size(), en.size()) << lang.folder << table;
            for (const auto& [key, text] : texts) {
                ASSERT_EQ(en.count(key), 1u) << lang.folder << table << ": " << key << " has no English text";
                if (lang.language == LanguageEnum::en) {
                    EXPECT_FALSE(LocalizedUtil::ContainChinese(text)) << table << ": " << key;
                } else {
                    // Only texts without words (prices) may read the same as in English.
                    bool wordless = std::none_of(text.begin(), text.end(), [](char c) {
                        // The cast matters: the bytes of a Chinese character can be negative as
                        // char, and isalpha is undefined for such values.
                        return std::isalpha(static_cast<unsigned char>(c));
                    });
                    // A text such as "4.99" has no letters and passes if English has the same. A
                    // text in Latin letters without any Chinese fails, even if it is equal to the
                    // English one.
                    EXPECT_TRUE(LocalizedUtil::ContainChinese(text) || (wordless && text == en[key]))
                        << lang.folder << table << ": " << key << " \"" << text << "\"";
                }
            }
        }
        // Traditional Chinese is written in its own characters, not copied from the simplified table.
        auto zh = ReadTable("zh/", table), zht = ReadTable("zht/", table);
        int same = 0;
        // A key missing from the traditional table reads as an empty text here, which never equals
        // a text with Chinese in it and so is not counted.
        for (const auto& [key, text] : zh) same += LocalizedUtil::ContainChinese(text) && zht[key] == text;
        // Fewer than a quarter may be the same, as many short texts are written alike in both
        // scripts: of 100 keys, 24 pass and 25 fail.
        EXPECT_LT(same * 4, static_cast<int>(zh.size())) << table;
    }
}

TEST_F(StringTableTest, PlaceholdersAreWellFormedAndFitTheirArguments) {
    for (const char* table : kTables)
        for (const Language& lang : kLanguages)
            for (const auto& [key, text] : ReadTable(lang.folder, table)) {
                // Starts at a value that is neither -1, meaning no placeholder, nor an index, so a
                // check that left it unset could not pass by chance.
                int highest = -2;
                auto r = CompositeFormat::Check(text, &highest);
                EXPECT_TRUE(r.ok) << lang.folder << table << ": " << key << ": " << r.error;
                auto expected = kArguments.find(key);
                // The match is exact in both directions: a key with an argument must use {0}, and
                // a text outside the list must have no placeholder at all.
                EXPECT_EQ(highest, expected == kArguments.end() ? -1 : expected->second)
                    << lang.folder << table << ": " << key << " \"" << text << "\"";
                EXPECT_EQ(text.find("\n"), std::string::npos) << key << ": line breaks are written $$$";
            }
}

TEST_F(StringTableTest, AKeySitsInOneBootTableAndTheAccountTableRepeatsTheBootTexts) {
    for (const Language& lang : kLanguages) {
        auto ui = ReadTable(lang.folder, "UIPrefabText");
        auto code = ReadTable(lang.folder, "ClientScriptText");
        // With no key in both tables, the order in which Boot loads them cannot decide which text
        // wins.
        for (const auto& [key, text] : ui) EXPECT_EQ(code.count(key), 0u) << lang.folder << key;
        auto pallo = ReadTable(lang.folder, "PalloText");
        EXPECT_FALSE(pallo.empty());
        for (const auto& [key, text] : pallo) {
            // The count is asked first because reading a missing key with [] would add it to the
            // map. The marker makes a key found in neither table fail with a readable message.
            std::string boot = ui.count(key) ? ui[key] : code.count(key) ? code[key] : "<missing>";
            EXPECT_EQ(text, boot) << lang.folder << key;
        }
    }
}

}  // namespace
