// The shop, the starter pack, VIP, mail and the bag through scene scripts of the binary, headless and in a
// window under a virtual display: each of their map buttons opens its popup and its close button shuts it,
// and the saved progress shows the restore pressed and the pack bought through the desktop host's sandbox.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

/// From the splash to the map, past the sign-in popup the map offers on its first frame.
constexpr const char* kToTheMap =
    "wait 0.5\nclick Canvas/StartButton\nwait 1\nclick Canvas/DailyRewardPopup/Close\nwait 0.6\n";
constexpr size_t kMapLines = 5;

class ShopScript : public BinaryRunTest {
protected:
    /// The desktop host's settings in the data directory `name`: purchases offered or not, bought at once.
    void Host(const std::string& name, bool supportIAP) {
        std::filesystem::create_directories(dir / name);
        std::ofstream(dir / name / "desktop-host.json")
            << JObject{{"config", JObject{{"SupportIAP", supportIAP}}}, {"purchase", "buy"}}.ToString();
    }
    std::vector<JObject> Run(const std::string& script, const std::string& name, const std::string& prefix,
                             const std::string& args) {
        Outcome r =
            Exec(prefix, args + " --data-dir " + DataDir(name) + " " + ScriptArg(script) + " --dump-state");
        EXPECT_EQ(r.status, 0) << r.err << r.out;
        return DumpStates(r.out);
    }
};

struct Screen {
    const char* button;
    const char* popup;
};

TEST_F(ShopScript, EachScreenOpensFromTheMapAndClosesHeadlessAndInAWindow) {
    struct Mode {
        const char* name;
        std::string prefix, args;
        bool supportIAP;
        std::vector<Screen> screens;
    };
    // The shop last: its close button opens the free-coins video's popup over the map.
    const std::vector<Screen> withPurchases = {{"Canvas/RightBar/giftBtn", "Canvas/StarterpackPopupIap"},
                                               {"Canvas/RightBar/VipButton", "Canvas/VIPPopup"},
                                               {"Canvas/LeftBar/MailButton", "Canvas/MailPopup"},
                                               {"Canvas/LeftBar/PackageButton", "Canvas/PackagePopup"},
                                               {"Canvas/RightBar/shopBtn", "Canvas/ShopPopup"}};
    const std::vector<Screen> withoutPurchases = {{"Canvas/RightBar/giftBtn", "Canvas/StarterpackPopup"}};
    std::vector<Mode> modes = {{"headless", "", "--headless", true, withPurchases},
                               {"headless-videos", "", "--headless", false, withoutPurchases}};
    if (Have("xvfb-run")) {
        modes.push_back({"window", kWindowPrefix, "", true, withPurchases});
        modes.push_back({"window-videos", kWindowPrefix, "", false, withoutPurchases});
    }
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        Host(m.name, m.supportIAP);
        std::string script = kToTheMap;
        for (const Screen& s : m.screens)
            script +=
                std::string("click ") + s.button + "\nwait 0.6\nclick " + s.popup + "/Close\nwait 0.8\n";
        const std::vector<JObject> states = Run(script, m.name, m.prefix, m.args);
        ASSERT_EQ(states.size(), kMapLines + 4 * m.screens.size()) << m.name;
        for (size_t k = 0; k < m.screens.size(); ++k) {
            SCOPED_TRACE(m.screens[k].button);
            const std::vector<std::string> open = Popups(states[kMapLines + 4 * k + 1]);
            ASSERT_GE(open.size(), 1u) << states[kMapLines + 4 * k + 1].ToString();
            EXPECT_EQ(open[0], m.screens[k].popup);
            for (const std::string& left : Popups(states[kMapLines + 4 * k + 3]))
                EXPECT_NE(left, m.screens[k].popup) << "its close button shut it";
        }
    }
}

TEST_F(ShopScript, TheSavedProgressShowsTheRestorePressedAndThePackBought) {
    Host("data", true);
    const std::vector<JObject> states =
        Run(std::string(kToTheMap) +
                "click Canvas/RightBar/shopBtn\nwait 0.6\nclick Canvas/ShopPopup/Cells/go\nwait 0.2\n"
                "click Canvas/ShopPopup/More/ResumeButton\nwait 0.5\nclick Canvas/ShopPopup/Close\nwait 0.8\n"
                "click Canvas/WatchAdPopup/Close\nwait 0.8\n"
                "click Canvas/RightBar/giftBtn\nwait 0.6\nclick "
                "Canvas/StarterpackPopupIap/StartPackBtn\nwait 1.5\n",
            "data", "", "--headless");
    ASSERT_EQ(states.size(), kMapLines + 14);
    const JObject before = states[kMapLines - 1]["saved"].GetObject();
    EXPECT_FALSE(before["hasResumed"].OptBool(true)) << before.ToString();
    EXPECT_EQ(before["starterPack"].ToString(), "[0,false]") << before.ToString();
    const JObject after = states.back()["saved"].GetObject();
    EXPECT_TRUE(after["hasResumed"].OptBool(false)) << after.ToString();
    EXPECT_EQ(after["starterPack"].ToString(), "[0,true]") << after.ToString();
    EXPECT_EQ(after["coins"].OptInt(0), before["coins"].OptInt(0) + 100) << "the pack's coins";
}

}  // namespace
}  // namespace apptest
