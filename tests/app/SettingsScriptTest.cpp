// The settings screens through scene scripts of the binary, headless and in a window under a virtual display:
// from the map the settings popup (a switch stored, the language popup, a new language stored and the game
// quit), with a game centre the feedback page and the redeem entry sending a typed code; from a level its
// settings popup, closed, then replayed back to the map's level popup. Screenshots stay in the build tree.

#include <fstream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"
#include "tests/support/LoopbackGameCentre.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

// To the map, where the day's sign-in offered on its first frame is shut first.
const std::string kToMap =
    "wait 0.5\nclick Canvas/StartButton\nwait 1\nclick Canvas/DailyRewardPopup/Close\nwait 0.6\n";

class SettingsScript : public BinaryRunTest {
protected:
    std::vector<JObject> Run(const RunMode& mode, const std::string& script, const std::string& data) {
        Outcome r = Exec(mode.prefix, mode.args + " --data-dir " + DataDir(data) + " --now 1780000000 " +
                                          ScriptArg(script) + " --dump-state");
        EXPECT_EQ(r.status, 0) << r.err << r.out;
        return DumpStates(r.out);
    }
    static std::string Shot(const std::string& name) { return "shot " + ShotPath(name + ".png") + "\n"; }
    static bool ShotKept(const std::string& name) {
        const fs::path file = fs::path(TESSEL_SHOTS_DIR) / (name + ".png");
        return fs::exists(file) && fs::file_size(file) > 10000;
    }
    static bool Shows(const JObject& state, const std::string& popup) {
        return state["popups"].ToString().find("\"" + popup + "\"") != std::string::npos;
    }
    /// A data directory whose game centre is at `url` and whose host supports redeem codes.
    std::string WithGameCentre(const std::string& name, const std::string& url) {
        fs::create_directories(dir / name);
        std::ofstream(dir / name / "services.json") << R"({"gameCentre": ")" + url + R"("})";
        std::ofstream(dir / name / "desktop-host.json") << R"({"config": {"SupportCDKey": true}})";
        return name;
    }
};

TEST_F(SettingsScript, TheMapReachesTheSettingsAndANewLanguageIsStoredAndQuits) {
    for (const RunMode& m : HeadlessAndWindow()) {
        SCOPED_TRACE(m.name);
        const std::string script =
            kToMap + "click Canvas/LeftBar/SettingButton\nwait 0.6\n" + Shot("script_settings_" + m.name) +
            "click Canvas/SettingPopup/musicBtnOn\n"
            "click Canvas/SettingPopup/LanguageBtn\nwait 0.6\n" +
            Shot("script_language_" + m.name) +
            "click Canvas/LanguagePopup/chinese\nclick Canvas/LanguagePopup/Ok\nwait 0.6\n"
            "click Canvas/CommonPopup/Ok\nwait 1\n";
        std::vector<JObject> states = Run(m, script, "data-" + m.name);
        ASSERT_EQ(states.size(), 16u) << "the line after the quit did not run";
        EXPECT_TRUE(Shows(states[6], "Canvas/SettingPopup"));
        EXPECT_TRUE(states[7]["saved"]["musicOn"].OptBool(false)) << "before the press";
        EXPECT_FALSE(states[8]["saved"]["musicOn"].OptBool(true)) << "stored off";
        EXPECT_TRUE(Shows(states[10], "Canvas/LanguagePopup"));
        EXPECT_TRUE(Shows(states[14], "Canvas/CommonPopup")) << "asked to restart";
        EXPECT_EQ(states[14]["saved"]["lang"].OptString(), "");
        EXPECT_EQ(states[15]["saved"]["lang"].OptString(), "zht");
        EXPECT_TRUE(ShotKept("script_settings_" + m.name));
        EXPECT_TRUE(ShotKept("script_language_" + m.name));
    }
}

TEST_F(SettingsScript, WithAGameCentreTheFeedbackPageOpensAndTheRedeemEntrySendsTheTypedCode) {
    testsupport::LoopbackGameCentre centre;
    ASSERT_TRUE(centre.Start());
    centre.SetFault("client/useredeemcode", testsupport::GameCentreFault::Reply,
                    R"([{"itemId": 8, "amount": 5}])");
    size_t sent = 0;
    for (const RunMode& m : HeadlessAndWindow()) {
        SCOPED_TRACE(m.name);
        const std::string script = kToMap + "click Canvas/LeftBar/SettingButton\nwait 0.6\n" +
                                   "click Canvas/SettingPopup/FeedbackBtn\n"
                                   "click Canvas/SettingPopup/codeObj\nwait 0.6\n"
                                   "type */CDKPopup/inputField \" AB12 张三\"\n" +
                                   Shot("script_cdk_" + m.name) + "click */CDKPopup/EnterCDKBtn\nwait 5\n";
        std::vector<JObject> states = Run(m, script, WithGameCentre("data-" + m.name, centre.Url()));
        ASSERT_EQ(states.size(), 14u);
        const std::string opened = states[7]["host"].ToString();
        EXPECT_NE(opened.find("openWebView"), std::string::npos) << opened;
        EXPECT_NE(opened.find(centre.Url() + "/feedback?"), std::string::npos) << opened;
        EXPECT_TRUE(Shows(states[9], "Canvas/CDKPopup"));
        EXPECT_TRUE(ShotKept("script_cdk_" + m.name));
        // The reply comes on the network's own time; what was sent is the game centre's record.
        const auto redeemed = centre.Requests("client/useredeemcode");
        ASSERT_EQ(redeemed.size(), ++sent);
        EXPECT_EQ(JObject::Parse(redeemed.back().p)["code"].OptString(), " AB12 张三")
            << "the code as typed: " << redeemed.back().p;
    }
    centre.Stop();

    // Without a game centre the entry is not there to press.
    const std::string plain =
        kToMap + "click Canvas/LeftBar/SettingButton\nwait 0.6\nclick Canvas/SettingPopup/codeObj\n";
    Outcome r = Exec("", "--headless --data-dir " + DataDir("plain") + " " + ScriptArg(plain));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Canvas/SettingPopup/codeObj: hidden"), std::string::npos) << r.err;
}

TEST_F(SettingsScript, ALevelsSettingsPopupOpensFromTheLevelAndReplayReturnsToItsPopup) {
    for (const RunMode& m : HeadlessAndWindow()) {
        SCOPED_TRACE(m.name);
        const std::string script = kToMap +
                                   "click Canvas/Scroll View/Viewport/Content/Levels/Level 1\nwait 0.6\n"
                                   "click Canvas/LevelPopup/PlayButton\nwait 2\n"
                                   "click Canvas/UITop/SettingsButton\nwait 0.6\n" +
                                   Shot("script_level_settings_" + m.name) +
                                   "click Canvas/LevelSettingsPopup/Close\nwait 0.6\n"
                                   "click Canvas/UITop/SettingsButton\nwait 0.6\n"
                                   "click Canvas/LevelSettingsPopup/Replay\nwait 2.5\n";
        std::vector<JObject> states = Run(m, script, "data-" + m.name);
        ASSERT_EQ(states.size(), 18u);
        EXPECT_EQ(states[8]["scene"].OptString(), "Play");
        EXPECT_TRUE(Shows(states[10], "Canvas/LevelSettingsPopup"));
        EXPECT_FALSE(Shows(states[13], "Canvas/LevelSettingsPopup")) << "closed";
        EXPECT_EQ(states[17]["scene"].OptString(), "Map");
        EXPECT_TRUE(Shows(states[17], "Canvas/LevelPopup")) << states[17]["popups"].ToString();
        EXPECT_TRUE(ShotKept("script_level_settings_" + m.name));
    }
}

}  // namespace
}  // namespace apptest
