// The framework's demonstration scene "UIDemo", headless with the shipped content: every GUI button is
// pressed through the harness in an order that reaches each operation, and the log lines of the page
// stack's dialogs are checked against their formats and their expected texts; the dump shows the stack's
// pages and the grid's 151 items in live cells only; the grey-out button greys the red square and back; the
// frame drawn is a picture, not one colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/testing/Harness.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedGame.h"
#include "ui/UIStateDump.h"
#include "ui/page-stack/UIStack.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// What a MsgTest line may look like: a demo template's name, then one notification.
bool FitsMsgFormat(const std::string& line) {
    // Names and notifications are matched as exact text, so a renamed demo template or a changed
    // spacing in the log (a space before the flag after Pause, none after Resume) must be changed
    // here too.
    static const std::set<std::string> kNames = {"TopPanel", "MainBoard", "OtherBoard",
                                                 "Black",    "Dialog",    "PoolItem"};
    static const std::set<std::string> kFixed = {" OnUIPause True",  " OnUIPause False", " OnUIResumeTrue",
                                                 " OnUIResumeFalse", " OnUIClose",       " OnUISpawned",
                                                 " OnUIDespawn"};
    // The rest keeps its leading space, which is why the fixed texts start with one. "Dialog
    // OnUIClose" splits into "Dialog" and " OnUIClose".
    size_t space = line.find(' ');
    if (space == std::string::npos || !kNames.count(line.substr(0, space))) return false;
    std::string rest = line.substr(space);
    // Show carries free text after the colon, so only its beginning is checked; empty arguments
    // fit as well.
    return kFixed.count(rest) || rest.rfind(" OnUIShow : ", 0) == 0;
}

// Accepts one or two digits after the prefix: "id:7" and "id:42" pass, "id:" and "id:100" do not.
bool IsDialogId(const std::string& text) {
    if (text.rfind("id:", 0) != 0 || text.size() < 4 || text.size() > 5) return false;
    return std::all_of(text.begin() + 3, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class UIDemo : public ::testing::Test {
protected:
    UIDemo() {
        // Uses EXPECT because the ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(h.LoadScene("UIDemo")) << h.log().Dump();
        h.Step(2);
    }

    /// Presses the GUI button showing `text` and returns what that frame logged.
    std::vector<engine::LogEntry> Press(const std::string& text) {
        // Clearing first limits the returned entries to this press, and any error count read
        // afterwards as well.
        h.log().Clear();
        // Stays false unless the callback reports the button as shown during the step, so a
        // misspelt or hidden button fails here and not as a puzzling empty log later.
        bool shown = false;
        engine::GUI::PressButton(text, [&shown](bool s) { shown = s; });
        h.Step();
        EXPECT_TRUE(shown) << "no button " << text;
        return h.log().Entries();
    }
    /// The MsgTest lines of `entries`, each checked against the format.
    static std::vector<std::string> MsgLines(const std::vector<engine::LogEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            // Notifications are Info lines containing " OnUI"; Lines leaves out that text, so the
            // two helpers never return the same entry.
            if (e.level != LogLevel::Info) continue;
            if (e.text.find(" OnUI") == std::string::npos) continue;
            EXPECT_TRUE(FitsMsgFormat(e.text)) << e.text;
            out.push_back(e.text);
        }
        return out;
    }
    static std::vector<std::string> Lines(const std::vector<engine::LogEntry>& entries, LogLevel level) {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.level == level && e.text.find(" OnUI") == std::string::npos) out.push_back(e.text);
        return out;
    }
    // Nested as pages, groups, template names, bottom first; "[]" means that no page is open.
    std::string Stacks() { return TesselUI::UIStateDump()["stacks"]["Canvas/UIStack"].ToString(); }

    // Must be declared before the game, which is built from its world and has to be destroyed
    // ahead of it.
    engine::testing::Harness h;
    testsupport::ShippedGame game{h.world()};
};

TEST_F(UIDemo, TheButtonsShowInTheirColumnOrder) {
    const std::vector<std::string> expected = {"主界面",         "叠加对话框并传参", "覆盖新界面",
                                               "回到上一层界面", "回到主界面",       "ins",
                                               "despawn",        "destroy",          "Toggle"};
    // Compares the complete list, so an additional button fails as much as a moved one.
    EXPECT_EQ(engine::GUI::ShownButtons(), expected);
}

TEST_F(UIDemo, TheGridShowsItsColoursInLiveCellsOnly) {
    auto grid = TesselUI::UIStateDump()["grids"]["Canvas/Grid"];
    ASSERT_TRUE(grid.IsObject()) << TesselUI::UIStateDump().ToString();
    EXPECT_EQ(grid["items"].AsInt(), 151);
    auto cells = grid["cells"].AsArray();
    // Stops the test when there are too few cells, before the first one is read.
    ASSERT_GE(cells.Count(), 3);
    EXPECT_LT(cells.Count(), 151) << "only the rows in view are alive";
    // Nothing has scrolled yet, so the live cells begin with item 0.
    EXPECT_EQ(cells[0].AsInt(), 0);
    engine::GameObject* content = h.Find("Canvas/Grid/ViewPort/Content");
    ASSERT_NE(content, nullptr) << "the scroller made its viewport and content";
    auto* title = content->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text.rfind(" Item ", 0), 0u) << title->text;
}

// One continuous session: each press starts from the stack the previous one left, so the steps
// cannot be reordered or run alone.
TEST_F(UIDemo, EveryStackButtonLogsWhatTheStackDelivers) {
    using V = std::vector<std::string>;
    auto log = Press("回到上一层界面");
    EXPECT_EQ(Lines(log, LogLevel::Error), V{"没有任何界面可以回退"});

    log = Press("覆盖新界面");
    EXPECT_EQ(MsgLines(log), (V{"TopPanel OnUISpawned", "OtherBoard OnUISpawned",
                                "TopPanel OnUIShow : ", "OtherBoard OnUIShow : "}));
    log = Press("回到主界面");  // before the main board was ever opened: closes everything
    // Within a group all instances get Close before the first gets Despawn, unlike a walk that
    // finishes one instance at a time.
    EXPECT_EQ(MsgLines(log), (V{"TopPanel OnUIClose", "OtherBoard OnUIClose", "TopPanel OnUIDespawn",
                                "OtherBoard OnUIDespawn"}));
    EXPECT_EQ(Stacks(), "[]");

    log = Press("主界面");
    EXPECT_EQ(MsgLines(log), (V{"TopPanel OnUISpawned", "MainBoard OnUISpawned",
                                "TopPanel OnUIShow : this is args1245UIStack",
                                "MainBoard OnUIShow : this is args1245UIStack"}));
    log = Press("叠加对话框并传参");
    EXPECT_EQ(MsgLines(log), (V{"TopPanel OnUIPause False", "MainBoard OnUIPause False", "Black OnUISpawned",
                                "Dialog OnUISpawned", "Black OnUIShow : 123argsUIStack",
                                "Dialog OnUIShow : 123argsUIStack"}));
    EXPECT_EQ(Lines(log, LogLevel::Warning), V{" 活动对话框显示了 参数是 123argsUIStack"});
    auto* stack = h.Find("Canvas/UIStack")->GetComponent<TesselUI::UIStack>();
    // Items follow the order of the templates, Black and then Dialog, so index 1 is the dialog.
    engine::GameObject* dialog = stack->TopGroup()->Items.at(1).Instance.Get();
    ASSERT_NE(dialog, nullptr);
    std::string id = dialog->GetComponentInChildren<engine::Text>()->text;
    EXPECT_TRUE(IsDialogId(id)) << id;
    EXPECT_EQ(Stacks(), R"([[["TopPanel","MainBoard"],["Black","Dialog"]]])");

    log = Press("覆盖新界面");
    // Covering reaches both groups of the page, the lower one first, although the main board's
    // group was already paused by the dialog.
    EXPECT_EQ(MsgLines(log), (V{"TopPanel OnUIPause True", "MainBoard OnUIPause True", "Black OnUIPause True",
                                "Dialog OnUIPause True", "TopPanel OnUISpawned", "OtherBoard OnUISpawned",
                                "TopPanel OnUIShow : ", "OtherBoard OnUIShow : "}));
    EXPECT_EQ(Lines(log, LogLevel::Warning), V{"活动界面被覆盖了"});
    EXPECT_EQ(Stacks(), R"([[["TopPanel","MainBoard"],["Black","Dialog"]],[["TopPanel","OtherBoard"]]])");

    log = Press("回到主界面");
    // Three stages: the covering page closes, then the dialog's group above the target, and last
    // the main board's group resumes twice, with True for the uncovered page and with False as the
    // new top group. Black and Dialog get no Resume because they are closed by then.
    EXPECT_EQ(MsgLines(log),
              (V{"TopPanel OnUIClose", "OtherBoard OnUIClose", "TopPanel OnUIDespawn",
                 "OtherBoard OnUIDespawn", "Black OnUIClose", "Dialog OnUIClose", "Black OnUIDespawn",
                 "Dialog OnUIDespawn", "TopPanel OnUIResumeTrue", "MainBoard OnUIResumeTrue",
                 "TopPanel OnUIResumeFalse", "MainBoard OnUIResumeFalse"}));
    EXPECT_EQ(Stacks(), R"([[["TopPanel","MainBoard"]]])");

    log = Press("回到上一层界面");
    EXPECT_EQ(MsgLines(log), (V{"TopPanel OnUIClose", "MainBoard OnUIClose", "TopPanel OnUIDespawn",
                                "MainBoard OnUIDespawn"}));
    EXPECT_EQ(Stacks(), "[]");
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(UIDemo, ThePoolButtonsHandOutParkAndDestroyTheSameInstance) {
    using V = std::vector<std::string>;
    EXPECT_EQ(MsgLines(Press("ins")), V{"PoolItem OnUISpawned"});
    // A reference rather than a pointer, so that the test can ask later whether the object still
    // exists.
    engine::Ref<engine::GameObject> first(h.Find("Canvas/Pool/PoolItem"));
    ASSERT_TRUE(first);
    EXPECT_EQ(MsgLines(Press("despawn")), V{"PoolItem OnUIDespawn"});
    EXPECT_FALSE(first->activeSelf());
    // The instance is already parked, so a second press finds nothing to take back and sends
    // nothing.
    EXPECT_TRUE(MsgLines(Press("despawn")).empty()) << "no longer handed out";
    EXPECT_EQ(MsgLines(Press("ins")), V{"PoolItem OnUISpawned"});
    EXPECT_EQ(h.Find("Canvas/Pool/PoolItem"), first.Get()) << "the parked instance again";
    // Destroying also sends Despawn first, so the log line is the same as for parking; only the
    // reference, after one more step, tells the two apart.
    EXPECT_EQ(MsgLines(Press("destroy")), V{"PoolItem OnUIDespawn"});
    h.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(MsgLines(Press("destroy")).empty());
}

class UIDemoPicture : public UIDemo {
protected:
    // Builds the queue from the current state of the scene and draws it on a new offscreen target,
    // so each call is an independent picture. Returns null, with a failure recorded, when no
    // target can be made.
    std::shared_ptr<engine::SdlRenderBackend> Draw() {
        std::string error;
        auto shot = engine::SdlRenderBackend::CreateOffscreen(1080, 1920, &error);
        EXPECT_TRUE(shot) << error;
        if (!shot) return nullptr;
        engine::RenderQueue queue;
        engine::Renderer::BuildQueue(queue);
        shot->Draw(queue);
        return shot;
    }
    static bool Grey(uint32_t rgba) {
        // Red sits in the top byte and alpha in the lowest, which is ignored: 0x808080FF is grey,
        // 0xFF0000FF is not. Black and white count as grey too.
        uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
        return r == g && g == b;
    }
};

TEST_F(UIDemoPicture, TheDemoIsAPictureAndToggleGreysTheRedSquareAndBack) {
    Press("主界面");
    auto shot = Draw();
    ASSERT_TRUE(shot);
    const fs::path file = h.dataDir() / "UIDemo.png";
    EXPECT_TRUE(shot->SavePng(file.string()));
    std::set<uint32_t> colours;
    // Samples every 40th pixel both ways, 48 rows of 27 points, which is enough to tell a drawn
    // scene from a blank one without reading the whole picture.
    for (int y = 10; y < 1920; y += 40)
        for (int x = 10; x < 1080; x += 40) colours.insert(shot->ReadPixel(x, y));
    EXPECT_GE(colours.size(), 6u) << "the demo is drawn, not blank";
    // The shift drops alpha, leaving 0xRRGGBB to compare. The same pixel is read after each
    // toggle, so it must stay free of other elements.
    EXPECT_EQ(shot->ReadPixel(900, 300) >> 8, 0xFF0000u) << "the red square, nothing over it";

    Press("Toggle");
    // The earlier picture does not follow the scene, so a new one is needed after the toggle.
    shot = Draw();
    const uint32_t grey = shot->ReadPixel(900, 300);
    EXPECT_TRUE(Grey(grey)) << std::hex << grey;
    EXPECT_NE(grey >> 8, 0xFF0000u);
    Press("Toggle");
    EXPECT_EQ(Draw()->ReadPixel(900, 300) >> 8, 0xFF0000u);
}

}  // namespace
