#pragma once
// The desktop window: starts SDL's video (and game controllers), opens a resizable window titled
// "tessel-match" with an SDL render back end, pumps its events into engine input each frame, and paces
// frames at the display's rate. The Screen stays at the logical reference size; the window only scales it.

#include <memory>
#include <string>

#include "engine/render/SdlEventPump.h"
#include "engine/render/SdlRenderBackend.h"

struct SDL_Window;

namespace engine {

class WindowHost {
public:
    struct Options {
        std::string title = "tessel-match";
        int width = 0;  // 0: a portrait window that fits the display
        int height = 0;
        bool vsync = true;
    };

    /// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayNamed();
    /// Opens the window; null, with the reason in `error`, when there is no display or SDL cannot start.
    static std::unique_ptr<WindowHost> Open(const Options& options, std::string* error = nullptr);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Handles every pending window event (input, close, focus, minimise). Call once before each frame.
    void PumpEvents();
    /// Sleeps what is left of a frame at `hz`, for displays without vsync (and virtual ones).
    void WaitForNextFrame(double hz = 60);
    /// The back end drawing into the window; it must not be used after the host is gone.
    const std::shared_ptr<SdlRenderBackend>& backend() const { return backend_; }
    SDL_Window* window() const { return window_; }
    /// The mapping from window pixels to screen pixels at the window's current size.
    Letterbox PointerMapping() const;

private:
    WindowHost() = default;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<SdlRenderBackend> backend_;
    SdlEventPump pump_;
    uint64_t lastFrame_ = 0;
    bool controllersStarted_ = false;
};

}  // namespace engine
