// The key table and its loaders.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/LocalizedUtil.h"
#include "level-flow/LString.h"

using namespace Tessel::Localization;

namespace {

// Each spelling is looked up in the list itself, so a key that someone tidies in the code no
// longer matches and fails by name.
TEST(LStringTest, EveryKeyOnceSpelledAsTheTablesKeyIt) {
    EXPECT_EQ(LString::AllKeys().size(), 201u);
    // A set keeps one copy of equal strings, so equal sizes prove that no key is listed twice. The
    // two iterators come from separate calls, so AllKeys has to hand out the same storage on each
    // call.
    std::set<std::string_view> unique(LString::AllKeys().begin(), LString::AllKeys().end());
    EXPECT_EQ(unique.size(), LString::AllKeys().size());
    // The irregular spellings are the keys; "corrected" ones would miss their texts.
    for (std::string_view key :
         {"TASK_WATCK_VIDEO", "TASK_RECEK_CHEAST", "LEVEL_CHEAST", "WatchAdPopup_Tiltle",
          "Help_Level20BeginStep1", "Help_level20Step1", "Stars_UnLocked28"})
        EXPECT_EQ(unique.count(key), 1u) << key;
    EXPECT_STREQ(LString::Level_Need_More_Star, "Level_Need_More_Star");
    EXPECT_STREQ(LString::TASK_WATCK_VIDEO, "TASK_WATCK_VIDEO");
}

// Runs the loaders against the real tables of the source tree. The dictionary, the language and
// the resources path outlive a test, so both ends of the fixture reset them.
class LStringLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<engine::testing::Harness>();
        old_ = engine::Application::resourcesPath();
        // The environment variable wins over the path fixed at build time, so a built test can be
        // pointed at another source tree.
        const char* source = std::getenv("TESSEL_SOURCE_DIR");
        engine::Application::SetResourcesPath(std::string(source ? source : TESSEL_SOURCE_DIR_BUILT) +
                                              "/assets/Resources");
        // Entries left by an earlier test would make a first load report repeated keys, and the
        // test below expects none.
        LocalizedDict::Ins().UnLoad();
        Localization::Init(LanguageEnum::zh);
    }
    void TearDown() override {
        LocalizedDict::Ins().UnLoad();
        Localization::Init(LanguageEnum::unkonwn);
        harness_.reset();
        engine::Application::SetResourcesPath(old_);
    }
    engine::LogCapture& log() { return harness_->log(); }

private:
    std::unique_ptr<engine::testing::Harness> harness_;
    std::string old_;
};

TEST_F(LStringLoadTest, BeforeTheTablesAKeyShowsAsItself) {
    for (const char* key : {LString::Gold_Not_Enough, LString::Help_Skip, LString::Pay_0_99})
        EXPECT_EQ(LocalizedUtil::t(key), key);
    // This loads one of the two tables: Gold_Not_Enough gets its text, while Help_Skip still comes
    // back as its own key.
    LString::Load_ClientScriptText();
    EXPECT_NE(LocalizedUtil::t(LString::Gold_Not_Enough), LString::Gold_Not_Enough);
    EXPECT_EQ(LocalizedUtil::t(LString::Help_Skip), LString::Help_Skip);  // a layout text, in the other table
}

TEST_F(LStringLoadTest, LoadingATableAgainReplacesAndLogsEachKey) {
    LString::Load_UIPrefabText();
    size_t keys = LocalizedDict::Ins().Dict().size();
    ASSERT_GT(keys, 0u);
    // No error on the first load means the table repeats no key within itself, so the errors
    // counted after the second load come from the reload alone.
    EXPECT_EQ(log().ErrorCount(), 0) << log().Dump();
    LString::Load_UIPrefabText();
    // The shared beginning of the message counts one error for each key of the table; the next
    // check picks out a single key's full message.
    EXPECT_EQ(log().Count("发现重复的key", engine::LogLevel::Error), static_cast<int>(keys));
    EXPECT_EQ(log().Count("发现重复的keyHelp_Skip,将替换该key对应的值", engine::LogLevel::Error), 1);
    EXPECT_EQ(LocalizedDict::Ins().Dict().size(), keys);

    // The account table is not loaded at boot; loaded on top it repeats the boot's account texts.
    LString::Load_ClientScriptText();
    // The earlier loads have already logged errors, so the log is emptied to count what the
    // account table adds.
    log().Clear();
    LString::Load_PalloText();
    EXPECT_EQ(log().Count("发现重复的keyPalloPass_Login_Title,将替换该key对应的值", engine::LogLevel::Error),
              1);
    EXPECT_EQ(log().Count("没有找到当前语言对应的资源"), 0);
}

}  // namespace
