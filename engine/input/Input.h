#pragma once
// Input as game code reads it, once per frame: keys by the game's numeric key codes, mouse buttons and
// position, touches, named axes and game pads. Every source (SDL events in a window, tests, scripts)
// feeds it through InputDevice; the frame's input phase turns what was fed into this frame's state.
//
// What the window back end feeds, so both sides agree:
// - Keys by KeyCode. Auto-repeated key-downs may be fed; a key already held makes no new edge.
// - Positions (mouse and touches) in screen pixels with the origin at the BOTTOM left: the back end flips
//   the window's y (y = Screen::height() - 1 - windowY).
// - Game controllers through InputDevice::Gamepad (the layout below) and the left stick through
//   SetAxis("Horizontal"/"Vertical", -1..1, y up). The D-pad acts as the arrow keys 273-276.
//     A 330 (JoystickButton0)   B 331   X 332   Y 333   left shoulder 334   right shoulder 335
//     back 336   left stick 338   right stick 339   guide 340   start 341 (JoystickButton11)
//   The focus navigation reads 330 as OK and 331/341 as Back.
// - Touches: the mouse never makes touches. A touch drives mouse button 0 and the mouse position while it
//   is the first finger down, as phones do, so game code that reads the pointer works on touch screens.
//   A touch that begins and ends between two frames reports Began in one frame and Ended in the next.
// - A key pressed and released between two frames gives both GetKeyDown and GetKeyUp in one frame.
// Named buttons: "Submit" (13, 271, 330), "Cancel" (27, 331), "Fire1" (306, mouse 0, 330), "Jump" (32, 333).
// Axes: "Horizontal" from left/right arrows and A/D, "Vertical" from up/down arrows and W/S, each plus what
// SetAxis fed under that name. GetAxisRaw gives -1, 0 or 1 for keys (fed values as they are); GetAxis
// moves the key part toward that at 3 units a second (unscaled time), snapping to 0 on a reversal.
//
// The input phase is hooked into a World on first use (any InputDevice call, or Input::Attach).

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Key codes with the numeric values the game's code uses.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    LineFeed = 10,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    JoystickButton0 = 330,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    JoystickButton8,
    JoystickButton9,
    JoystickButton10,
    JoystickButton11,
    JoystickButton12,
    JoystickButton13,
    JoystickButton14,
    JoystickButton15,
    JoystickButton16,
    JoystickButton17,
    JoystickButton18,
    JoystickButton19,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's input, read by game code.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(int code) { return GetKey(static_cast<KeyCode>(code)); }
    static bool GetKeyDown(int code) { return GetKeyDown(static_cast<KeyCode>(code)); }
    static bool GetKeyUp(int code) { return GetKeyUp(static_cast<KeyCode>(code)); }
    static bool anyKeyDown();

    /// Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin bottom left.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    /// Named axes: "Horizontal", "Vertical" (arrows, WASD, left stick), and any axis a device feeds.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static std::vector<std::string> GetJoystickNames();
    /// Text typed this frame (the same as InputDevice::textThisFrame).
    static const std::string& inputString();

    /// Hooks the input phase into the current World (done on first use; harmless to repeat).
    static void Attach();
};

/// Game-controller buttons in the order SDL numbers them (SDL_CONTROLLER_BUTTON_*).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
};

/// The key code a game-controller button is read as (table in the header comment).
KeyCode KeyCodeForGamepadButton(GamepadButton button);

/// Feeds input. Calls between frames are applied in the next frame's input phase, in order.
class InputDevice {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void MouseMove(Vector2 screenPosition);
    static void MouseButton(int button, bool down);
    static void Scroll(Vector2 delta);
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId, Vector2 position);
    static void SetAxis(const std::string& name, float value);
    static void SetJoysticks(std::vector<std::string> names);
    /// A game-controller button, fed as its key code.
    static void Gamepad(GamepadButton button, bool down);
    /// Text typed this frame (input fields).
    static void Text(const std::string& utf8);
    static const std::string& textThisFrame();
    /// Drops all state (tests).
    static void Reset();
};

}  // namespace engine
