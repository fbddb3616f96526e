/*
 * Builds SDL mouse, key and text events and pushes them onto SDL's event queue. Pointer positions
 * arrive in logical pixels with rows counted from the bottom, and are flipped and mapped through
 * the letterbox to whole window pixels before they are sent. A press or release is sent as two
 * events, a motion to the point and then the button change.
 */
#include "app/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessel {

namespace {

// A code without a case here becomes SDLK_UNKNOWN, and PushKey still sends an event for it.
SDL_Keycode SdlKey(int keyCode) {
    switch (keyCode) {
        case 273:
            return SDLK_UP;
        case 274:
            return SDLK_DOWN;
        case 275:
            return SDLK_RIGHT;
        case 276:
            return SDLK_LEFT;
        case 13:
            return SDLK_RETURN;
        case 27:
            return SDLK_ESCAPE;
        case 319:
            return SDLK_MENU;
        case 278:
            return SDLK_HOME;
        default:
            return SDLK_UNKNOWN;
    }
}

}  // namespace

namespace {
// The inverse of the pump's window-to-screen mapping: rows counted from the top of the picture.
SDL_Point WindowPoint(const engine::Letterbox& mapping, engine::Vector2 screen) {
    // Rows run from 0 to logicalHeight - 1, hence the - 1: at a height of 1920, row 0 from the
    // bottom becomes 1919 from the top, and row 1919 becomes 0.
    const engine::Vector2 window =
        mapping.ToOutput({screen.x, static_cast<float>(mapping.logicalHeight) - 1 - screen.y});
    return {static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y))};
}

void PushMotion(SDL_Point at, uint32_t buttons) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = at.x;
    move.motion.y = at.y;
    move.motion.state = buttons;
    SDL_PushEvent(&move);
}
}  // namespace

void PushPointerMove(const engine::Letterbox& mapping, engine::Vector2 screen) {
    PushMotion(WindowPoint(mapping, screen), SDL_BUTTON_LMASK);
}

void PushPointer(const engine::Letterbox& mapping, engine::Vector2 screen, bool down) {
    const SDL_Point at = WindowPoint(mapping, screen);
    const int x = at.x, y = at.y;
    PushMotion(at, 0);
    SDL_Event press{};
    press.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    press.button.clicks = 1;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
}

void PushKey(int keyCode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlKey(keyCode);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

void PushText(const std::string& utf8) {
    // A text event holds less than SDL_TEXTINPUTEVENT_TEXT_SIZE bytes: cut between characters.
    constexpr size_t kRoom = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    size_t at = 0;
    while (at < utf8.size()) {
        size_t end = std::min(utf8.size(), at + kRoom);
        // Steps back while the cut would fall on a UTF-8 continuation byte (10xxxxxx). With room
        // for 31 bytes, a two-byte character at bytes 30 and 31 moves the cut from 31 to 30, so
        // the next event starts with that character. Stopping at at + 1 makes each pass take at
        // least one byte, so malformed text cannot loop forever.
        while (end > at + 1 && end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, utf8.data() + at, end - at);
        SDL_PushEvent(&e);
        at = end;
    }
}

}  // namespace tessel
