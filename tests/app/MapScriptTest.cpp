// The level map through scene scripts of the binary: each map button of the map's own popups opens its
// popup (and its close button shuts it), the buttons of screens not built yet open nothing, the saved
// progress shows the chests, the star road and the rating prompt; and in a window, under a virtual display,
// the splash leads to the map, a drag scrolls it away from my level and the back-to-my-level button returns.

#include <fstream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JArray;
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
    static std::vector<std::string> Popups(const JObject& state) {
        std::vector<std::string> out;
        JArray popups = state["popups"].GetArray();
        for (int i = 0; popups != nullptr && i < popups.Count(); ++i) out.push_back(popups[i].OptString());
        return out;
    }
};

TEST_F(MapScript, EachMapButtonOpensItsPopupOrNothing) {
    struct Case {
        const char* button;
        const char* popup;  // "" for a button whose screen is not built yet
    };
    const std::vector<Case> cases = {
        {"Canvas/TopBar/StarsButton", "Canvas/StarsPopup"},
        {"Canvas/RightBar/Cheast", "Canvas/CheastPopup"},
        {"Canvas/GMButton", "Canvas/GMTool"},
        {"Canvas/Scroll View/Viewport/Content/Tips/Tip 7", "Canvas/MapTipPopup"},
        {"Canvas/LeftBar/SettingButton", ""},
        {"Canvas/LeftBar/MailButton", "Canvas/MailPopup"},
        {"Canvas/Scroll View/Viewport/Content/Levels/LevelCheast", "Canvas/LevelCheastPopup"},
    };
    std::string script = "wait 0.5\nclick Canvas/StartButton\nwait 1\n";
    size_t step = 3;
    std::vector<size_t> firstStep;
    for (const Case& c : cases) {
        // The level chest stands at level 10, above the screen of level 1: a short drag brings it in.
        if (std::string(c.popup) == "Canvas/LevelCheastPopup") {
            script += "drag -500 Canvas/Scroll View\nwait 1.5\n";
            step += 2;
        }
        firstStep.push_back(step);
        step += *c.popup ? 4 : 2;
        script += std::string("click ") + c.button + "\nwait 0.6\n";
        if (*c.popup) script += std::string("click ") + c.popup + "/Close\nwait 0.6\n";
    }
    std::vector<JObject> states = Run(script, "--headless --dev");
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        step = firstStep[k];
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
        "wait 0.5\nclick Canvas/StartButton\nwait 1\ndrag -1500 Canvas/Scroll View\nwait 1\n";
    const std::string back = "click Canvas/foundTarget\nwait 1.5\nclick Canvas/foundTarget\n";
    struct Mode {
        const char* name;
        std::string prefix, args;
    };
    std::vector<Mode> modes = {{"headless", "", "--headless"}};
    if (Have("xvfb-run")) modes.push_back({"window", kWindowPrefix, ""});
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        Outcome r = Exec(m.prefix, m.args + " --data-dir " + DataDir(m.name) + " " + ScriptArg(away + back));
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("line 8: Canvas/foundTarget: hidden"), std::string::npos)
            << "the first click found the button, the second found it gone\n"
            << r.err;
    }
}

}  // namespace
}  // namespace apptest
