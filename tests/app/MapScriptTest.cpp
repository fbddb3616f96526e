// The level map through scene scripts of the binary: each map button of the map's own popups opens its
// popup (and its close button shuts it), the buttons of screens not built yet open nothing, the saved
// progress shows the chests, the star road and the rating prompt; and in a window, under a virtual display,
// the splash leads to the map, each button of the map's own screens opens its popup, the video entries pay,
// a drag scrolls the map away from my level and the back-to-my-level button returns.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

constexpr const char* kNow = "1780000000";

class MapScript : public BinaryRunTest {
protected:
    std::vector<JObject> Run(const std::string& script, const std::string& extra = "",
                             const std::string& prefix = "") {
        Outcome r = Exec(prefix, "--data-dir " + DataDir() + " --now " + kNow + " " + ScriptArg(script) +
                                     " --dump-state " + extra);
        EXPECT_EQ(r.status, 0) << r.err << r.out;
        return DumpStates(r.out);
    }
    struct Press {
        const char* button;
        const char* popup;  // "" for a button that opens no popup
    };
    /// The script that starts the map and presses each button: a popup closes again by its Close, and
    /// `otherwise` (whole lines) follows a button without one. `firstStep` gets each press's step.
    static std::string PressEach(const std::vector<Press>& presses, const std::string& otherwise,
                                 std::vector<size_t>& firstStep) {
        // The map offers the day's sign-in first; it is shut before the buttons are pressed.
        std::string script =
            "wait 0.5\nclick Canvas/StartButton\nwait 1\nclick Canvas/DailyRewardPopup/Close\nwait 0.6\n";
        size_t step = 5;
        const auto otherLines = static_cast<size_t>(std::count(otherwise.begin(), otherwise.end(), '\n'));
        for (const Press& c : presses) {
            // The level chest stands at level 10, above the screen of level 1: a short drag brings it in.
            if (std::string(c.popup) == "Canvas/LevelCheastPopup") {
                script += "drag -500 Canvas/Scroll View\nwait 1.5\n";
                step += 2;
            }
            firstStep.push_back(step);
            step += *c.popup ? 4 : 2 + otherLines;
            script += std::string("click ") + c.button + "\nwait 0.6\n";
            script += *c.popup ? std::string("click ") + c.popup + "/Close\nwait 0.6\n" : otherwise;
        }
        return script;
    }
};

TEST_F(MapScript, EachMapButtonOpensItsPopupOrNothing) {
    using Case = Press;  // no popup: a button whose screen is not built yet
    const std::vector<Case> cases = {
        {"Canvas/TopBar/StarsButton", "Canvas/StarsPopup"},
        {"Canvas/RightBar/Cheast", "Canvas/CheastPopup"},
        {"Canvas/GMButton", "Canvas/GMTool"},
        {"Canvas/Scroll View/Viewport/Content/Tips/Tip 7", "Canvas/MapTipPopup"},
        {"Canvas/LeftBar/SettingButton", "Canvas/SettingPopup"},
        {"Canvas/LeftBar/MailButton", "Canvas/MailPopup"},
        {"Canvas/Scroll View/Viewport/Content/Levels/LevelCheast", "Canvas/LevelCheastPopup"},
    };
    std::vector<size_t> firstStep;
    std::vector<JObject> states = Run(PressEach(cases, "", firstStep), "--headless --dev");
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const size_t step = firstStep[k];
        SCOPED_TRACE(c.button);
        ASSERT_LT(step + 1, states.size());
        const std::vector<std::string> open = Popups(states[step + 1]);
        if (*c.popup) {
            ASSERT_EQ(open.size(), 1u) << states[step + 1].ToString();
            EXPECT_EQ(open[0], c.popup);
            EXPECT_TRUE(Popups(states[step + 3]).empty()) << "its close button shut it";
        } else {
            EXPECT_TRUE(open.empty()) << states[step + 1].ToString();
        }
    }
    const JObject saved = states.back()["saved"].GetObject();
    ASSERT_TRUE(saved["levelChest"].IsArray()) << saved.ToString();
    EXPECT_EQ(saved["levelChest"][0].OptInt(0), 10);
    EXPECT_TRUE(saved["levelChest"][1].OptBool(false));
    EXPECT_GE(saved["airdropClick"].OptLong(0), std::stoll(kNow)) << "the airdrop chest's click is stored";
    EXPECT_EQ(saved["receiveStar"].OptInt(-1), 0);
    EXPECT_FALSE(saved["hadAlreadyReview"].OptBool(true));
}

TEST_F(MapScript, WithoutDevTheDeveloperButtonIsNotThere) {
    Outcome r =
        Exec("", "--headless --data-dir " + DataDir() + " " +
                     ScriptArg("wait 0.5\nclick Canvas/StartButton\nwait 1\nclick Canvas/GMButton\n"));
    EXPECT_EQ(r.status, 2) << "a click on a hidden object\n" << r.err;
    EXPECT_NE(r.err.find("Canvas/GMButton"), std::string::npos) << r.err;
}

// Scrolled away, the back-to-my-level button shows and takes the map back: a click on it then finds it
// hidden. Headless and in a window, where the drag and the clicks pass the window's event pump.
TEST_F(MapScript, ADragScrollsAwayAndTheButtonBringsMyLevelBack) {
    const std::string away =
        "wait 0.5\nclick Canvas/StartButton\nwait 1\nclick Canvas/DailyRewardPopup/Close\nwait 0.6\n"
        "drag -1500 Canvas/Scroll View\nwait 1\n";
    const std::string back = "click Canvas/foundTarget\nwait 1.5\nclick Canvas/foundTarget\n";
    for (const RunMode& m : HeadlessAndWindow()) {
        SCOPED_TRACE(m.name);
        Outcome r = Exec(m.prefix, m.args + " --data-dir " + DataDir(m.name) + " " + ScriptArg(away + back));
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("line 10: Canvas/foundTarget: hidden"), std::string::npos)
            << "the first click found the button, the second found it gone\n"
            << r.err;
    }
}

// In a window under a virtual display, through the window's event pump: the splash leads to the map, each
// button of the map's own screens opens its popup and its close button shuts it, and the two video entries
// play the host's advert and pay their coins once it has run.
TEST_F(MapScript, InAWindowEachMapButtonOpensItsPopup) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    const std::vector<Press> cases = {
        {"Canvas/TopBar/ActionPointButton", "Canvas/ActionPointPopup"},
        {"Canvas/TopBar/StarsButton", "Canvas/StarsPopup"},
        {"Canvas/RightBar/Cheast", "Canvas/CheastPopup"},
        {"Canvas/GMButton", "Canvas/GMTool"},
        {"Canvas/Scroll View/Viewport/Content/Tips/Tip 7", "Canvas/MapTipPopup"},
        {"Canvas/TopBar/CoinButton", ""},  // the video entries: their five seconds run to the end
        {"Canvas/TopBar/adBtn", ""},
        {"Canvas/Scroll View/Viewport/Content/Levels/LevelCheast", "Canvas/LevelCheastPopup"},
    };
    std::vector<size_t> firstStep;
    // A video's coins come in the reward popup, collected before the next button: they fly for 1.2 s, then
    // the popup closes.
    const std::string script =
        PressEach(cases, "wait 6\nclick Canvas/GetItemPopup/getBtn\nwait 2.5\n", firstStep);
    std::vector<JObject> states = Run(script, "--dev", kWindowPrefix);
    ASSERT_GT(states.size(), 2u);
    EXPECT_EQ(states[0]["scene"].OptString(), "Splash");
    EXPECT_EQ(states[2]["scene"].OptString(), "Map") << "the start button took the splash to the map";
    for (size_t k = 0; k < cases.size(); ++k) {
        const Press& c = cases[k];
        const size_t at = firstStep[k];
        SCOPED_TRACE(c.button);
        ASSERT_LT(at + (*c.popup ? 3 : 4), states.size());
        const std::vector<std::string> open = Popups(states[at + 1]);
        if (*c.popup) {
            ASSERT_EQ(open.size(), 1u) << states[at + 1].ToString();
            EXPECT_EQ(open[0], c.popup);
            EXPECT_TRUE(Popups(states[at + 3]).empty()) << "its close button shut it";
            continue;
        }
        EXPECT_TRUE(open.empty()) << states[at + 1].ToString();
        EXPECT_NE(states[at]["host"].ToString().find("showVideoAds"), std::string::npos)
            << states[at].ToString();
        EXPECT_EQ(Popups(states[at + 2]), std::vector<std::string>{"Canvas/GetItemPopup"});
        EXPECT_GT(states[at + 2]["saved"]["coins"].OptInt(0), states[at]["saved"]["coins"].OptInt(0))
            << "the watched video paid its coins";
        EXPECT_TRUE(Popups(states[at + 4]).empty()) << states[at + 4].ToString();
    }
}

}  // namespace
}  // namespace apptest
