#pragma once
// Input as game code reads it, once per frame: keys by the game's numeric key codes, mouse buttons and
// position, touches, named axes and game pads. Every source (SDL events in a window, tests, scripts)
// feeds it through InputDevice; the frame's input phase turns what was fed into this frame's state.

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
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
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
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2,
    JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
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
    static std::vector<std::string> GetJoystickNames();
};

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
    /// Text typed this frame (input fields).
    static void Text(const std::string& utf8);
    static const std::string& textThisFrame();
    /// Drops all state (tests).
    static void Reset();
};

}  // namespace engine
