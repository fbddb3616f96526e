// TV mode through the real scenes, headless: --tv switches the focus navigation on before the splash, the
// keys of a remote walk the splash, the map and level 1's popup and back, the dump names the focused item,
// and the screenshots show the bright finger, which a run without --tv never shows.

#include <fstream>
#include <iterator>

#include "engine/assets/Texture2D.h"
#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

// The focus tests compare a state's "focus" with this whole path. The path ends in the level's
// number, so a check for some level or other uses the part before the number as a prefix.
constexpr const char* kLevel1 = "Canvas/Scroll View/Viewport/Content/Levels/Level 1";

class TvRun : public BinaryRunTest {
protected:
    // Seed and clock are fixed so that runs repeat, and `data` gives each test a data directory of
    // its own. `extra` goes last on the command line and carries --tv where a test wants it. The
    // exit status is not checked here: the caller asserts it before reading the states.
    Outcome Run(const std::string& script, const std::string& extra, const std::string& data) {
        return Exec("", "--headless --seed 3 --now 1780000000 --data-dir " + DataDir(data) + " " +
                            ScriptArg(script) + " --dump-state " + extra);
    }
    // One state per script line, in order: s[k] is what the game looked like after line k,
    // counting from 0, with `wait` and `shot` lines counted too.
    static std::vector<JObject> States(const Outcome& r) { return DumpStates(r.out); }
    /// How many pixels of `shot` have the finger's glove colour (a bright yellow).
    static int FingerPixels(const fs::path& shot) {
        std::ifstream in(shot, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        std::string error;
        auto picture = engine::Texture2D::Decode(bytes, "png", &error);
        EXPECT_TRUE(picture) << error;
        // The failed expectation above has already marked the test as failed, so this 0 cannot let
        // the test that wants no finger pass on an unreadable picture.
        if (!picture) return 0;
        int count = 0;
        const std::vector<uint8_t>& rgba = picture->Pixels();
        // Four bytes a pixel, with alpha ignored.
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
            // The margins leave room for blended edges: red 248 to 255, green 216 to 234, blue 61
            // to 87. For example (250, 220, 80) counts and (250, 210, 80) does not.
            if (std::abs(r - 0xff) < 8 && std::abs(g - 0xe1) < 10 && std::abs(b - 0x4a) < 14) ++count;
        }
        return count;
    }
};

TEST_F(TvRun, TheKeysWalkTheSplashTheMapAndLevelOnesPopupAndBack) {
    const std::string splash = ShotPath("tv-splash.png"), map = ShotPath("tv-map.png"),
                      popup = ShotPath("tv-popup.png");
    // The map first offers the day's sign-in, which takes the focus; Back shuts it.
    const std::string script = "wait 0.5\nshot " + splash + "\nkey ok\nwait 1\nkey back\nwait 1\nshot " +
                               map + "\nkey up\nkey down\nkey ok\nwait 1\nshot " + popup +
                               "\nkey back\nwait 1\n";
    Outcome r = Run(script, "--tv", "tv");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = States(r);
    // The script has 14 lines. The indices below count on that, so a line added to the script
    // shifts every later one.
    ASSERT_EQ(s.size(), 14u) << r.out;
    EXPECT_EQ(s[0]["focus"].OptString(), "Canvas/StartButton");
    EXPECT_EQ(s[2]["scene"].OptString(), "Map") << "OK pressed the start button";
    // `rfind(prefix, 0)` looks at position 0 only, so a result of 0 means "starts with". Which of
    // the popup's items has the focus is left open.
    EXPECT_EQ(s[3]["focus"].OptString().rfind("Canvas/DailyRewardPopup/", 0), 0u) << s[3]["focus"].ToString();
    EXPECT_EQ(s[5]["focus"].OptString(), kLevel1) << "the map's first level button";
    // Up: a level further along the path (the best aligned of the list's rows, not always the next).
    const std::string up = s[7]["focus"].OptString();
    EXPECT_EQ(up.rfind("Canvas/Scroll View/Viewport/Content/Levels/Level ", 0), 0u) << up;
    EXPECT_NE(up, kLevel1);
    EXPECT_EQ(s[8]["focus"].OptString(), kLevel1) << "down";
    ASSERT_EQ(s[10]["popups"].ToString(), "[\"Canvas/LevelPopup\"]") << "OK opened level 1's popup";
    EXPECT_EQ(s[10]["focus"].OptString().rfind("Canvas/LevelPopup/", 0), 0u)
        << "the popup's root has the higher priority: " << s[10]["focus"].ToString();
    EXPECT_EQ(s[13]["popups"].ToString(), "[]") << "Back clicked the close button";
    EXPECT_EQ(s[13]["focus"].OptString(), kLevel1) << "the focus is back on the map";

    for (const std::string& shot : {splash, map, popup}) EXPECT_GT(FingerPixels(shot), 200) << shot;
}

TEST_F(TvRun, WithoutTvTheKeysDoNothingAndNoFingerShows) {
    const std::string map = ShotPath("plain-map.png");
    Outcome r =
        Run("key ok\nclick Canvas/StartButton\nwait 1\nclick Canvas/DailyRewardPopup/Close\nwait 0.6\n"
            "key up\nkey ok\nwait 1\nshot " +
                map + "\n",
            "", "plain");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = States(r);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0]["scene"].OptString(), "Splash") << "OK does not start the game";
    // Not even the clicks, which do open the map and shut its popup, give an item the focus.
    for (const JObject& state : s) EXPECT_TRUE(state["focus"].IsNull());
    // On the map with TV mode on, the same OK would open a level's popup, so an empty list shows
    // that the key went nowhere.
    EXPECT_EQ(s[8]["popups"].ToString(), "[]");
    EXPECT_EQ(FingerPixels(map), 0);
}

TEST_F(TvRun, AShortHoldOfOkIsOneClick) {
    // The hold of 0.1 s ends well before the 0.3 s at which the widget demo's press button starts
    // to repeat.
    Outcome r = Run("wait 0.5\nhold ok 0.1\nwait 1\n", "--tv", "hold");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(States(r)[2]["scene"].OptString(), "Map") << "a short hold is one click";
}

TEST_F(TvRun, TheWidgetDemosFocusPartWalksItsRowItsPressButtonAndItsGrid) {
    const std::string script =
        "wait 0.5\nkey right\nkey right\nkey left\nkey left\nkey down\nhold ok 1\nwait 0.5\nkey ok\n"
        "key down\nkey down\n";
    Outcome r = Run(script, "--tv --scene WidgetDemo", "demo");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = States(r);
    ASSERT_EQ(s.size(), 11u) << r.out;
    const char* expected[] = {"A", "B", "C", "B", "A", "Plus", "Plus", "Plus", "Plus"};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(s[i]["focus"].OptString(), std::string("Canvas/Focus/") + expected[i])
            << s[i]["line"].ToString();
    // The first press counts at 0.3 s, and the 0.7 s left give 0.7 * 15 = 10.5, so ten more: 11 in
    // all. The tap makes 12, and the missing 13 shows that letting go of the hold adds no click.
    EXPECT_NE(r.err.find("[Demo] plus 11\n"), std::string::npos)
        << "a second's hold: at 0.3 s, then 15 a second";
    EXPECT_NE(r.err.find("[Demo] plus 12\n"), std::string::npos) << "then one tap";
    EXPECT_EQ(r.err.find("[Demo] plus 13"), std::string::npos);
    for (size_t i : {9u, 10u})
        EXPECT_EQ(s[i]["focus"].OptString().rfind("Canvas/Focus/Grid/", 0), 0u) << "into the grid's cells";
}

TEST_F(TvRun, TheClientConfigAssetsTvModeSwitchesTheFocusOnToo) {
    // Our own copy of the content whose "ClientConfig" says TV mode, enciphered by the content tool.
    const fs::path assets = dir / "assets", resources = assets / "Resources";
    // Resources is a real directory with a link for each entry, not one link like its two
    // neighbours, so that ClientConfig.txt can be a file of its own here while the built content
    // stays as it is.
    fs::create_directories(resources);
    for (const char* part : {"Scenes", "StreamingAssets"})
        fs::create_directory_symlink(fs::path(TESSEL_ASSETS_BUILT) / part, assets / part);
    for (const auto& entry : fs::directory_iterator(fs::path(TESSEL_ASSETS_BUILT) / "Resources"))
        if (entry.path().filename() != "ClientConfig.txt")
            fs::create_symlink(entry.path(), resources / entry.path().filename());
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the tool reads it.
    std::ofstream(dir / "config.json") << R"({"Version": "1.0.0", "VersionCode": 1, "TVMode": true})";
    // The tool takes the settings, the key and the output file in that order. The key is the built
    // content's own, reached through the links made above, so they have to exist first.
    const std::string make =
        Quote(TESSEL_CLIENT_CONFIG_BINARY) + " " + Quote((dir / "config.json").string()) + " " +
        Quote((resources / "DESKey.json").string()) + " " + Quote((resources / "ClientConfig.txt").string());
    ASSERT_EQ(RunShell(make, dir).status, 0);
    // Run has no way to set the environment, so the binary is started directly, pointed at the
    // copied content and without --tv.
    Outcome r = Exec("TESSEL_ASSETS=" + Quote(assets.string()),
                     "--headless --data-dir " + DataDir("config") + " " +
                         ScriptArg("wait 0.5\nkey ok\nwait 1\n") + " --dump-state");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<JObject> s = States(r);
    ASSERT_EQ(s.size(), 3u) << r.out;
    EXPECT_EQ(s[0]["focus"].OptString(), "Canvas/StartButton");
    EXPECT_EQ(s[2]["scene"].OptString(), "Map") << "OK started the game without --tv";
}

}  // namespace
}  // namespace apptest
