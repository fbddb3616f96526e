/*
 * Turns SDL events into calls on InputDevice, the Application and the current World. Handle takes
 * one event at a time, maps window positions through the letterbox in pointer_, and passes
 * controller events on to Controllers. Between events the pump remembers whether the window is
 * minimised, which touch number each finger holds and which controllers are open; these keep pause
 * and resume, touch begin and end, and controller open and close in pairs.
 */
#include "engine/render/SdlEventPump.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Translates an SDL key code by value where the numbering allows it and by table elsewhere. A key
// without a counterpart gives KeyCode::None, which Handle drops.
KeyCode KeyCodeFromSdl(int32_t k) {
    // Printable keys and the control characters share their values (SDL uses the same ASCII numbering).
    if ((k >= 32 && k <= 126) || k == SDLK_BACKSPACE || k == SDLK_TAB || k == SDLK_RETURN ||
        k == SDLK_ESCAPE || k == SDLK_DELETE)
        return static_cast<KeyCode>(k);
    // Needs F1 to F12 to be consecutive in both enums: F3 is two past SDLK_F1, so it becomes
    // KeyCode::F1 + 2.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL numbers the keypad 1 to 9 and then 0, so 0 cannot join this range and has its own case
    // below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return static_cast<KeyCode>(266);
        case SDLK_KP_DIVIDE:
            return static_cast<KeyCode>(267);
        case SDLK_KP_MULTIPLY:
            return static_cast<KeyCode>(268);
        case SDLK_KP_MINUS:
            return static_cast<KeyCode>(269);
        case SDLK_KP_PLUS:
            return static_cast<KeyCode>(270);
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return static_cast<KeyCode>(272);
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        // A remote's keys arrive as the keys the focus navigation reads: Back as Escape, Home as Home and
        // Select as Return.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_AC_HOME:
            return KeyCode::Home;
        case SDLK_SELECT:
            return KeyCode::Return;
        default:
            return KeyCode::None;
    }
}

// Closes the controllers still open, so the pump has to be destroyed before SDL is shut down.
SdlEventPump::~SdlEventPump() {
    CloseControllers();
}

// In a 1920 x 1080 window the portrait screen has scale 0.5625 and offsetX 656.25, so the window's
// centre (960, 540) maps to (540, 959).
Vector2 SdlEventPump::ToScreen(float windowX, float windowY) const {
    return pointer_.WindowToScreen({windowX, windowY});
}

void SdlEventPump::Handle(const SDL_Event& e) {
    // Null when no World exists; focus and pause messages are then dropped, while input still
    // reaches InputDevice.
    World* world = World::HasCurrent() ? &World::Current() : nullptr;
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL also sends SDL_QUIT after the last window is closed, so one click can call
                // Quit twice.
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (world) world->SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (world) world->SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag lets only the first of repeated minimise events send a pause. It is
                    // set even without a World, so it follows the window's real state.
                    if (!minimised_ && world) world->SendApplicationPause(true);
                    minimised_ = true;
                    break;
                // One restore can bring several of these events. The first clears the flag and
                // sends the resume; the others, or a maximise of a window that was not minimised,
                // send nothing.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised_ && world) world->SendApplicationPause(false);
                    minimised_ = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat of a held key is dropped, so one press gives one KeyDown.
            if (e.key.repeat) break;
            KeyCode code = KeyCodeFromSdl(e.key.keysym.sym);
            if (code == KeyCode::None) break;
            if (e.type == SDL_KEYDOWN)
                InputDevice::KeyDown(code);
            else
                InputDevice::KeyUp(code);
            break;
        }
        // Typed characters come apart from key presses, as UTF-8, after layout and input method; a
        // letter key can therefore cause both a KeyDown and a Text.
        case SDL_TEXTINPUT:
            InputDevice::Text(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches
            InputDevice::MouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL counts left, middle, right from 1, while the numbers here are 0 left, 1 right, 2
            // middle. Other buttons get -1 and are ignored.
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            if (button < 0) break;
            // The position goes first, so the press or release happens where this event says even
            // if no motion event came before it.
            InputDevice::MouseMove(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            InputDevice::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped direction means the system has reversed the sign; multiplying by -1
            // restores it. The precise values keep the fractions of smooth scrolling.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputDevice::Scroll(Vector2{e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 over the window.
            Vector2 at = ToScreen(e.tfinger.x * static_cast<float>(pointer_.outputWidth),
                                  e.tfinger.y * static_cast<float>(pointer_.outputHeight));
            // SDL's finger ids can be any 64-bit value, so fingers_ maps them to small touch
            // numbers for as long as the finger is down.
            int64_t sdlFinger = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A second down for a finger already held is ignored, so it keeps its number.
                if (fingers_.count(sdlFinger)) break;
                // The lowest free number, so the first finger down is 0 as on phones.
                int id = 0;
                // With numbers 0 and 2 in use, the search stops at 1.
                auto taken = [&](int n) {
                    for (auto& [k, v] : fingers_)
                        if (v == n) return true;
                    return false;
                };
                while (taken(id)) ++id;
                fingers_[sdlFinger] = id;
                InputDevice::TouchBegin(id, at);
            } else {
                auto it = fingers_.find(sdlFinger);
                // A move or lift whose down was never seen has no number to report.
                if (it == fingers_.end()) break;
                if (e.type == SDL_FINGERMOTION) {
                    InputDevice::TouchMove(it->second, at);
                } else {
                    InputDevice::TouchEnd(it->second, at);
                    // Erased after TouchEnd has read the number, which is then free for the next
                    // finger.
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            Controllers(e);
            break;
        default:
            break;
    }
}

// Opens and closes controllers as they come and go and forwards their buttons and left stick. Open
// handles sit in controllers_ under their instance id, and each change to that map is followed by
// PublishJoysticks.
void SdlEventPump::Controllers(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In an added event `which` is a device index, in a removed event an instance id, so
            // the id has to be read from the opened controller before it can serve as the key.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Write(LogLevel::Warning,
                           std::string("[Input] cannot open a game controller: ") + SDL_GetError());
                break;
            }
            int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (controllers_.count(id)) {
                // SDL counts opens of the same controller, so this close gives back only the extra
                // one and the stored handle stays open.
                SDL_GameControllerClose(pad);  // opened already (added twice at start-up)
                break;
            }
            controllers_[id] = pad;
            PublishJoysticks();
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(e.cdevice.which);
            // A controller that failed to open is not in the map, so its removal changes nothing.
            if (it == controllers_.end()) break;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            PublishJoysticks();
            // An unplugged stick sends no last centring event; without these resets a direction
            // held at that moment would stay on.
            InputDevice::SetAxis("Horizontal", 0);
            InputDevice::SetAxis("Vertical", 0);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The cast needs GamepadButton to follow SDL's button order up to the right of the
            // directional pad; buttons numbered after it are ignored.
            if (e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                InputDevice::Gamepad(static_cast<GamepadButton>(e.cbutton.button),
                                     e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The raw value runs from -32768 to 32767, so full negative lands just below -1 and
            // the clamp below brings it back.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // Values inside the dead zone become 0, and the rest are stretched so that output
            // starts from 0 at its edge and not with a jump. With a zone of 0.2, 0.6 would give
            // (0.6 - 0.2) / 0.8 = 0.5, and -0.6 would give -0.5; copysign keeps the two sides
            // alike.
            v = std::fabs(v) < kStickDeadZone
                    ? 0
                    : Mathf::Clamp((v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone), -1.0f,
                                   1.0f);
            // Only the left stick drives the axes; events from the right stick and the triggers
            // match neither test.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) InputDevice::SetAxis("Horizontal", v);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                InputDevice::SetAxis("Vertical", -v);  // SDL's y runs down
            break;
        }
        default:
            break;
    }
}

// Sends the whole list of names each time, in the order of controllers_, so a name's position can
// shift when a controller comes or goes.
void SdlEventPump::PublishJoysticks() {
    std::vector<std::string> names;
    for (auto& [id, pad] : controllers_) {
        const char* n = SDL_GameControllerName(pad);
        names.push_back(n ? n : "Game controller");
    }
    InputDevice::SetJoysticks(std::move(names));
}

void SdlEventPump::CloseControllers() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    // Tells InputDevice only if something was open. The map is cleared after that, so a second
    // call finds nothing to close.
    if (!controllers_.empty()) InputDevice::SetJoysticks({});
    controllers_.clear();
}

}  // namespace engine
