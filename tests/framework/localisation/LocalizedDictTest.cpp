// The string table: loading tables, repeated keys, lookups with and without arguments, line breaks, and
// bad table data that is logged and skipped.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/LocalizedUtil.h"

using engine::LogCapture;
using engine::LogLevel;
using Tessel::Localization::LocalizedDict;
using Tessel::Localization::LocalizedUtil;

namespace {

// Drives the string table from loading to lookup: LoadJson merges a table into one shared
// dictionary, and LocalizedUtil::t reads a text, formats it when arguments are given and then
// turns "$$$" into line breaks. Because Ins() hands the same dictionary to each test, it is
// emptied before and after. The log capture is a member, so a test starts with a new one, and
// loops clear it between keys. The newline and character checks at the end need no table and
// therefore no fixture.
class LocalizedDictTest : public ::testing::Test {
protected:
    void SetUp() override { dict().UnLoad(); }
    void TearDown() override { dict().UnLoad(); }
    static LocalizedDict& dict() { return LocalizedDict::Ins(); }
    LogCapture log;
};

TEST_F(LocalizedDictTest, AKeyInTwoTablesLogsOnceAndTheLaterTextWins) {
    dict().LoadJson("first", R"({"Shared": "old", "OnlyFirst": "one"})");
    dict().LoadJson("second", R"({"Shared": "new", "OnlySecond": "two"})");
    EXPECT_EQ(log.Count("发现重复的keyShared,将替换该key对应的值", LogLevel::Error), 1);
    // The total of one shows that the keys found in a single table are merged without a message.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(LocalizedUtil::t("Shared"), "new");
    EXPECT_EQ(LocalizedUtil::t("OnlyFirst"), "one");
    EXPECT_EQ(LocalizedUtil::t("OnlySecond"), "two");
}

TEST_F(LocalizedDictTest, MissingOrEmptyTextsGiveTheKeyAndLogIt) {
    dict().LoadJson("t", R"({"Empty": "", "Braces": "{0}"})");
    for (const char* key : {"Nowhere", "Empty"}) {
        log.Clear();
        EXPECT_EQ(LocalizedUtil::t(key), key);
        // The capture is cleared per key, so a count of 1 means this lookup logged its own message
        // once.
        EXPECT_EQ(log.Count(std::string("没有找到相应的本地化字符串:") + key, LogLevel::Error), 1) << key;
    }
    // A text that formats to nothing is treated as missing too, and the key comes back unformatted.
    log.Clear();
    EXPECT_EQ(LocalizedUtil::t("Braces", {""}), "Braces");
    EXPECT_EQ(log.Count("没有找到相应的本地化字符串:Braces", LogLevel::Error), 1);
}

TEST_F(LocalizedDictTest, LineBreaksAndFormatting) {
    dict().LoadJson("t", R"({"Two": "a$$$b", "Coins": "You got {0} coins!", "Time": "{0}$$${1:D2}",
                            "Brace": "{0} {{x}}"})");
    struct Case {
        const char* key;
        Tessel::Localization::FormatArgs args;
        const char* expected;
    };
    // "Time" with "07:00" and 5 goes through both steps: D2 pads 5 to "05", then "$$$" becomes CR
    // LF. Doubled braces collapse only when formatting runs, so "{{x}}" stays as it is without
    // arguments and becomes "{x}" with one.
    const Case cases[] = {
        {"Two", {}, "a\r\nb"},
        {"Coins", {10}, "You got 10 coins!"},
        {"Coins", {}, "You got {0} coins!"},            // no arguments: no formatting at all
        {"Coins", {"x$$$y"}, "You got x\r\ny coins!"},  // formatting first, then the breaks
        {"Time", {"07:00", 5}, "07:00\r\n05"},
        {"Brace", {}, "{0} {{x}}"},
        {"Brace", {1}, "1 {x}"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizedUtil::t(c.key, c.args), c.expected) << c.key;
    EXPECT_EQ(LocalizedUtil::T("Two"), "a\r\nb");
    EXPECT_EQ(LocalizedUtil::ToLocalized("Coins", {3}), "You got 3 coins!");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Dump();
}

TEST_F(LocalizedDictTest, ATextThatDoesNotFitItsArgumentsIsLoggedAndShownUnformatted) {
    dict().LoadJson("t", R"({"Two": "{0} of {1}", "Broken": "50% off {0$$$now"})");
    // The text asks for argument 1 but gets only argument 0, so the raw text is returned instead
    // of a half-filled one.
    EXPECT_EQ(LocalizedUtil::t("Two", {1}), "{0} of {1}");
    EXPECT_EQ(log.Count("本地化字符串格式错误:Two", LogLevel::Error), 1);
    // Here the brace is never closed. The fallback skips the formatting but not the line breaks,
    // so "$$$" is still replaced.
    EXPECT_EQ(LocalizedUtil::t("Broken", {1}), "50% off {0\r\nnow");
    EXPECT_EQ(log.Count("本地化字符串格式错误:Broken", LogLevel::Error), 1);
}

TEST_F(LocalizedDictTest, BadTableDataIsSkippedWithoutStoppingTheLoad) {
    dict().LoadJson("mixed", R"({"A": "a", "Number": 5, "Nested": {"x": "y"}, "Null": null, "B": "b"})");
    EXPECT_EQ(LocalizedUtil::t("A"), "a");
    EXPECT_EQ(LocalizedUtil::t("B"), "b");  // members after a bad one still load
    for (const char* key : {"Number", "Nested", "Null"})
        EXPECT_EQ(log.Count(std::string("本地化表中的值不是字符串,已跳过:") + key, LogLevel::Error), 1)
            << key;
    // Five members went in and two were strings; the skipped ones leave no empty entries behind.
    EXPECT_EQ(dict().Dict().size(), 2u);

    log.Clear();
    dict().LoadJson("array", R"(["not", "an", "object"])");
    // The text breaks off after a complete "A" member. That "A" still reads "a" below shows that a
    // table which fails to parse changes nothing, not even through its readable part.
    dict().LoadJson("garbage", R"({"A": "changed", )");
    dict().LoadJson("empty", "");
    EXPECT_EQ(log.Count("本地化表不是JSON对象,已跳过:array", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("本地化表不是有效的JSON,已跳过:garbage", LogLevel::Error), 1);
    // Empty text is reported as "not an object", not as invalid JSON.
    EXPECT_EQ(log.Count("本地化表不是JSON对象,已跳过:empty", LogLevel::Error), 1);
    EXPECT_EQ(LocalizedUtil::t("A"), "a");
    EXPECT_EQ(dict().Dict().size(), 2u);
}

TEST_F(LocalizedDictTest, AByteOrderMarkBeforeTheTableIsIgnored) {
    // EF BB BF is the byte order mark in UTF-8. The hex escape ends at the brace, which is not a
    // hex digit.
    dict().LoadJson("bom", "\xEF\xBB\xBF{\"Key\": \"text\"}");
    EXPECT_EQ(LocalizedUtil::t("Key"), "text");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Dump();
}

TEST_F(LocalizedDictTest, UnLoadEmptiesEveryTable) {
    dict().LoadJson("a", R"({"K": "v"})");
    dict().UnLoad();
    EXPECT_TRUE(dict().Dict().empty());
    // The lookup falls back to the key, as for a text that was never loaded.
    EXPECT_EQ(LocalizedUtil::t("K"), "K");
}

TEST(LocalizedUtilTest, ReplaceAndRecoverNewLines) {
    // CR LF counts as one break and gives one mark, as do a lone LF and a lone CR.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\nc\rd"), "a$$$b$$$c$$$d");
    EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$$c$$$d"), "a\r\nb\r\nc\r\nd");
    // The kind of break is lost in the mark, so a round trip turns each of them into CR LF.
    EXPECT_EQ(LocalizedUtil::RecoverNewLine(LocalizedUtil::ReplaceNewLine("x\r\ny\nz\rw")),
              "x\r\ny\r\nz\r\nw");
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("\n\r"), "$$$$$$");  // LF then CR is two breaks, not one
    // Marks are taken from the left: the first three signs make a break and the fourth is left
    // over.
    EXPECT_EQ(LocalizedUtil::RecoverNewLine("$$$$"), "\r\n$");
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("none"), "none");
}

TEST(LocalizedUtilTest, ContainChineseCoversExactlyTheBasicIdeographRange) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The bytes are UTF-8 and have to be decoded before the range test: E4 B8 80 carries the bits
    // 0100 111000 000000, which is U+4E00. Both ends of the range are included.
    const Case cases[] = {
        {"plain Latin text", false},
        {"", false},
        {"\xE4\xB8\x80", true},               // U+4E00, first of the range
        {"\xE9\xBE\xA5", true},               // U+9FA5, last of the range
        {"\xE4\xB7\xBF", false},              // U+4DFF, just below
        {"\xE9\xBE\xA6", false},              // U+9FA6, just above
        {"\xE3\x81\x82", false},              // U+3042, hiragana
        {"\xEF\xA4\x80", false},              // U+F900, compatibility ideograph
        {"\xF0\xA0\x80\x80", false},          // U+20000, extension B
        {"score: \xE6\x98\x9F 3", true},      // one ideograph inside Latin text
        {"\xE3\x80\x82\xEF\xBC\x81", false},  // full-width punctuation only
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizedUtil::ContainChinese(c.text), c.expected) << c.text;
}

}  // namespace
