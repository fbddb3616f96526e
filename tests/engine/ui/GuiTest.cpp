// The immediate-mode GUI: layout buttons stack in a column from the top left, a scripted press reaches the
// button showing its text in the next pass (and says so when none shows it), the mouse presses a button
// only with down and up inside it, and labels are drawn over the canvases.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/testing/Harness.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GuiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Draws the given buttons each pass and counts presses per text.
class ButtonColumn : public Behaviour {
public:
    // Drawn in vector order, so an index here is the same index into shownButtons().
    std::vector<std::string> texts;
    // Gets one entry per press, in press order. Tests clear it before a new gesture, as it
    // otherwise grows from frame to frame.
    std::vector<std::string> pressed;
    int passes = 0;
    void OnGUI() override {
        ++passes;
        for (auto& t : texts)
            if (GUILayout::Button(t)) pressed.push_back(t);
    }
};

// The constructor runs one frame after filling the column, so a test body starts with the three
// buttons already listed and with passes at 1.
struct Gui : uitest::UiFixture {
    ButtonColumn* column = nullptr;
    Gui() {
        column = GameObject::Create("Column")->AddComponent<ButtonColumn>();
        column->texts = {"主界面", "ins", "a much longer button text"};
        h.Step();
    }
    // A GUI point (y down) as the bottom-left screen position input expects.
    static Vector2 ToScreen(Vector2 gui) { return {gui.x, static_cast<float>(Screen::height()) - 1 - gui.y}; }
};

TEST_F(Gui, LayoutButtonsStackDownTheLeftInCallOrder) {
    auto& shown = GuiSystem::Get().shownButtons();
    ASSERT_EQ(shown.size(), 3u);
    // Comparing the whole list checks the count and the order of the texts together.
    EXPECT_EQ(GUI::ShownButtons(), column->texts);
    EXPECT_FLOAT_EQ(shown[0].rect.x, GuiSystem::kMargin);
    EXPECT_FLOAT_EQ(shown[0].rect.y, GuiSystem::kMargin);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i].rect.x, shown[0].rect.x);
        EXPECT_GE(shown[i].rect.y, shown[i - 1].rect.yMax()) << "no overlap in the column";
    }
    EXPECT_GT(shown[2].rect.width, shown[1].rect.width) << "a longer text makes a wider button";
    EXPECT_EQ(column->passes, 1) << "the GUI pass runs once a frame";
}

TEST_F(Gui, TheGuiPassComesAfterLateUpdateEveryFrameAndSkipsDisabledComponents) {
    // The callbacks dereference log unchecked, so it has to be set between AddComponent and the
    // first Step.
    struct Order : Behaviour {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
        void OnGUI() override { log->push_back("gui"); }
    };
    std::vector<std::string> log;
    auto* o = GameObject::Create("Order")->AddComponent<Order>();
    o->log = &log;
    h.Step(2);
    // Two frames give the same three entries twice. LateUpdate sits between Update and the GUI
    // pass, so objects moved there are drawn where they ended up.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "gui", "update", "late", "gui"}));
    o->SetEnabled(false);
    log.clear();
    h.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(Gui, ScriptedPressReachesTheButtonOfThatTextInTheNextPassOnly) {
    struct Case {
        std::string text;
        bool shown;
    };
    // The column never draws "despawn", so that case must report false and leave pressed empty.
    for (const Case& c : {Case{"ins", true}, Case{"主界面", true}, Case{"despawn", false}}) {
        SCOPED_TRACE(c.text);
        column->pressed.clear();
        std::vector<bool> reports;
        // The callback writes to a vector local to this iteration, and the press is used up by the
        // Step below while that vector is still alive.
        GUI::PressButton(c.text, [&](bool shown) { reports.push_back(shown); });
        EXPECT_TRUE(column->pressed.empty()) << "nothing happens before the next pass";
        h.Step();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.shown);
        EXPECT_EQ(column->pressed, c.shown ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        // A second pass draws the same button again. Were the request kept, pressed would now hold
        // two entries.
        h.Step();
        EXPECT_EQ(column->pressed.size(), c.shown ? 1u : 0u) << "a press is used once";
    }
    EXPECT_TRUE(h.PressGuiButton("a much longer button text"));
    EXPECT_FALSE(h.PressGuiButton("Toggle"));
}

TEST_F(Gui, MousePressesAButtonWhenDownAndUpFallInsideIt) {
    // Both rects are copied before any further frame runs, so the gestures below don't depend on
    // later contents of the button list.
    Rect ins = GuiSystem::Get().shownButtons()[1].rect;
    Rect first = GuiSystem::Get().shownButtons()[0].rect;
    // Down and up go into separate frames, so a GUI pass sees the button held before it sees it
    // released. ToScreen flips y: with a height of 1920, a GUI y of 10 becomes 1920 - 1 - 10 =
    // 1909.
    auto press = [&](Vector2 down, Vector2 up) {
        column->pressed.clear();
        InputDevice::MouseMove(ToScreen(down));
        InputDevice::MouseButton(0, true);
        h.Step();
        InputDevice::MouseMove(ToScreen(up));
        InputDevice::MouseButton(0, false);
        h.Step();
        return column->pressed;
    };
    EXPECT_EQ(press(ins.center(), ins.center()), std::vector<std::string>{"ins"});
    EXPECT_TRUE(press(first.center(), ins.center()).empty()) << "released over another button";
    // The point stays at the height of "ins" and lies 50 pixels past its right edge, so the miss
    // is due to x alone.
    EXPECT_TRUE(press({ins.xMax() + 50, ins.center().y}, {ins.xMax() + 50, ins.center().y}).empty());
}

TEST_F(Gui, ButtonsAndLabelsAreDrawnOverTheCanvasesAndVanishWithTheirComponent) {
    struct Labeller : Behaviour {
        void OnGUI() override { GUI::Label(Rect{100, 200, 300, 40}, "fps 60.00", 32, Color{0, 1, 0, 1}); }
    };
    // This image covers the whole 1080 x 1920 canvas, so the GUI is visible over it just because
    // it is drawn later.
    ImageAt("Panel", {540, 960}, {1080, 1920});
    GameObject::Create("Label")->AddComponent<Labeller>();
    auto rec = std::make_shared<RecordingRenderBackend>();
    Renderer::SetBackend(rec);
    Renderer::Attach();
    h.Step();
    const auto& cmds = rec->last().commands;
    auto label =
        std::find_if(cmds.begin(), cmds.end(), [](auto& c) { return c.text && c.text->text == "fps 60.00"; });
    // An assertion rather than an expectation, because the iterator is dereferenced next.
    ASSERT_NE(label, cmds.end()) << "the label reaches the queue";
    EXPECT_EQ(label->text->rect, (Rect{100, 200, 300, 40})) << "pixels, y down, as given";
    EXPECT_FLOAT_EQ(label->text->size, 32);
    EXPECT_FLOAT_EQ(label->text->color.g, 1);
    EXPECT_TRUE(cmds.front().triangles.has_value()) << "the canvas image comes first, under the GUI";
    auto texts = rec->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ins"), texts.end());

    // The labeller sits on its own object and stays active. The column was the sole source of
    // buttons, so the shown list must come out empty.
    column->gameObject()->SetActive(false);
    h.Step();
    texts = rec->Texts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "ins"), texts.end()) << "buttons exist only while drawn";
    EXPECT_TRUE(GUI::ShownButtons().empty());
    // The backend is set through a static call and would outlast this test, so the recorder is
    // taken out again.
    Renderer::SetBackend(nullptr);
}

}  // namespace
