/*
 * Turns queued input events into one state per frame that the reading calls look up. Feeding calls
 * append events to a process-wide State; the hook that InputSystem puts into the World's Input
 * phase runs BuildFrame, which clears the per-frame edges, applies the queue in order and then
 * moves the smoothed key axes. Mouse buttons, pad buttons and the primary touch all become key
 * codes, so they share the same held, down and up tables. Reads between two input phases see the
 * state last built, not events still queued. Nothing here locks, so feeding and reading belong on
 * one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Size of the tables indexed by key code; the highest KeyCode, JoystickButton19, is 349. A code
// outside 0..511 is dropped when fed and reads as not pressed.
constexpr int kKeyCount = 512;
constexpr float kAxisSpeed = 3.0f;  // key axes move this much per unscaled second in GetAxis

struct KeyEvent {
    int code;
    bool down;
};
struct MoveEvent {
    Vector2 position;
};
struct ScrollEvent {
    Vector2 delta;
};
struct TouchEvent {
    int finger;
    Vector2 position;
    TouchPhase phase;  // Began, Moved or Ended
};
struct AxisEvent {
    std::string name;
    float value;
};
struct TextEvent {
    std::string utf8;
};
using Fed = std::variant<KeyEvent, MoveEvent, ScrollEvent, TouchEvent, AxisEvent, TextEvent>;

struct State {
    // Events in the order they were fed, plus those the last frame put off. Nothing below changes
    // for them until BuildFrame applies them.
    std::vector<Fed> pending;

    // held lasts until a release is applied; down and up are edges that live for one frame. A
    // press and release in the same frame leaves held false with both edges set.
    std::array<bool, kKeyCount> held{}, down{}, up{};
    bool anyDown = false;
    Vector2 mouse, scroll;
    // In landing order. An ended touch stays listed for the frame that reports Ended and is erased
    // at the start of the next.
    std::vector<Touch> touches;
    int primaryFinger = -1;  // the finger that drives mouse button 0
    // Last value fed per axis. It is not cleared between frames, so a stick must be fed 0 when it
    // returns to rest.
    std::map<std::string, float> fedAxes;
    std::map<std::string, float> smoothed;  // key part of GetAxis
    std::vector<std::string> joysticks;
    std::string text;
    // Unknown button names already logged, so a query made every frame warns once.
    std::set<std::string> warnedNames;
};

State& S() {
    // Allocated once and never deleted, so calls made during static destruction still find it.
    static State* s = new State();
    return *s;
}

bool Valid(int code) {
    return code >= 0 && code < kKeyCount;
}

// Indexes without a range check, so pass it KeyCode constants only.
bool HeldK(KeyCode k) {
    return S().held[static_cast<int>(k)];
}

// Opposite keys cancel to 0, and two keys for the same direction add up to 1, not 2. Other axis
// names have no keys and give 0.
float KeyAxis(const std::string& name) {
    float v = 0;
    if (name == "Horizontal") {
        if (HeldK(KeyCode::RightArrow) || HeldK(KeyCode::D)) v += 1;
        if (HeldK(KeyCode::LeftArrow) || HeldK(KeyCode::A)) v -= 1;
    } else if (name == "Vertical") {
        if (HeldK(KeyCode::UpArrow) || HeldK(KeyCode::W)) v += 1;
        if (HeldK(KeyCode::DownArrow) || HeldK(KeyCode::S)) v -= 1;
    }
    return v;
}

// The returned pointer leads into a static table and stays valid; null means the name is unknown,
// and callers answer false.
const std::vector<KeyCode>* ButtonKeys(const std::string& name) {
    static const std::map<std::string, std::vector<KeyCode>> table = {
        {"Submit", {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0}},
        {"Cancel", {KeyCode::Escape, KeyCode::JoystickButton1}},
        {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::JoystickButton0}},
        {"Jump", {KeyCode::Space, KeyCode::JoystickButton3}},
    };
    auto it = table.find(name);
    if (it != table.end()) return &it->second;
    State& s = S();
    if (s.warnedNames.insert(name).second) Debug::LogWarning("Input button " + name + " is not set up");
    return nullptr;
}

void ApplyKey(State& s, int code, bool isDown) {
    if (!Valid(code)) return;
    if (isDown) {
        if (s.held[code]) return;  // auto-repeat makes no new edge
        s.held[code] = true;
        s.down[code] = true;
        s.anyDown = true;
    } else {
        // A release without a press makes no up edge, for example when the state was reset while
        // the key was down.
        if (!s.held[code]) return;
        s.held[code] = false;
        s.up[code] = true;
    }
}

Touch* FindTouch(State& s, int finger) {
    for (auto& t : s.touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

/// Applies one fed event; false when it must wait for the next frame (an end right after a begin).
bool Apply(State& s, const Fed& fed) {
    if (auto* k = std::get_if<KeyEvent>(&fed)) {
        ApplyKey(s, k->code, k->down);
    } else if (auto* m = std::get_if<MoveEvent>(&fed)) {
        s.mouse = m->position;
    } else if (auto* sc = std::get_if<ScrollEvent>(&fed)) {
        s.scroll += sc->delta;
    } else if (auto* t = std::get_if<TouchEvent>(&fed)) {
        Touch* existing = FindTouch(s, t->finger);
        if (t->phase == TouchPhase::Began) {
            if (existing) return true;  // a finger cannot land twice
            s.touches.push_back(Touch{t->finger, t->position, {}, TouchPhase::Began});
            // Only a touch that lands while no finger is primary takes over the mouse. If 7 lands,
            // then 9, and 7 lifts, 9 does not inherit it; the next finger to land does.
            if (s.primaryFinger < 0) {
                s.primaryFinger = t->finger;
                s.mouse = t->position;
                ApplyKey(s, static_cast<int>(KeyCode::Mouse0), true);
            }
        } else {
            // Moves and ends of a finger that is not down, or has already ended this frame, are
            // consumed without effect.
            if (!existing || existing->phase == TouchPhase::Ended) return true;
            // Ending now would overwrite Began before game code saw it. BuildFrame turns Began
            // into Stationary next frame, and then the end goes through.
            if (t->phase == TouchPhase::Ended && existing->phase == TouchPhase::Began) return false;
            // Adds up over several moves in one frame: 10 to 14 to 20 gives 10. A touch that lands
            // and moves in the same frame keeps phase Began but still gets its delta.
            existing->deltaPosition += t->position - existing->position;
            existing->position = t->position;
            if (t->phase == TouchPhase::Ended) {
                existing->phase = TouchPhase::Ended;
            } else if (existing->phase != TouchPhase::Began) {
                existing->phase = TouchPhase::Moved;
            }
            if (t->finger == s.primaryFinger) {
                s.mouse = t->position;
                if (t->phase == TouchPhase::Ended) {
                    ApplyKey(s, static_cast<int>(KeyCode::Mouse0), false);
                    s.primaryFinger = -1;
                }
            }
        }
    } else if (auto* a = std::get_if<AxisEvent>(&fed)) {
        s.fedAxes[a->name] = a->value;
    } else if (auto* tx = std::get_if<TextEvent>(&fed)) {
        s.text += tx->utf8;
    }
    return true;
}

/// Builds this frame's state from what was fed since the last one.
void BuildFrame(float unscaledDelta) {
    State& s = S();
    // Clears only what lives for one frame. Held keys, the mouse position and fed axes carry over.
    s.down.fill(false);
    s.up.fill(false);
    s.anyDown = false;
    s.scroll = {};
    s.text.clear();
    // Touches that ended last frame are gone; the rest stand still unless they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                    s.touches.end());
    // Must come before the events are applied: it starts the deltas from zero and lets a postponed
    // touch end through.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Fed> events;
    events.swap(s.pending);
    // Stops at the first event that must wait instead of skipping it, so everything fed after it
    // waits too and the order holds. Begin, end, key-down gives the begin in this frame and the
    // other two in the next.
    size_t i = 0;
    for (; i < events.size(); ++i)
        if (!Apply(s, events[i])) break;
    // What could not be applied this frame goes first next frame.
    s.pending.insert(s.pending.begin(), events.begin() + static_cast<long>(i), events.end());

    for (const char* name : {"Horizontal", "Vertical"}) {
        float target = KeyAxis(name);
        float& v = s.smoothed[name];
        // At 0.02 s a frame the step is 0.06, so a held key takes 17 frames to reach 1. On a
        // reversal from 0.8 toward -1, the value drops to 0 and moves on to -0.06 in the same
        // frame. min and max stop it from overshooting the target.
        float step = kAxisSpeed * unscaledDelta;
        if (target != 0 && v != 0 && (target > 0) != (v > 0)) v = 0;  // a reversal snaps through zero
        v = v < target ? std::min(v + step, target) : std::max(v - step, target);
    }
}

/// The input phase of one World; made on first use and gone with the World.
class InputSystem {
public:
    explicit InputSystem(World& world) {
        // A new World starts with no keys held and nothing fed.
        State& s = S();
        // Joystick names survive the reset because SetJoysticks stores them without attaching,
        // possibly before this World had an input phase.
        std::vector<std::string> joysticks = s.joysticks;
        s = State{};
        s.joysticks = joysticks;
        world.AddHook(FramePhase::Input,
                      [&world] { BuildFrame(static_cast<float>(world.unscaledDeltaTime())); });
    }
};

void Feed(Fed fed) {
    // Attach has to come first: on the first call in a World it resets the State, which would wipe
    // an event already queued.
    Input::Attach();
    S().pending.push_back(std::move(fed));
}

}  // namespace

// ---- Input ------------------------------------------------------------------------------------------------

void Input::Attach() {
    // System makes the InputSystem once per World, so repeated calls add no second hook and do not
    // reset the state again.
    World::Current().System<InputSystem>();
}

bool Input::GetKey(KeyCode key) {
    return Valid(static_cast<int>(key)) && S().held[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return Valid(static_cast<int>(key)) && S().down[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Valid(static_cast<int>(key)) && S().up[static_cast<int>(key)];
}
// Covers mouse buttons, pad buttons and the primary touch as well, since they are applied as key
// codes.
bool Input::anyKeyDown() {
    return S().anyDown;
}

namespace {
// Maps 0..2 to 323..325 and anything else to -1, which callers must test before using it as an
// index.
int MouseCode(int button) {
    return button >= 0 && button <= 2 ? static_cast<int>(KeyCode::Mouse0) + button : -1;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return MouseCode(button) >= 0 && S().held[MouseCode(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return MouseCode(button) >= 0 && S().down[MouseCode(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return MouseCode(button) >= 0 && S().up[MouseCode(button)];
}
Vector3 Input::mousePosition() {
    return Vector3(S().mouse);
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// A bad index logs an error and yields a default Touch, whose finger 0 and phase Began look like a
// real one; check touchCount first.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return t[static_cast<size_t>(index)];
}

float Input::GetAxisRaw(const std::string& name) {
    State& s = S();
    auto it = s.fedAxes.find(name);
    float fed = it == s.fedAxes.end() ? 0.0f : it->second;
    return Mathf::Clamp(KeyAxis(name) + fed, -1.0f, 1.0f);
}

float Input::GetAxis(const std::string& name) {
    State& s = S();
    auto it = s.fedAxes.find(name);
    float fed = it == s.fedAxes.end() ? 0.0f : it->second;
    // Only the key part is smoothed; a fed value counts in full in the frame that applies it.
    auto sm = s.smoothed.find(name);
    float keys = sm == s.smoothed.end() ? 0.0f : sm->second;
    return Mathf::Clamp(keys + fed, -1.0f, 1.0f);
}

bool Input::GetButton(const std::string& name) {
    const auto* keys = ButtonKeys(name);
    if (!keys) return false;
    return std::any_of(keys->begin(), keys->end(), [](KeyCode k) { return GetKey(k); });
}

// True on the edge of any one key, even if another key of the same button is already held.
// GetButtonUp likewise fires while another is still down.
bool Input::GetButtonDown(const std::string& name) {
    const auto* keys = ButtonKeys(name);
    if (!keys) return false;
    return std::any_of(keys->begin(), keys->end(), [](KeyCode k) { return GetKeyDown(k); });
}

bool Input::GetButtonUp(const std::string& name) {
    const auto* keys = ButtonKeys(name);
    if (!keys) return false;
    return std::any_of(keys->begin(), keys->end(), [](KeyCode k) { return GetKeyUp(k); });
}

std::vector<std::string> Input::GetJoystickNames() {
    return S().joysticks;
}

// The reference is to text that the next input phase clears, so copy it to keep it longer.
const std::string& Input::inputString() {
    return S().text;
}

// The joystick numbers do not follow the enum's order and skip JoystickButton7, so they cannot be
// computed from the enum value. D-pad buttons become arrow keys and thus also drive the key axes.
KeyCode KeyCodeForGamepadButton(GamepadButton button) {
    switch (button) {
        case GamepadButton::A:
            return KeyCode::JoystickButton0;
        case GamepadButton::B:
            return KeyCode::JoystickButton1;
        case GamepadButton::X:
            return KeyCode::JoystickButton2;
        case GamepadButton::Y:
            return KeyCode::JoystickButton3;
        case GamepadButton::LeftShoulder:
            return KeyCode::JoystickButton4;
        case GamepadButton::RightShoulder:
            return KeyCode::JoystickButton5;
        case GamepadButton::Back:
            return KeyCode::JoystickButton6;
        case GamepadButton::LeftStick:
            return KeyCode::JoystickButton8;
        case GamepadButton::RightStick:
            return KeyCode::JoystickButton9;
        case GamepadButton::Guide:
            return KeyCode::JoystickButton10;
        case GamepadButton::Start:
            return KeyCode::JoystickButton11;
        case GamepadButton::DPadUp:
            return KeyCode::UpArrow;
        case GamepadButton::DPadDown:
            return KeyCode::DownArrow;
        case GamepadButton::DPadLeft:
            return KeyCode::LeftArrow;
        case GamepadButton::DPadRight:
            return KeyCode::RightArrow;
    }
    return KeyCode::None;
}

// ---- InputDevice ------------------------------------------------------------------------------------------

void InputDevice::KeyDown(KeyCode key) {
    Feed(KeyEvent{static_cast<int>(key), true});
}
void InputDevice::KeyUp(KeyCode key) {
    Feed(KeyEvent{static_cast<int>(key), false});
}
void InputDevice::MouseMove(Vector2 screenPosition) {
    Feed(MoveEvent{screenPosition});
}
void InputDevice::MouseButton(int button, bool down) {
    if (MouseCode(button) < 0) return;
    Feed(KeyEvent{MouseCode(button), down});
}
void InputDevice::Scroll(Vector2 delta) {
    Feed(ScrollEvent{delta});
}
void InputDevice::TouchBegin(int fingerId, Vector2 position) {
    Feed(TouchEvent{fingerId, position, TouchPhase::Began});
}
void InputDevice::TouchMove(int fingerId, Vector2 position) {
    Feed(TouchEvent{fingerId, position, TouchPhase::Moved});
}
void InputDevice::TouchEnd(int fingerId, Vector2 position) {
    Feed(TouchEvent{fingerId, position, TouchPhase::Ended});
}
void InputDevice::SetAxis(const std::string& name, float value) {
    Feed(AxisEvent{name, value});
}
// Takes effect at once, without the queue and without hooking up the input phase.
void InputDevice::SetJoysticks(std::vector<std::string> names) {
    S().joysticks = std::move(names);
}
void InputDevice::Gamepad(GamepadButton button, bool down) {
    KeyCode code = KeyCodeForGamepadButton(button);
    if (down)
        KeyDown(code);
    else
        KeyUp(code);
}
void InputDevice::Text(const std::string& utf8) {
    Feed(TextEvent{utf8});
}
const std::string& InputDevice::textThisFrame() {
    return S().text;
}

// Also drops queued events and joystick names. The World's hook stays, so its next input phase
// builds from the blank state.
void InputDevice::Reset() {
    S() = State{};
}

}  // namespace engine
