#pragma once
// Turns SDL events into engine input and application events, following the contract in
// engine/input/Input.h: keys by the engine's key codes, the mouse in screen pixels (through the letterbox,
// origin bottom left), touches by small finger numbers, game controllers as gamepad buttons and the left
// stick as the "Horizontal"/"Vertical" axes; window close asks the application to quit, focus and
// minimise reach the World. Kept apart from the window so tests can feed it events.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// The engine key code of an SDL key code; KeyCode::None for keys the engine has no code for.
KeyCode KeyCodeFromSdl(int32_t sdlKey);

class SdlEventPump {
public:
    ~SdlEventPump();

    /// Window pixels to screen pixels; the host sets it from the window's size before each pump.
    void SetPointerMapping(const Letterbox& box) { pointer_ = box; }
    const Letterbox& pointerMapping() const { return pointer_; }
    /// Handles one event.
    void Handle(const SDL_Event& event);
    /// Closes the game controllers it opened.
    void CloseControllers();

    /// Stick values inside this part of the range read as 0.
    static constexpr float kStickDeadZone = 0.25f;

private:
    Vector2 ToScreen(float windowX, float windowY) const;
    void Controllers(const SDL_Event& event);
    void PublishJoysticks();

    Letterbox pointer_;
    std::map<int32_t, _SDL_GameController*> controllers_;  // by joystick instance id
    std::map<int64_t, int> fingers_;                       // SDL finger id -> our finger number
    bool minimised_ = false;
};

}  // namespace engine
