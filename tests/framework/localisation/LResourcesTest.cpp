// Loads in the current language: the language folder first, then the plain path, for assets, streaming
// assets and whole string tables.

#include <gtest/gtest.h>

#include <algorithm>

#include "LocalisationFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "framework/localisation/LResources.h"
#include "framework/localisation/LocalizedUtil.h"
#include "tests/support/RealTimeWait.h"

using engine::LogLevel;
using engine::TextAsset;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
using Tessel::Localization::LocalizedDict;
using Tessel::Localization::LocalizedUtil;
using Tessel::Localization::LResources;

namespace {

// Checks that loads look in the folder of the current language first and fall back to the plain
// path, for assets, streaming assets and string tables. The fixture gives each test its own
// folders and SetUp adds a few resource files, so a test picks a language with Localization::Init,
// loads by path and tells from the content which file answered. The language is shared state that
// the loads read, so Init has to come before the load it should affect.
class LResourcesTest : public LocalisationFixture {
protected:
    // The base SetUp must run first: it creates the resources folder and points the application at
    // it, and WriteResource writes there.
    void SetUp() override {
        LocalisationFixture::SetUp();
        WriteResource("UIPrefabText.json", R"({"Hello": "plain"})");
        WriteResource("zh/UIPrefabText.json", R"({"Hello": "zh folder"})");
        // Has no counterpart under zh, so a load in that language has to fall back.
        WriteResource("Only.txt", "plain only");
    }
};

TEST_F(LResourcesTest, TheLanguageFolderComesFirstThenThePlainPath) {
    struct Case {
        LanguageEnum language;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {LanguageEnum::zh, "UIPrefabText", "{\"Hello\": \"zh folder\"}"},
        {LanguageEnum::zht, "UIPrefabText", "{\"Hello\": \"plain\"}"},  // no zht folder
        {LanguageEnum::unkonwn, "UIPrefabText", "{\"Hello\": \"plain\"}"},
        {LanguageEnum::zh, "Only", "plain only"},
    };
    for (const Case& c : cases) {
        // The language is set anew for each row, since the rows mix languages and the last setting
        // stays in force.
        Localization::Init(c.language);
        auto text = LResources::Load<TextAsset>(c.path);
        ASSERT_TRUE(text) << c.path;
        EXPECT_EQ(text->text, c.expected);
        // This overload returns the base asset type, so the result has to be cast before its text
        // can be read.
        auto untyped = LResources::Load(c.path, typeid(TextAsset));
        ASSERT_TRUE(untyped);
        EXPECT_EQ(std::dynamic_pointer_cast<TextAsset>(untyped)->text, c.expected);
    }
    Localization::Init(LanguageEnum::zh);
    // A path found in neither place gives null instead of throwing, with or without a type.
    EXPECT_EQ(LResources::Load<TextAsset>("Missing"), nullptr);
    EXPECT_EQ(LResources::Load("Missing"), nullptr);
}

TEST_F(LResourcesTest, AsyncLoadsAnswerOnceWithTheFirstThatExists) {
    Localization::Init(LanguageEnum::zh);
    std::vector<std::string> got;
    auto record = [&](std::shared_ptr<engine::Asset> a) {
        auto t = std::dynamic_pointer_cast<TextAsset>(a);
        // A missing asset is recorded too, so an unanswered request differs from one answered with
        // nothing.
        got.push_back(t ? t->text : "<none>");
    };
    LResources::LoadAsync("UIPrefabText", typeid(TextAsset), record);
    LResources::LoadAsync<TextAsset>("Only", record);
    LResources::LoadAsync("Missing", record);
    ASSERT_TRUE(harness().RunUntil([&] { return got.size() >= 3; }, 2));
    // Keeps the game running after the third answer, so that a request answering twice would add a
    // fourth entry.
    harness().RunFor(0.5);
    std::vector<std::string> expected = {"{\"Hello\": \"zh folder\"}", "plain only", "<none>"};
    // Both lists are sorted because the test does not rely on the order in which the three loads
    // finish.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

TEST_F(LResourcesTest, StreamingAssetsTryTheLanguageFolderFirst) {
    WriteStreaming("tips.txt", "plain tips");
    WriteStreaming("zh/tips.txt", "zh tips");
    Localization::Init(LanguageEnum::zh);
    auto request = LResources::LoadStreamingAsset("tips.txt");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->downloadHandler().text(), "zh tips");
    Localization::Init(LanguageEnum::zht);
    request = LResources::LoadStreamingAsset("tips.txt");
    // There is no zht copy, so the plain file answers. The empty error shows that the failed first
    // try does not leak into the returned request.
    ASSERT_TRUE(request && request->error().empty());
    EXPECT_EQ(request->downloadHandler().text(), "plain tips");

    std::string async;
    int calls = 0;
    LResources::LoadStreamingAssetAsync("tips.txt", [&](const engine::WebRequest::Ptr& r) {
        ++calls;
        // A null request and one with an error both become "<error>", so either shows up in the
        // final comparison.
        async = r && r->error().empty() ? r->downloadHandler().text() : "<error>";
    });
    // File reads finish on the web worker, in real time.
    ASSERT_TRUE(testsupport::RunUntilReal(harness(), [&] { return calls > 0; }));
    // Runs further steps after the first answer, so that a second callback would raise the count
    // above one.
    harness().Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(async, "plain tips");
}

TEST_F(LResourcesTest, TablesLoadFromTheLanguageFolderAndAMissingOneIsLogged) {
    Localization::Init(LanguageEnum::zh);
    LocalizedDict::Ins().Load("UIPrefabText");
    EXPECT_EQ(LocalizedUtil::t("Hello"), "zh folder");
    LocalizedDict::Ins().Load("ClientScriptText");
    EXPECT_EQ(log().Count("没有找到当前语言对应的资源ClientScriptText", LogLevel::Error), 1) << log().Dump();
    // The one entry is Hello from the first table: the failed load neither adds entries nor clears
    // those already there.
    EXPECT_EQ(LocalizedDict::Ins().Dict().size(), 1u);
}

TEST_F(LResourcesTest, AnObjectOfAnotherTypeIsATypeErrorAndATableLoadSkipsIt) {
    // Patched objects are cached by path alone, whatever type was asked.
    Localization::Init(LanguageEnum::zh);
    // The key is the path with the language folder in front and no extension. Placing a sprite
    // there makes the first lookup succeed with the wrong type.
    ResManager::Ins()->CachedObjects["zh/UIPrefabText"] = std::make_shared<engine::Sprite>();
    // A wrong type is an error and not a miss, so the typed load throws instead of going on to the
    // plain file.
    EXPECT_THROW(LResources::Load<TextAsset>("UIPrefabText"), ResourceTypeException);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(LResources::Load("UIPrefabText")));
    // The table load handles the same type error itself and logs it, so one bad table does not
    // stop the caller.
    EXPECT_NO_THROW(LocalizedDict::Ins().Load("UIPrefabText"));
    EXPECT_EQ(log().Count("本地化表不是文本资源,已跳过:UIPrefabText", LogLevel::Error), 1) << log().Dump();
    // The plain UIPrefabText.json would have supplied Hello; the empty table shows that it was not
    // tried.
    EXPECT_TRUE(LocalizedDict::Ins().Dict().empty());
}

TEST_F(LResourcesTest, ReqFileFindsTheDownloadedFile) {
    // Writes the file and rescans the download folder, which has to happen before ReqFile is asked
    // for it.
    WriteDownloaded("Guide", "downloaded");
    Localization::Init(LanguageEnum::zh);
    auto file = LResources::ReqFile("Guide");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "Guide");
    EXPECT_FALSE(LResources::ReqFile("Other"));
}

}  // namespace
