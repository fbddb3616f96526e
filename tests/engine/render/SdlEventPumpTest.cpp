// SDL events into engine input: the key table, pointer positions through the letterbox, touches, game
// controllers, and window events reaching the application.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SdlEventPump.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Each test starts with a 1080 x 1920 screen shown in a 540 x 960 window. The helpers build raw
// SDL events and hand them straight to the pump, so no SDL window or event queue takes part. Input
// changes are then read after h.Step().
class Pump : public ::testing::Test {
protected:
    void SetUp() override {
        // Input state is static and outlives the fixture, so it is reset before and after each
        // test. A key left down by one test would otherwise still be held in the next.
        InputDevice::Reset();
        Input::Attach();
        pump.SetPointerMapping(Letterbox::Fit(1080, 1920, 540, 960));
    }
    void TearDown() override {
        InputDevice::Reset();
        // The quit request is global too. The window-close test sets it, and a later test would
        // start with it raised.
        Application::ClearQuitRequest();
    }
    void Key(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        pump.Handle(e);
    }
    // SDL_Event is a union: motion and button events keep x and y in different members, so the
    // member filled has to follow the type.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        pump.Handle(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        pump.Handle(e);
    }

    engine::testing::Harness h;
    SdlEventPump pump;
};

// Code 0 means the engine has no such key. Several SDL keys may share one code, as SDLK_MENU and
// SDLK_APPLICATION do with 319, so the table can't be read backwards.
TEST(SdlKeys, MapToTheEngineKeyCodes) {
    const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_RETURN, 13},
        {SDLK_ESCAPE, 27},
        {SDLK_BACKSPACE, 8},
        {SDLK_TAB, 9},
        {SDLK_SPACE, 32},
        {SDLK_UP, 273},
        {SDLK_DOWN, 274},
        {SDLK_RIGHT, 275},
        {SDLK_LEFT, 276},
        {SDLK_HOME, 278},
        {SDLK_END, 279},
        {SDLK_PAGEUP, 280},
        {SDLK_PAGEDOWN, 281},
        {SDLK_INSERT, 277},
        {SDLK_DELETE, 127},
        {SDLK_LSHIFT, 304},
        {SDLK_RSHIFT, 303},
        {SDLK_LCTRL, 306},
        {SDLK_RCTRL, 305},
        {SDLK_LALT, 308},
        {SDLK_RALT, 307},
        {SDLK_MENU, 319},
        {SDLK_APPLICATION, 319},
        {SDLK_PAUSE, 19},
        {SDLK_F1, 282},
        {SDLK_F12, 293},
        {SDLK_a, 97},
        {SDLK_z, 122},
        {SDLK_0, 48},
        {SDLK_9, 57},
        {SDLK_KP_0, 256},
        {SDLK_KP_9, 265},
        {SDLK_KP_ENTER, 271},
        {SDLK_COMMA, 44},
        {SDLK_AC_BACK, 27},  // a remote's Back, Home and Select
        {SDLK_AC_HOME, 278},
        {SDLK_SELECT, 13},
        {SDLK_CAPSLOCK, 0},
        {SDLK_VOLUMEUP, 0},
    };
    for (auto [sym, code] : table)
        EXPECT_EQ(static_cast<int>(KeyCodeFromSdl(sym)), code) << SDL_GetKeyName(sym);
}

TEST_F(Pump, KeysReachInputAndRepeatsAreDropped) {
    Key(SDLK_RETURN, true);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(13));
    // GetKeyDown holds for the step of the press only, so a repeat that got through would show up
    // here as a second press.
    Key(SDLK_RETURN, true, /*repeat=*/true);
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(13));
    EXPECT_TRUE(Input::GetKey(13));
    Key(SDLK_RETURN, false);
    Key(SDLK_CAPSLOCK, true);  // no engine code: ignored
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
}

TEST_F(Pump, MouseGoesThroughTheLetterbox) {
    // A 540 x 960 window shows the screen at half size.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    h.Step();
    // SDL's left button is engine button 0 and its right button is 1.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // x is 270 / 0.5 = 540. y is 480 / 0.5 = 960 rows from the top, turned over against the top
    // row 1919: 1919 - 960 = 959.
    EXPECT_NEAR(Input::mousePosition().x, 540, 1e-3);
    EXPECT_NEAR(Input::mousePosition().y, 959, 1e-3);
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse makes no touches";

    // A landscape window: bars left and right.
    pump.SetPointerMapping(Letterbox::Fit(1080, 1920, 1920, 1080));
    Mouse(SDL_MOUSEMOTION, 960, 0);
    Mouse(SDL_MOUSEBUTTONUP, 960, 0);
    // The last event of the step sets the position. The scale is now 1080 / 1920 = 0.5625 and the
    // left bar 656.25 wide, so x = (10 - 656.25) / 0.5625, about -1149. It is not clamped to the
    // screen.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_LT(Input::mousePosition().x, 0) << "over the bar, off the screen";
}

TEST_F(Pump, FingersBecomeTouchesNumberedFromZero) {
    // Finger positions are fractions of the window, not pixels: 0.5 across comes out as 540 on the
    // 1080 wide screen.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        pump.Handle(e);
    };
    finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 540, 1e-3);
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The lift is followed by two steps, so a touch still listed as ended in the first is gone
    // when the count is taken.
    finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    h.Step();
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The finger that stays keeps its number 1 though 0 has become free; renumbering it would look
    // like another finger to the game.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);  // reuses the free number 0
    h.Step();
    bool sawZero = false;
    // Searches all touches, since the order of the list isn't part of what is tested.
    for (int i = 0; i < Input::touchCount(); ++i) sawZero = sawZero || Input::GetTouch(i).fingerId == 0;
    EXPECT_TRUE(sawZero);
}

TEST_F(Pump, ControllerButtonsAndStick) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    pump.Handle(e);
    // The event is reused: only the button changes, the type is still a button press.
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    pump.Handle(e);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick axis is negative upwards while the engine's Vertical is positive upwards, so
    // full deflection must read +1.
    axis.caxis.value = -32768;  // pushed up
    pump.Handle(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 4000;  // inside the dead zone
    pump.Handle(axis);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(330));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 1, 1e-4);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -1, 1e-4) << "the D-pad left is held";
    // Only the D-pad is released. The stick's last report is still 4000 of 32767, so a reading of
    // 0 comes from the dead zone and not from a centred stick.
    SDL_Event up{};
    up.type = SDL_CONTROLLERBUTTONUP;
    up.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    pump.Handle(up);
    h.Step();
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0, 1e-4) << "a stick in its dead zone reads 0";
}

TEST_F(Pump, TextInputIsPassedOn) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // A character of several bytes has to arrive byte for byte. The copy is bounded by the event's
    // own fixed text array.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xe4\xbd\xa0");
    pump.Handle(e);
    h.Step();
    EXPECT_EQ(Input::inputString(), "\xe4\xbd\xa0");
}

// Both callbacks write into one list, so the test can check their order across focus and pause.
class FocusProbe : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST_F(Pump, WindowEventsReachTheApplication) {
    auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
    // No h.Step() follows these events: the callbacks have to run while the pump handles each one.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // no second pause
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);  // nor a resume without a pause
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(Application::quitRequested());
    // Closing the window only raises the request; the test reads it back through Application.
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
