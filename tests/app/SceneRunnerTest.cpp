// A scene script run inside the test's own game: "gui TEXT" presses the immediate-mode button showing TEXT
// (exit 2 naming it when none does), the limits of 10 game seconds for the host's start and for a line to
// settle (exit 1 naming what waited), a line that quits the game (its JSON line, exit 0, no later line), and
// "type PATH TEXT" filling an input field as typed (its literal read strictly, its target checked).

#include <fstream>

#include "app/SceneRunner.h"
#include "app/SceneScript.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/json/JToken.h"
#include "level-flow/SceneTransition.h"
#include "tests/client/ClientFixture.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

// A column of GUI buttons: "Count" counts its presses, "Quit" quits the game.
class Buttons : public engine::Behaviour {
public:
    // Lives as long as the fixture, so it adds up over several Run calls unless a test resets it.
    int counted = 0;
    // Button returns true in the pass in which it is pressed, so one press adds exactly one.
    void OnGUI() override {
        if (engine::GUILayout::Button("Count")) ++counted;
        if (engine::GUILayout::Button("Quit")) engine::Application::Quit();
    }
};

// A status of -1 means that no run has filled this in; the tests expect 0, 1 or 2.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs the scene runner inside the test process on the fixture's own world. A test can therefore
// prepare state before a script, such as a silent host or a scene change that hangs, and read the
// objects directly afterwards. The world outlives a single Run: presses, field texts and game time
// carry over to the next call in the same test.
class SceneRunnerTest : public clienttest::ClientTest {
protected:
    SceneRunnerTest() { buttons = engine::GameObject::Create("Buttons")->AddComponent<Buttons>(); }
    // Both values are static and would outlast the test. A loading flag left set would keep the
    // next test's lines from settling, and a quit request left standing would still be there when
    // its run begins.
    ~SceneRunnerTest() override {
        SceneTransition::isLoading = false;
        engine::Application::ClearQuitRequest();
    }

    // Runs a script against the current world with a new runner and returns the status with both
    // output streams. The script goes through a file because the options take a path, and each
    // call overwrites the previous one.
    Outcome Run(const std::string& script) {
        const std::string file = (h.dataDir() / "script.txt").string();
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the runner opens it.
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
        // Fetching the text also ends the capture. Both streams must be fetched on every call, as
        // GoogleTest allows one capture per stream at a time and the next Run starts new ones.
        o.out = ::testing::internal::GetCapturedStdout();
        o.err = ::testing::internal::GetCapturedStderr();
        return o;
    }
    // Keeps only the lines that begin with a brace, so other text on standard output does not
    // reach the parser.
    static std::vector<JObject> States(const Outcome& o) {
        std::vector<JObject> out;
        std::istringstream in(o.out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == '{') out.push_back(JObject::Parse(line));
        return out;
    }
    // The world's game time, not real time; the limits are measured as differences between two
    // readings.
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
    // The text must match whole and in the same case: "count" and "Co" both fail beside a button
    // showing "Count". The blank line in the second row still counts, so the bad line is number 3.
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
        // The same Buttons object serves all rows, so the presses of the row before must be
        // cleared.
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
    // Set before Init is called, so that the start is already bound to stay unanswered when the
    // runner begins to wait.
    host->Script("init", silent);
    GameClient::Client::Create()->Init([] {});
    const double before = Seconds();
    Outcome o = Run("gui Count\n");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("the client host was not ready within 10 game seconds"), std::string::npos) << o.err;
    // Measured from after Init, so only the runner's own wait counts; the 0.05 leaves room for
    // game time moving in frames.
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
    // The limit starts once the line has done its own work: 0.5 seconds of waiting plus 10 of
    // settling makes 10.5.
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

    // "gui Missing" is well formed, so it passes the first reading and would fail with 2 only when
    // reached. A status of 0 therefore shows that the quit ended the run before it.
    o = Run("gui Count\ngui Quit\ngui Count\ngui Missing\n");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(buttons->counted, 1) << "the line after the quit did not run";
    std::vector<JObject> states = States(o);
    // The quitting line still gets its JSON line; the two lines after it get none.
    ASSERT_EQ(states.size(), 2u) << o.out;
    EXPECT_EQ(states[1]["step"].OptInt(0), 2);
    EXPECT_EQ(states[1]["line"].OptString(), "gui Quit");
}

// A canvas of input fields: "name" (any text), "code" (letters and digits, four at most), "locked" (not
// interactable), "hiddenField" (inactive), "under" (covered by "cover"), and "label" (an image, no field).
class TypeLineTest : public SceneRunnerTest {
protected:
    TypeLineTest() {
        engine::RegisterUiTypes();
        // With this size x 540 is the middle of the screen and every y from 700 to 1700 lies on
        // it, so a field is refused for the reason under test and not for being out of view.
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* c = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        c->AddComponent<engine::Canvas>();
        c->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // Box hangs its objects under this transform, so it must be set before the first Field or
        // Box call.
        canvas = c->transform();
        // The boxes are 80 high and 200 apart, so none overlaps another except "under" and
        // "cover", which share y 900.
        name = Field("name", 1700);
        code = Field("code", 1500);
        code->contentType = engine::InputField::ContentType::Alphanumeric;
        code->characterLimit = 4;
        // This field and the next two are kept in no member, because the scripts reach them by
        // path and expect to be refused.
        Field("locked", 1300)->interactable = false;
        Field("hiddenField", 1100)->gameObject()->SetActive(false);
        Field("under", 900);
        // Made after "under" at the same place, so as the later sibling it lies on top and takes
        // the hit.
        Box("cover", 900);
        Box("label", 700);
    }

    engine::GameObject* Box(const std::string& id, float y) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(id, canvas);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({400, 80});
        rect->SetPosition({540, y, 0});
        go->AddComponent<engine::Image>();
        return go;
    }
    // A Box with an input field whose two events are logged as name and text, for example
    // "code=AB12". The listeners copy id, since they run long after this call has returned.
    engine::InputField* Field(const std::string& id, float y) {
        engine::InputField* field = Box(id, y)->AddComponent<engine::InputField>();
        field->onValueChanged.AddListener(
            [this, id](const engine::Value& v) { changed.push_back(id + "=" + v.AsString()); });
        field->onEndEdit.AddListener(
            [this, id](const engine::Value& v) { ended.push_back(id + "=" + v.AsString()); });
        return field;
    }

    engine::Transform* canvas = nullptr;
    engine::InputField* name = nullptr;
    engine::InputField* code = nullptr;
    // Shared by all fields; the name in front of each entry tells which field reported it.
    std::vector<std::string> changed, ended;
};

TEST_F(TypeLineTest, TheFieldGetsTheTextAsTypedAndTheEditEnds) {
    Boot();
    struct Row {
        const char* line;
        bool toCode;         // the line types into "code", else into "name"
        const char* before;  // that field's text before the line
        const char* after;
    } rows[] = {
        {"type */name \"张三\"", false, "", "张三"},
        {"type Canvas/name \"two  blanks \"", false, "", "two  blanks "},
        {"type */name \"\"", false, "old", ""},
        {"type */name \"q\\\"\\\\\\u00e9\\ud83d\\ude00/\"", false, "x", "q\"\\é😀/"},
        // Typed, so the field's own rules hold: letters and digits only, four at most.
        {"type */code \" AB12 x\"", true, "zz", "AB12"},
        {"type */code \"\"", true, "zz", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        engine::InputField* field = r.toCode ? code : name;
        engine::InputField* other = r.toCode ? name : code;
        const std::string id = r.toCode ? "code=" : "name=";
        field->SetText(r.before);
        // A text in the field that is not addressed shows that the line neither clears nor fills
        // the wrong one.
        other->SetText("keep");
        // Emptied after the two SetText calls, so that whatever those report is not counted as the
        // line's work.
        changed.clear();
        ended.clear();
        Outcome o = Run(std::string(r.line) + "\n");
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(field->text, r.after);
        EXPECT_EQ(other->text, "keep");
        // Compares the whole list, so a second end of edit, or one from another field, fails as
        // well.
        EXPECT_EQ(ended, std::vector<std::string>{id + r.after}) << "the edit ended once, with the text";
        EXPECT_FALSE(field->isFocused());
        // Must stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(changed.empty());
        // Typing that reported each character would give four changes for "AB12" alone, so the
        // bound also shows that the text arrives in one piece.
        EXPECT_LE(changed.size(), 2u) << "cleared once, typed once";
        EXPECT_EQ(changed.back(), id + r.after) << "the typed text reached the field's listeners";
    }
}

TEST_F(TypeLineTest, AnObjectThatCannotBeTypedIntoExitsTwoNamingIt) {
    Boot();
    struct Row {
        const char* line;
        const char* message;
    } rows[] = {
        {"type */label \"x\"", "line 1: */label: not an input field"},
        {"type Canvas/nowhere \"x\"", "line 1: Canvas/nowhere: no such object"},
        {"type Canvas/hiddenField \"x\"", "line 1: Canvas/hiddenField: hidden"},
        {"type */under \"x\"", "line 1: */under: covered"},
        {"type */locked \"x\"", "line 1: */locked: not editable"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        // The second line is a sound one into an open field, so "name" staying empty proves that
        // the run stopped at the first.
        Outcome o = Run(std::string(r.line) + "\ntype */name \"late\"\n");
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(r.message), std::string::npos) << o.err;
        EXPECT_EQ(name->text, "") << "no line after the refused one runs";
    }
}

TEST(TypeLine, TheTextIsAStrictJsonStringLiteralEndingTheLine) {
    struct Row {
        const char* text;
        const char* error;  // empty: sound
        const char* path;
        const char* typed;
    } rows[] = {
        {"type */inpCardName \"张三\"", "", "*/inpCardName", "张三"},
        {"type */inputField \"\"", "", "*/inputField", ""},
        {"type Canvas/A B/field \" a \\t b \"", "", "Canvas/A B/field", " a \t b "},
        {"type */f \"\\\"\"", "", "*/f", "\""},
        {"type", "expected a path, then the text as a JSON string literal", "", ""},
        {"type */f", "expected a path, then the text as a JSON string literal", "", ""},
        {"type \"x\"", "expected a path, then the text as a JSON string literal", "", ""},
        {"type */f\"x\"", "expected a path, then the text as a JSON string literal", "", ""},
        {"type */f 'x'", "expected a path, then the text as a JSON string literal", "", ""},
        {"type */f \"x", "the text's closing quote is missing", "", ""},
        {"type */f \"x\\\"", "the text's closing quote is missing", "", ""},
        {"type */f \"x\" y\"", "text after the closing quote", "", ""},
        {"type */f \"x\" \"y\"", "text after the closing quote", "", ""},
        {"type */f \"\\q\"", "a bad escape in the text: \\q", "", ""},
        {"type */f \"\\u12g4\"", "a bad escape in the text: \\u needs four hex digits", "", ""},
        {"type */f \"\\ud800\"", "a bad escape in the text: a high surrogate without its low one", "", ""},
        {"type */f \"\\udc00\"", "a bad escape in the text: a lone low surrogate", "", ""},
        {"type */f \"a\tb\"", "a control character in the text (write it as an escape)", "", ""},
        {"type */f \"\xff\"", "the text is not UTF-8", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        tessel::SceneLine line;
        EXPECT_EQ(tessel::SceneScript::ParseLine(r.text, line), r.error);
        // The other columns are left empty for a refused line, and nothing is claimed about what
        // line then holds.
        if (*r.error) continue;
        EXPECT_EQ(line.kind, tessel::SceneLine::Kind::Type);
        EXPECT_EQ(line.argument, r.path);
        EXPECT_EQ(line.typed, r.typed);
    }
}

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

// Only qr takes a text, and needs one. Blanks around it are dropped and those inside stay: "  0123
// " gives "0123", with its leading zero, while "b=1 c" keeps its gap. An unknown entry gets the
// same message as a bare "open", whatever follows it.
TEST(OpenLine, NamesAnEntryAndTakesTheRestOfTheLineAsItsText) {
    struct Row {
        const char* text;
        const char* error;  // empty: sound
        const char* entry;
        const char* argument;
    } rows[] = {
        {"open qr https://example.org/a?b=1 c", "", "qr", "https://example.org/a?b=1 c"},
        {"open qr   0123  ", "", "qr", "0123"},
        {"open qr 你好", "", "qr", "你好"},
        {"open qr", "expected qr, then the text to show", "", ""},
        {"open login", "", "login", ""},
        {"open usercentre", "", "usercentre", ""},
        {"open housead", "", "housead", ""},
        {"open login now", "expected nothing after login", "", ""},
        {"open", "expected login, usercentre, housead or qr TEXT", "", ""},
        {"open door now", "expected login, usercentre, housead or qr TEXT", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        tessel::SceneLine line;
        EXPECT_EQ(tessel::SceneScript::ParseLine(r.text, line), r.error);
        if (*r.error) continue;
        EXPECT_EQ(line.kind, tessel::SceneLine::Kind::Open);
        EXPECT_EQ(line.entry, r.entry);
        // For an open line argument holds the text, whereas a type line keeps its path there and
        // its text in typed. It is empty for the entries that take none.
        EXPECT_EQ(line.argument, r.argument);
    }
}

}  // namespace
}  // namespace apptest
