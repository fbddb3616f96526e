// Monkeys: about a minute of random taps and drags (tests/support/Monkey.h) through the map, its popups and
// the levels, in both languages: in a real window under a virtual display (closed as a player closes it, with
// a watchdog that kills a run that will not close), and headless on the virtual clock, where the same seed
// must play the same run. No crash, no hang, no sanitizer report. Each run prints its seed;
// TESSEL_MONKEY_SEED=S plays the same moments again.

#include <iostream>
#include <string>

#include "tests/app/BinaryRun.h"
#include "tests/support/Monkey.h"

namespace {

using namespace apptest;
using testsupport::MonkeySeed;
using testsupport::MonkeyTaps;

constexpr int kOpenLevels = 8;    // levels the bot wins first, so the map has marks to tap
constexpr double kSplashTap = 3;  // the fixed first tap, from the splash to the map
constexpr double kMonkeySeconds = 60;
constexpr double kCloseMargin = 15;  // seconds after the last moment before the window is closed
constexpr int kWatchdogGrace = 30;   // seconds a closed window has to exit before it is killed
constexpr int kHeadlessLimit = 300;  // seconds of wall time a headless run may take before it counts as hung

struct Language {
    const char* name;
    const char* locale;  // the device locale the game reads
    const char* code;    // the language the game should then choose
};
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class Monkey : public BinaryRunTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        BinaryRunTest::SetUp();
        seed = MonkeySeed();
        taps = "3@0.5,0.5 " + MonkeyTaps({.seed = seed, .start = kSplashTap + 1, .seconds = kMonkeySeconds});
        moments = Count(taps, "@");
        std::cout << "monkey seed " << seed << " (" << GetParam().name
                  << "; replay with TESSEL_MONKEY_SEED=" << seed << ")" << std::endl;
        RecordProperty("monkey_seed", std::to_string(seed));
        trace = "monkey seed " + std::to_string(seed) +
                ", replay with TESSEL_MONKEY_SEED=" + std::to_string(seed);
    }

    /// Lets the bot win the first levels in the data directory `name`.
    void OpenLevels(const std::string& name) {
        for (int level = 1; level <= kOpenLevels; ++level) {
            Outcome r =
                Exec("", "--headless --data-dir " + DataDir(name) + " --seed " + std::to_string(level) +
                             " --level " + std::to_string(level) + " --autoplay");
            ASSERT_EQ(r.status, 0) << "the bot's run of level " << level << " failed\n" << r.err;
        }
    }

    /// The environment of a monkey run: its taps and the device language.
    std::string Environment() const {
        return "env -u LC_ALL -u LC_MESSAGES LANG=" + std::string(GetParam().locale) +
               " TESSEL_TAPS=" + Quote(taps);
    }

    /// What every monkey run must show: a clean exit, no sanitizer report, the language asked for, the map
    /// reached and every moment played.
    void ExpectClean(const Outcome& r) const {
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
            EXPECT_EQ(r.err.find(report), std::string::npos) << "a sanitizer report\n" << r.err;
        EXPECT_NE(r.err.find(std::string("设置语言:") + GetParam().code), std::string::npos)
            << "the game did not choose " << GetParam().name << "\n"
            << r.err;
        EXPECT_NE(r.err.find("[App] scene Map"), std::string::npos) << "the splash tap did not reach the map";
        EXPECT_EQ(Count(r.err, "[App] tap at") + Count(r.err, "[App] drag from"), moments)
            << "not every moment was played";
        std::cout << "monkey seed " << seed << ": " << Count(r.err, "[App] scene Map") << " map(s), "
                  << Count(r.err, "[App] scene Play") << " level(s) played" << std::endl;
    }

    uint64_t seed = 0;
    std::string taps, trace;
    size_t moments = 0;
};

class WindowMonkey : public Monkey {};

TEST_P(WindowMonkey, PlaysAMinuteAndClosesCleanly) {
    if (!Have("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    SCOPED_TRACE(trace);
    ASSERT_NO_FATAL_FAILURE(OpenLevels("data"));
    // The window is closed (SIGTERM, as a desktop closes it) after the last moment; a run that has not
    // exited kWatchdogGrace seconds later hangs and is killed. The X libraries keep a few hundred bytes to
    // the end (see AppRunTest): no leak check in the window; the headless monkey checks leaks.
    int close = static_cast<int>(kSplashTap + 1 + kMonkeySeconds + kCloseMargin);
    Outcome r =
        Exec(Environment() +
                 " ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x1024x24' "
                 "timeout --preserve-status -k " +
                 std::to_string(kWatchdogGrace) + " " + std::to_string(close),
             "--data-dir " + DataDir());
    ASSERT_NE(r.status, 137) << "the window hung: it did not exit within " << kWatchdogGrace
                             << " s of its close\n"
                             << r.err;
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectClean(r);
}

class HeadlessMonkey : public Monkey {};

TEST_P(HeadlessMonkey, TheSameSeedPlaysTheSameRun) {
    SCOPED_TRACE(trace);
    ASSERT_NO_FATAL_FAILURE(OpenLevels("start"));
    int frames = static_cast<int>((kSplashTap + 1 + kMonkeySeconds + 5) * 60);
    auto play = [&](const std::string& shot) {
        // Each run starts from a copy of the same progress, in the same place, so even its paths agree.
        std::error_code ec;
        fs::remove_all(dir / "data", ec);
        fs::copy(dir / "start", dir / "data", fs::copy_options::recursive);
        return Exec(Environment() + " timeout -k 10 " + std::to_string(kHeadlessLimit),
                    "--headless --data-dir " + DataDir() + " --seed " + std::to_string(seed) + " --frames " +
                        std::to_string(frames) + " --screenshot " + Quote((dir / shot).string()));
    };
    Outcome first = play("first.png");
    ASSERT_NE(first.status, 124) << "the run hung: it had not ended after " << kHeadlessLimit << " s\n"
                                 << first.err;
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectClean(first);
    Outcome second = play("second.png");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.err, second.err) << "the same seed played another run";
    EXPECT_EQ(first.out, second.out);
    EXPECT_TRUE(Slurp(dir / "first.png") == Slurp(dir / "second.png")) << "the last frames differ";
}

const auto kLanguages =
    ::testing::Values(Language{"English", "en_US.UTF-8", "en"}, Language{"Chinese", "zh_CN.UTF-8", "zh"});
auto LanguageName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Languages, WindowMonkey, kLanguages, LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, HeadlessMonkey, kLanguages, LanguageName);

}  // namespace
