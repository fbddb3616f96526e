// The current language: setting it, its folder, the listeners, and the start-up proposal from
// "language.txt" or the device.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LocalisationFixture.h"
#include "framework/localisation/LResources.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/localisation/Localization.h"

using engine::LogLevel;
using engine::SystemLanguage;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
using Tessel::Localization::ParseLanguage;

namespace {

using LocalizationTest = LocalisationFixture;

// Follows the current language from Init to its effects: the log line, the change event and the
// folder put in front of asset paths, then checks how SystemLang arrives at a proposal. A proposal
// is taken from the downloaded language file, then from the streaming one, then from the device
// setting. Localization is reached through static calls, so language and listeners are state
// shared beyond one test. This first test expects unkonwn as the old value, so it relies on the
// fixture handing over a language that is not yet set.
TEST_F(LocalizationTest, InitLogsStoresAndTellsListenersEvenForTheSameValue) {
    std::vector<std::pair<LanguageEnum, LanguageEnum>> calls;
    // Add returns the token that Remove needs. The listener captures the local vector by
    // reference, so it has to be removed before the test returns.
    int first = Localization::OnLanguageChanged().Add(
        [&](LanguageEnum o, LanguageEnum n) { calls.emplace_back(o, n); });
    // Ignores its arguments and writes a vi pair as a marker, which shows when the second listener
    // had its turn.
    int second = Localization::OnLanguageChanged().Add(
        [&](LanguageEnum, LanguageEnum) { calls.emplace_back(LanguageEnum::vi, LanguageEnum::vi); });
    Localization::Init(LanguageEnum::zh);
    Localization::Init(LanguageEnum::zh);
    Localization::OnLanguageChanged().Remove(first);
    Localization::OnLanguageChanged().Remove(second);

    EXPECT_EQ(Localization::Language(), LanguageEnum::zh);
    EXPECT_EQ(log().Count("设置语言:zh"), 2);
    using P = std::pair<LanguageEnum, LanguageEnum>;
    // Two Init calls with two listeners give four entries: the change unkonwn to zh, the marker,
    // the repeat zh to zh, the marker. The sequence also pins that listeners run in the order they
    // were added.
    std::vector<P> expected = {P{LanguageEnum::unkonwn, LanguageEnum::zh},
                               P{LanguageEnum::vi, LanguageEnum::vi}, P{LanguageEnum::zh, LanguageEnum::zh},
                               P{LanguageEnum::vi, LanguageEnum::vi}};
    EXPECT_EQ(calls, expected);
}

TEST_F(LocalizationTest, FoldersFollowTheLanguage) {
    struct Case {
        LanguageEnum language;
        const char* converted;
    };
    // An empty folder must add no slash: unkonwn leaves "UIPrefabText" as it is, while zh gives
    // "zh/UIPrefabText".
    const Case cases[] = {{LanguageEnum::unkonwn, "UIPrefabText"}, {LanguageEnum::zh, "zh/UIPrefabText"},
                          {LanguageEnum::zht, "zht/UIPrefabText"}, {LanguageEnum::en, "en/UIPrefabText"},
                          {LanguageEnum::fr, "fr/UIPrefabText"},   {LanguageEnum::vi, "vi/UIPrefabText"}};
    for (const Case& c : cases) {
        Localization::Init(c.language);
        EXPECT_EQ(Localization::ConvertAssetPath("UIPrefabText"), c.converted);
        EXPECT_EQ(Localization::CurrentPath(), Localization::LanguagePath().at(c.language));
    }
    EXPECT_EQ(Localization::LanguagePath().size(), 6u);
    EXPECT_EQ(Localization::LanguagePath().at(LanguageEnum::unkonwn), "");
}

TEST(LanguageEnumTest, NamesAndValuesStayAsStored) {
    struct Case {
        LanguageEnum language;
        int value;
        const char* name;
    };
    // Number and spelling are pinned together. The spelling "unkonwn" is part of the contract,
    // since "unknown" does not parse.
    const Case cases[] = {{LanguageEnum::unkonwn, 0, "unkonwn"}, {LanguageEnum::zh, 1000, "zh"},
                          {LanguageEnum::zht, 1001, "zht"},      {LanguageEnum::en, 2000, "en"},
                          {LanguageEnum::fr, 3000, "fr"},        {LanguageEnum::vi, 4000, "vi"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.language), c.value);
        EXPECT_STREQ(Tessel::Localization::LanguageName(c.language), c.name);
        EXPECT_EQ(ParseLanguage(c.name), c.language);
    }
    EXPECT_EQ(ParseLanguage("ZHT"), std::nullopt);
    // The second argument turns off case matching; without it "ZHT" names no language.
    EXPECT_EQ(ParseLanguage("ZHT", true), LanguageEnum::zht);
    EXPECT_EQ(ParseLanguage("zh "), std::nullopt);
    EXPECT_EQ(ParseLanguage(""), std::nullopt);
    EXPECT_EQ(ParseLanguage("unknown"), std::nullopt);
}

TEST(LanguageEnumTest, DeviceLanguagesMapToTheGamesLanguages) {
    struct Case {
        SystemLanguage device;
        LanguageEnum expected;
    };
    // Plain Chinese counts as zh, and a device language with no counterpart gives unkonwn rather
    // than some default such as en.
    const Case cases[] = {
        {SystemLanguage::Chinese, LanguageEnum::zh},
        {SystemLanguage::ChineseSimplified, LanguageEnum::zh},
        {SystemLanguage::ChineseTraditional, LanguageEnum::zht},
        {SystemLanguage::English, LanguageEnum::en},
        {SystemLanguage::French, LanguageEnum::fr},
        {SystemLanguage::Vietnamese, LanguageEnum::vi},
        {SystemLanguage::German, LanguageEnum::unkonwn},
        {SystemLanguage::Japanese, LanguageEnum::unkonwn},
        {SystemLanguage::Unknown, LanguageEnum::unkonwn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::FromSystemLanguage(c.device), c.expected)
            << engine::Device::LanguageName(c.device);
}

TEST_F(LocalizationTest, TheLanguageFileProposesItsLanguage) {
    // No row below expects en, so a fall-through to the device would show up as a wrong result.
    engine::Device::SetSystemLanguage(SystemLanguage::English);
    struct Case {
        const char* text;
        LanguageEnum expected;
        const char* logLine;
    };
    // The logged text is the name after clean-up: "  zh\r\n" is reported as "zh", and the UTF-8
    // byte order mark before "vi" is gone. "unkonwn" is a valid name, so it is accepted and the
    // device is not asked.
    const Case cases[] = {
        {"zht\n", LanguageEnum::zht, "使用StreamingAsset中的语言:zht => zht"},
        {"  zh\r\n", LanguageEnum::zh, "使用StreamingAsset中的语言:zh => zh"},
        {"\xEF\xBB\xBFvi", LanguageEnum::vi, "使用StreamingAsset中的语言:vi => vi"},
        {"unkonwn", LanguageEnum::unkonwn, "使用StreamingAsset中的语言:unkonwn => unkonwn"},
    };
    for (const Case& c : cases) {
        WriteStreaming("language.txt", c.text);
        log().Clear();
        EXPECT_EQ(Localization::SystemLang(), c.expected) << c.text;
        EXPECT_EQ(log().Count(c.logLine), 1) << log().Dump();
    }
}

TEST_F(LocalizationTest, WithoutAUsableLanguageFileTheDeviceLanguageIsProposed) {
    engine::Device::SetSystemLanguage(SystemLanguage::ChineseTraditional);
    // No language file has been written at this point, so this covers the missing file; the loop
    // below covers a file that is present but names nothing.
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht);
    EXPECT_EQ(log().Count("没有找到StreamingAsset中的语言,使用系统语言:ChineseTraditional => zht"), 1)
        << log().Dump();

    // A file naming no language (matched with case) is reported, and the device decides.
    for (const char* text : {"ZH", "chinese", ""}) {
        WriteStreaming("language.txt", text);
        log().Clear();
        EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht) << text;
        // An empty file counts as unrecognised, not as missing: the warning then ends right after
        // its colon.
        EXPECT_EQ(log().Count(std::string("StreamingAsset中的语言无法识别:") + text, LogLevel::Warning), 1)
            << text;
        EXPECT_EQ(log().Count("使用系统语言:ChineseTraditional => zht"), 1) << text;
    }
}

TEST_F(LocalizationTest, ADownloadedLanguageFileComesFirst) {
    WriteStreaming("language.txt", "en");
    // The downloaded copy is named without the extension. The log line is worded the same for both
    // sources, so the value zh is what tells them apart from the streaming "en".
    WriteDownloaded("language", "zh\n");
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zh);
    EXPECT_EQ(log().Count("使用StreamingAsset中的语言:zh => zh"), 1) << log().Dump();
}

}  // namespace
