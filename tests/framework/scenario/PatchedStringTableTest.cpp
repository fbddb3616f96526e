// A downloaded patch that replaces a string table: after the update and the game's restart the lookup gives
// the patched texts, in the language whose table the patch replaced.

#include <gtest/gtest.h>

#include <string>

#include "framework/http/HttpManager.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/LocalizedUtil.h"
#include "tests/framework/resources/ResFixture.h"
#include "tests/support/PatchScenario.h"

namespace {

using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
using Tessel::Localization::LocalizedDict;
using Tessel::Localization::LocalizedUtil;
using testsupport::CheckReply;

class PatchedStringTable : public restest::ResFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        WriteBuiltIn("UIPrefabText.json", R"({"Setting_Music": "Music", "Setting_Sound": "Sound"})");
        WriteBuiltIn("zh/UIPrefabText.json", R"({"Setting_Music": "音乐", "Setting_Sound": "音效"})");
        WriteBuiltIn("ClientScriptText.json", R"({"Gold_Not_Enough": "Not enough coins!"})");
        LocalizedDict::Ins().UnLoad();
    }
    void TearDown() override {
        server.Stop();
        LocalizedDict::Ins().UnLoad();
        Localization::Init(LanguageEnum::unkonwn);
    }

    /// What the boot does with the string tables.
    void Boot(LanguageEnum language) {
        LocalizedDict::Ins().UnLoad();
        Localization::Init(language);
        LocalizedDict::Ins().Load("UIPrefabText");
        LocalizedDict::Ins().Load("ClientScriptText");
    }
    /// Offers one patched table, runs the update to its end and restarts the game.
    void PatchAndRestart(const std::string& resourcePath, const std::string& content) {
        server.Script(
            {CheckReply::Patches(100, 2, "new texts",
                                 {testsupport::MakePatch({resourcePath, resourcePath + ".json", content})}),
             CheckReply::NoUpdate()});
        ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
        ASSERT_TRUE(listener.Has("OnPatchDownloadFinish")) << ::testing::PrintToString(listener.calls);
        testsupport::RestartGame(h);
    }

    testsupport::LoopbackUpdateServer server;
    testsupport::RecordingUpdateListener listener;
};

TEST_F(PatchedStringTable, APatchOfTheLanguageFolderChangesThatLanguageOnly) {
    Boot(LanguageEnum::zh);
    ASSERT_EQ(LocalizedUtil::t("Setting_Music"), "音乐");

    PatchAndRestart("zh/UIPrefabText", R"({"Setting_Music": "背景音乐", "Setting_Sound": "音效"})");

    Boot(LanguageEnum::zh);
    EXPECT_EQ(LocalizedUtil::t("Setting_Music"), "背景音乐");
    EXPECT_EQ(LocalizedUtil::t("Gold_Not_Enough"), "Not enough coins!");  // the other table as built in
    Boot(LanguageEnum::en);
    EXPECT_EQ(LocalizedUtil::t("Setting_Music"), "Music");
}

TEST_F(PatchedStringTable, APatchOfThePlainTableServesLanguagesWithoutTheirOwn) {
    PatchAndRestart("UIPrefabText", R"({"Setting_Music": "Tunes", "Setting_Sound": "Sound"})");

    Boot(LanguageEnum::en);
    EXPECT_EQ(LocalizedUtil::t("Setting_Music"), "Tunes");
    // A language with a table of its own keeps it: the language folder is asked first.
    Boot(LanguageEnum::zh);
    EXPECT_EQ(LocalizedUtil::t("Setting_Music"), "音乐");
}

}  // namespace
