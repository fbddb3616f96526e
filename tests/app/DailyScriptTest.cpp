// The daily screens through scene scripts of the binary: the map offers the day's sign-in by itself, its
// button and the map's daily-task and lucky-wheel buttons open their popups, and the saved progress shows the
// sign-in, the tasks and the wheel. The same screens open in a window under a virtual display.

#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

using Tessel::Data::Json::JObject;

constexpr const char* kNow = "1780000000";

// Each line of the script is one state line of --dump-state, in order.
const char* const kScript =
    "wait 0.5\n"                               // 1
    "click Canvas/StartButton\n"               // 2
    "wait 1.5\n"                               // 3: the map, with the sign-in
    "click Canvas/DailyRewardPopup/signBtn\n"  // 4
    "wait 1.6\n"                               // 5: closed; the reward shows
    "click Canvas/GetItemPopup/getBtn\n"       // 6
    "wait 3\n"                                 // 7: the doubling offer
    "click Canvas/GetItemPopup/closeBtn\n"     // 8
    "wait 0.6\n"                               // 9
    "click Canvas/LeftBar/DailyTaskButton\n"   // 10
    "wait 0.6\n"                               // 11
    "click Canvas/DailyTaskPopup/Close\n"      // 12
    "wait 0.6\n"                               // 13
    "click Canvas/LeftBar/LuckySpinButton\n"   // 14
    "wait 0.6\n"                               // 15
    "click Canvas/LuckySpinPopup/TurnWheel\n"  // 16
    "wait 4.5\n"                               // 17
    "click Canvas/GetItemPopup/getBtn\n"       // 18
    "wait 3\n"                                 // 19
    "click Canvas/LuckySpinPopup/Close\n"      // 20
    "wait 0.6\n";                              // 21

class DailyScript : public BinaryRunTest {
protected:
    /// Runs the script (the prefix: none, or a virtual display) and gives its state lines.
    std::vector<JObject> Run(const std::string& prefix, const std::string& args) {
        Outcome r = Exec(prefix, args + " --now " + kNow + " " + ScriptArg(kScript) + " --dump-state");
        EXPECT_EQ(r.status, 0) << r.err << r.out;
        return DumpStates(r.out);
    }
    static bool Has(const std::vector<std::string>& popups, const std::string& popup) {
        for (const std::string& p : popups)
            if (p == popup) return true;
        return false;
    }
};

TEST_F(DailyScript, TheMapReachesEachDailyScreen) {
    const std::vector<JObject> states = Run("", "--headless --data-dir " + DataDir());
    ASSERT_EQ(states.size(), 21u);
    EXPECT_TRUE(Has(Popups(states[2]), "Canvas/DailyRewardPopup")) << states[2].ToString();
    EXPECT_FALSE(Has(Popups(states[4]), "Canvas/DailyRewardPopup")) << states[4].ToString();
    EXPECT_TRUE(Popups(states[8]).empty()) << states[8].ToString();
    EXPECT_TRUE(Has(Popups(states[10]), "Canvas/DailyTaskPopup")) << states[10].ToString();
    EXPECT_TRUE(Popups(states[12]).empty()) << states[12].ToString();
    EXPECT_TRUE(Has(Popups(states[14]), "Canvas/LuckySpinPopup")) << states[14].ToString();
    EXPECT_TRUE(Popups(states[20]).empty()) << states[20].ToString();

    const JObject saved = states.back()["saved"].GetObject();
    EXPECT_GE(saved["lastSignIn"].OptLong(0), std::stoll(kNow));
    EXPECT_EQ(saved["signInDay"].OptInt(0), 1);
    EXPECT_GT(saved["weekEnd"].OptLong(0), std::stoll(kNow));
    ASSERT_TRUE(saved["tasks"].IsArray()) << saved.ToString();
    ASSERT_EQ(saved["tasks"].Count(), 5);
    EXPECT_GE(saved["tasks"][4][0].OptInt(0), 15) << "seconds online so far";
    EXPECT_FALSE(saved["tasks"][4][1].OptBool(true));
    EXPECT_GE(saved["lastFreeSpin"].OptLong(0), std::stoll(kNow));
    EXPECT_EQ(saved["luckyTurnNum"].OptInt(0), 1);
    EXPECT_TRUE(saved["boxOn"].IsArray());
    EXPECT_EQ(saved["refreshLevel"].OptInt(-1), 0);
}

TEST_F(DailyScript, InAWindowEachDailyScreenOpens) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    const std::vector<JObject> states = Run(kWindowPrefix, "--data-dir " + DataDir("window"));
    ASSERT_EQ(states.size(), 21u);
    EXPECT_TRUE(Has(Popups(states[2]), "Canvas/DailyRewardPopup"));
    EXPECT_TRUE(Has(Popups(states[10]), "Canvas/DailyTaskPopup"));
    EXPECT_TRUE(Has(Popups(states[14]), "Canvas/LuckySpinPopup"));
    EXPECT_EQ(states.back()["saved"]["luckyTurnNum"].OptInt(0), 1);
}

}  // namespace
}  // namespace apptest
