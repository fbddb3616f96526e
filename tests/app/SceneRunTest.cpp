// Headless scene runs from a script: the splash boots, "click Canvas/StartButton" reaches the map, a
// screenshot of it is kept in the build tree and is no blank picture; every line kind, the JSON lines of
// --dump-state with the host's calls and the saved progress, equal inputs giving equal output, --now, and
// every error with its exit status.

#include <fstream>
#include <set>

#include "engine/assets/Texture2D.h"
#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

// Each test hands a script to the game through Run and judges the run from outside: by its exit
// status, the messages on standard error and the JSON lines on standard output. States parses
// those lines into one object per finished script line, so in a script without blank lines
// states[i] belongs to line i + 1. Runs that must not see each other's saved values need different
// data names.
class SceneRun : public BinaryRunTest {
protected:
    Outcome Run(const std::string& script, const std::string& extra = "", const std::string& data = "data") {
        return Exec("", "--headless --data-dir " + DataDir(data) + " " + ScriptArg(script) +
                            " --dump-state " + extra);
    }
    static std::vector<JObject> States(const Outcome& r) { return DumpStates(r.out); }
};

TEST_F(SceneRun, TheSplashStartsTheMapAndItsScreenshotIsDrawn) {
    fs::create_directories(TESSEL_SHOTS_DIR);
    const fs::path shot = fs::path(TESSEL_SHOTS_DIR) / "map.png";
    // A picture left by an earlier run would let the checks below pass even if this run wrote
    // none.
    fs::remove(shot);
    Outcome r = Run("wait 0.5\nclick Canvas/StartButton\nwait 1\nshot " + shot.string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> states = States(r);
    ASSERT_EQ(states.size(), 4u) << r.out;
    EXPECT_EQ(states[0]["scene"].OptString(), "Splash");
    EXPECT_EQ(states[1]["scene"].OptString(), "Map");
    EXPECT_EQ(states[1]["line"].OptString(), "click Canvas/StartButton");
    // Steps count from 1, and a missing field reads as 0, so it fails here instead of matching the
    // first line.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(states[static_cast<size_t>(i)]["step"].OptInt(0), i + 1);
    EXPECT_EQ(states[0]["saved"]["openedLv"].OptInt(0), 1);
    EXPECT_FALSE(states[0]["saved"]["udid"].OptString().empty()) << "the device id was stored at the boot";
    EXPECT_TRUE(states[0]["focus"].IsNull());

    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    auto picture = engine::Texture2D::Decode(bytes, "png", &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    std::set<uint32_t> colours;
    const std::vector<uint8_t>& rgba = picture->Pixels();
    // Takes every seventh pixel, at four bytes each: 1080 x 1920 is 2,073,600 pixels, which gives
    // 296,229 samples. A row of 1080 leaves a remainder of 2 when divided by 7, so the sampled
    // columns shift from row to row. Alpha is left out, so pixels that differ only in it count as
    // one colour.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
        colours.insert(uint32_t{rgba[i]} | uint32_t{rgba[i + 1]} << 8 | uint32_t{rgba[i + 2]} << 16);
    EXPECT_GT(colours.size(), 100u) << "the map is drawn, not one flat colour";
}

TEST_F(SceneRun, EqualInputsGiveEqualOutputAndNowSetsTheClock) {
    const std::string script = "wait 0.2\nclock 3600\npause 60\nkey down\nkey ok\nclick Canvas/StartButton\n";
    // The directories differ so that b cannot simply read back the device id that a stored.
    Outcome a = Run(script, "--now 1780000000 --seed 7", "a");
    Outcome b = Run(script, "--now 1780000000 --seed 7", "b");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out) << "two fresh data directories, the same seed: the same device id too";
    // The other half of the proof: with only the seed changed the id must change too, so it is
    // neither a constant nor taken from the clock.
    Outcome c = Run(script, "--now 1780000000 --seed 8", "c");
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_NE(States(a)[0]["saved"]["udid"].OptString(), States(c)[0]["saved"]["udid"].OptString());
    ASSERT_EQ(States(a).size(), 6u);
    EXPECT_EQ(States(a)[5]["scene"].OptString(), "Map");
}

TEST_F(SceneRun, TheSavedDumpShowsTheRegenerationPeriodTheVideosAndTheSwitches) {
    // A first start fills the bar and starts the period then, and switches the music and the sound on.
    Outcome r = Run("click Canvas/StartButton\nwait 1\n", "--now 1780000000");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> states = States(r);
    ASSERT_EQ(states.size(), 2u);
    const JObject saved = states[1]["saved"].OptObject();
    EXPECT_EQ(saved["actionPoints"].OptInt(0), 30);
    // The period starts a little after the time given by --now, hence the margin of 5 seconds.
    EXPECT_NEAR(static_cast<double>(saved["apPeriodStart"].OptLong(0)), 1780000000.0, 5);
    // The default of -1 tells a missing field from a real 0; the switches below default to false
    // and infiniteUntil to -1 for the same reason.
    EXPECT_EQ(saved["apVideosLeft"].OptInt(-1), 0) << "nothing stored before the popup first opens";
    EXPECT_TRUE(saved["musicOn"].OptBool(false));
    EXPECT_TRUE(saved["soundOn"].OptBool(false));
    EXPECT_EQ(saved["infiniteUntil"].OptLong(-1), 0);
}

TEST_F(SceneRun, TheHostsCallsOfEachLineAreShownOnce) {
    Outcome r = Run("click Canvas/StartButton\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> states = States(r);
    ASSERT_EQ(states.size(), 2u);
    // Searched for as a part of the list, since the same line may make other calls to the host as
    // well.
    EXPECT_NE(states[0]["host"].ToString().find("hideBannerAds"), std::string::npos) << states[0].ToString();
    EXPECT_EQ(states[1]["host"].ToString(), "[]") << "shown with the line that made them only";
}

TEST_F(SceneRun, BadLinesAndClicksExitTwoNamingThem) {
    struct Row {
        const char* script;
        int status;
        // Looked for anywhere in the error output, so a row may give only the start of a message:
        // "expected a focus key" also matches the longer text that the "hold ok" row spells out.
        const char* message;
    } rows[] = {
        {"wait 1\nfly away\n", 2, "line 2: unknown command: fly away"},
        {"wait -1\n", 2, "line 1: expected game seconds from 0 to 600"},
        {"wait 601\n", 2, "line 1: expected game seconds from 0 to 600"},
        {"clock 1.5\n", 2, "line 1: expected whole seconds"},
        {"pause -5\n", 2, "line 1: expected whole seconds from 0"},
        {"key space\n", 2, "line 1: expected up, down, left, right, ok, back, menu or home"},
        {"hold ok\n", 2, "line 1: expected a focus key (up, down, left, right, ok, back, menu or home)"},
        {"hold space 1\n", 2, "line 1: expected a focus key"},
        {"hold ok 601\n", 2, "line 1: expected a focus key"},
        {"hold ok 1 2\n", 2, "line 1: expected a focus key"},
        {"click\n", 2, "line 1: expected a path"},
        {"shot\n", 2, "line 1: expected a file"},
        {"click Canvas/Nowhere\n", 2, "line 1: Canvas/Nowhere: no such object"},
        {"click Canvas/UpdateLabel\n", 2, "line 1: Canvas/UpdateLabel: hidden"},
        {"click Canvas/StartButton/TapToStart\n", 2, "line 1: Canvas/StartButton/TapToStart: covered"},
        {"click */Logo\n", 2, "line 1: */Logo: covered"},
        {"gui Start\n", 2, "line 1: no GUI button shows \"Start\""},
        {"type */Logo \"x\"\n", 2, "line 1: */Logo: not an input field"},
        {"type Canvas/StartButton x\n", 2, "line 1: expected a path, then the text as a JSON string literal"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        // Each row is a game of its own, so a refused line cannot affect the next row.
        Outcome o = Run(r.script);
        EXPECT_EQ(o.status, r.status);
        EXPECT_NE(o.err.find(r.message), std::string::npos) << o.err;
    }
}

TEST_F(SceneRun, ASuffixPathFindsTheFirstActiveObjectEndingSo) {
    Outcome r = Run("click */StartButton\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The only line already reports Map, so its JSON is written after the scene change it set off,
    // with no wait line needed. at() throws when nothing was dumped, where [] would read past the
    // end.
    EXPECT_EQ(States(r).at(0)["scene"].OptString(), "Map");
}

// The demonstration scene from the command line: gui lines press its buttons, and each JSON line shows the
// page stack's pages and groups by template name and the grid's items; a button not shown exits 2.
TEST_F(SceneRun, GuiLinesPressTheDemonstrationButtonsAndTheDumpShowsTheStack) {
    // Six lines succeed and the seventh names no button, so the run ends with 2 but still leaves
    // six JSON lines to compare.
    Outcome r =
        Run("wait 0.1\ngui 主界面\ngui 叠加对话框并传参\ngui 覆盖新界面\ngui 回到主界面\ngui 回到上一层界面\n"
            "gui Nothing\n",
            "--scene UIDemo");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 7: no GUI button shows \"Nothing\""), std::string::npos) << r.err;
    std::vector<std::string> stacks;
    for (const JObject& state : States(r)) {
        EXPECT_EQ(state["scene"].OptString(), "UIDemo");
        EXPECT_EQ(state["grids"]["Canvas/Grid"]["items"].OptInt(0), 151);
        stacks.push_back(state["stacks"]["Canvas/UIStack"].ToString());
    }
    // Read the brackets from the outside in: the stack's pages, a page's groups, a group's
    // templates. The dialog joins the first page as a second group, and the covering board arrives
    // as a second page. Going back to the main board removes that page and the dialog together,
    // and the last step empties the stack.
    EXPECT_EQ(stacks, (std::vector<std::string>{
                          "[]", R"([[["TopPanel","MainBoard"]]])",
                          R"([[["TopPanel","MainBoard"],["Black","Dialog"]]])",
                          R"([[["TopPanel","MainBoard"],["Black","Dialog"]],[["TopPanel","OtherBoard"]]])",
                          R"([[["TopPanel","MainBoard"]]])", "[]"}))
        << r.out;
}

}  // namespace
}  // namespace apptest
