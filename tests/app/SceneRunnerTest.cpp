// A scene script run inside the test's own game: "gui TEXT" presses the immediate-mode button showing TEXT
// (exit 2 naming it when none does), the limits of 10 game seconds for the host's start and for a line to
// settle (exit 1 naming what waited), and a line that quits the game (its JSON line, exit 0, no later line).

#include <fstream>

#include "app/SceneRunner.h"
#include "engine/core/Application.h"
#include "engine/ui/GUI.h"
#include "framework/json/JToken.h"
#include "level-flow/SceneTransition.h"
#include "tests/client/ClientFixture.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

// A column of GUI buttons: "Count" counts its presses, "Quit" quits the game.
class Buttons : public engine::Behaviour {
public:
    int counted = 0;
    void OnGUI() override {
        if (engine::GUILayout::Button("Count")) ++counted;
        if (engine::GUILayout::Button("Quit")) engine::Application::Quit();
    }
};

struct Outcome {
    int status = -1;
    std::string out, err;
};

class SceneRunnerTest : public clienttest::ClientTest {
protected:
    SceneRunnerTest() { buttons = engine::GameObject::Create("Buttons")->AddComponent<Buttons>(); }
    ~SceneRunnerTest() override {
        SceneTransition::isLoading = false;
        engine::Application::ClearQuitRequest();
    }

    Outcome Run(const std::string& script) {
        const std::string file = (h.dataDir() / "script.txt").string();
        std::ofstream(file) << script;
        tessel::AppOptions options;
        options.headless = true;
        options.script = file;
        options.dumpState = true;
        tessel::SceneRunner runner(options, tessel::SceneRunner::Headless(h.world()));
        Outcome o;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        o.status = runner.Run(h.world());
        o.out = ::testing::internal::GetCapturedStdout();
        o.err = ::testing::internal::GetCapturedStderr();
        return o;
    }
    static std::vector<JObject> States(const Outcome& o) {
        std::vector<JObject> out;
        std::istringstream in(o.out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == '{') out.push_back(JObject::Parse(line));
        return out;
    }
    double Seconds() { return h.world().unscaledTime(); }

    Buttons* buttons = nullptr;
};

TEST_F(SceneRunnerTest, GuiPressesTheButtonShowingItsText) {
    Boot();
    Outcome o = Run("gui Count\nwait 0.1\ngui Count\n");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(buttons->counted, 2);
    std::vector<JObject> states = States(o);
    ASSERT_EQ(states.size(), 3u) << o.out;
    EXPECT_EQ(states[2]["line"].OptString(), "gui Count");
}

TEST_F(SceneRunnerTest, GuiWithNoSuchButtonExitsTwoNamingItAndStops) {
    Boot();
    struct Row {
        const char* script;
        const char* message;
        int counted;  // the presses before the bad line
    } rows[] = {
        {"gui count\n", "line 1: no GUI button shows \"count\"", 0},
        {"gui Count\n\ngui Co\ngui Count\n", "line 3: no GUI button shows \"Co\"", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        buttons->counted = 0;
        Outcome o = Run(r.script);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(r.message), std::string::npos) << o.err;
        EXPECT_EQ(buttons->counted, r.counted) << "no line after the bad one runs";
    }
}

TEST_F(SceneRunnerTest, AHostThatNeverAnswersItsStartExitsOneAfterTenGameSeconds) {
    GameClient::DesktopHost::Reply silent;
    silent.silent = true;
    host->Script("init", silent);
    GameClient::Client::Create()->Init([] {});
    const double before = Seconds();
    Outcome o = Run("gui Count\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("the client host was not ready within 10 game seconds"), std::string::npos) << o.err;
    EXPECT_NEAR(Seconds() - before, tessel::SceneRunner::kLimit, 0.05);
    EXPECT_EQ(buttons->counted, 0) << "no line runs before the host is ready";
    EXPECT_TRUE(o.out.empty()) << o.out;
}

TEST_F(SceneRunnerTest, ALineThatDoesNotSettleExitsOneNamingItAfterTenGameSeconds) {
    Boot();
    SceneTransition::isLoading = true;  // a scene change that never ends
    const double before = Seconds();
    Outcome o = Run("wait 0.5\ngui Count\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("line 1 did not settle within 10 game seconds: wait 0.5"), std::string::npos)
        << o.err;
    EXPECT_NEAR(Seconds() - before, 0.5 + tessel::SceneRunner::kLimit, 0.05);
    EXPECT_EQ(buttons->counted, 0);
    EXPECT_TRUE(o.out.empty()) << "no JSON line for a line that did not settle";
}

TEST_F(SceneRunnerTest, ALineThatQuitsPrintsItsLineAndTheRunEndsWell) {
    Boot();
    Outcome o = Run("gui Count\ngui Quit\ngui Count\nfly away\n");
    // A bad line stops the run before any line runs; this script is sound up to its last line.
    EXPECT_EQ(o.status, 2) << "the script is read whole first";
    EXPECT_EQ(buttons->counted, 0);

    o = Run("gui Count\ngui Quit\ngui Count\ngui Missing\n");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(buttons->counted, 1) << "the line after the quit did not run";
    std::vector<JObject> states = States(o);
    ASSERT_EQ(states.size(), 2u) << o.out;
    EXPECT_EQ(states[1]["step"].OptInt(0), 2);
    EXPECT_EQ(states[1]["line"].OptString(), "gui Quit");
}

}  // namespace
}  // namespace apptest
