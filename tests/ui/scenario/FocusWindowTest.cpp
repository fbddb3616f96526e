// The focus navigation in a real window: the keyboard's arrows and Return and SDL's virtual game controller
// (D-pad, A, B) pass the window's event pump and move and click the focus. Without a display the test runs
// itself again under a virtual one (xvfb-run), or is skipped when there is none.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/WindowInput.h"
#include "engine/render/WindowHost.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusCancelItem.h"

namespace focustest {
namespace {

constexpr const char* kChild = "TESSEL_FOCUS_WINDOW_CHILD";

struct Window : FocusFixture {
    std::unique_ptr<WindowHost> host;
    int clicksA = 0, clicksB = 0, closes = 0;
    FocusItem *a = nullptr, *b = nullptr;

    void TestBody() override {}
    bool Open() {
        std::string error;
        host = WindowHost::Open({.width = 270, .height = 480, .vsync = false}, &error);
        EXPECT_TRUE(host) << error;
        if (!host) return false;
        FocusRoot* root = Root("Screen");
        a = Item("A", {300, 1000}, root->transform(), &clicksA);
        b = Item("B", {600, 1000}, root->transform(), &clicksB);
        Item("Close", {900, 1700}, root->transform(), &closes)->gameObject()->AddComponent<FocusCancelItem>();
        Frames(5);
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->PumpEvents();
            h.Step();
        }
    }
    void Key(int code) {
        tessel::PushKey(code, true);
        Frames(1);
        tessel::PushKey(code, false);
        Frames(2);
    }
};

void InWindow() {
    Window w;
    if (!w.Open()) return;
    ASSERT_EQ(w.Current(), w.a);
    w.Key(kRight);
    EXPECT_EQ(w.Current(), w.b) << "the keyboard's right arrow";
    w.Key(kOk);
    EXPECT_EQ(w.clicksB, 1) << "Return";
    w.Key(kLeft);
    EXPECT_EQ(w.Current(), w.a);

    // SDL's virtual game controller: opened by the pump when SDL announces it.
    const int index =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    w.Frames(3);
    auto button = [&](SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, SDL_PRESSED);
        w.Frames(1);
        SDL_JoystickSetVirtualButton(pad, b, SDL_RELEASED);
        w.Frames(2);
    };
    w.h.RunFor(0.5);  // past the OK gate of the keyboard's Return
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(w.Current(), w.b) << "the D-pad";
    button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(w.clicksB, 2) << "A is OK";
    button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(w.closes, 1) << "B is Back";
    button(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(w.closes, 2) << "Start is Back too";
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
}

TEST(FocusWindow, TheKeyboardAndAVirtualGamePadDriveTheFocusThroughTheEventPump) {
    if (WindowHost::DisplayNamed()) {
        InWindow();
        return;
    }
    if (std::getenv(kChild)) GTEST_FAIL() << "no display even under xvfb-run";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP()
            << "xvfb-run is not installed (Debian xvfb and xauth, in scripts/deps.txt): no window checked";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string log =
        (std::filesystem::temp_directory_path() / ("focus-window-" + std::to_string(getpid()))).string();
    const std::string cmd =
        std::string(kChild) +
        "=1 ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 640x960x24' '" +
        self + "' --gtest_filter=FocusWindow.* >'" + log + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(log);
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace focustest
