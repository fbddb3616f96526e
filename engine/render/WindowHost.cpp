#include "engine/render/WindowHost.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

bool WindowHost::DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

std::unique_ptr<WindowHost> WindowHost::Open(const Options& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<WindowHost>();
    };
    if (!DisplayNamed()) return fail("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
    // Touches arrive as touches; the input layer drives the pointer from the first finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("cannot start the video system: ") + SDL_GetError());

    std::unique_ptr<WindowHost> host(new WindowHost());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        host->controllersStarted_ = true;
    else
        Log::Write(LogLevel::Warning, std::string("[Window] no game controller support: ") + SDL_GetError());

    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) {
        // Portrait, at most 85% of the display's height, in the screen's proportions.
        SDL_DisplayMode mode;
        int displayH = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 ? mode.h : 1080;
        h = std::max(320, displayH * 85 / 100);
        w = std::max(180, h * Screen::width() / std::max(1, Screen::height()));
    }
    host->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                     h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!host->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
    std::string why;
    host->backend_ = SdlRenderBackend::CreateForWindow(host->window_, options.vsync, &why);
    if (!host->backend_) return fail(why);
    host->pump_.SetPointerMapping(host->PointerMapping());
    host->lastFrame_ = SDL_GetPerformanceCounter();
    return host;
}

WindowHost::~WindowHost() {
    pump_.CloseControllers();
    backend_.reset();  // the renderer goes before its window
    if (window_) SDL_DestroyWindow(window_);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL also lets go of what SDL set up on the side (its session-bus link, hints).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Letterbox WindowHost::PointerMapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::Fit(Screen::width(), Screen::height(), w, h);
}

void WindowHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The size may change between events (a resize); map each event with the size it came with.
        if (e.type == SDL_WINDOWEVENT || e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
            e.type == SDL_FINGERDOWN)
            pump_.SetPointerMapping(PointerMapping());
        pump_.Handle(e);
    }
}

void WindowHost::WaitForNextFrame(double hz) {
    // The game may ask for the screen to stay awake at any time (SDL keeps it awake by default too).
    if (Application::screenKeptAwake() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frame = hz > 0 ? 1.0 / hz : 0;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / freq;
    if (elapsed < frame) {
        Uint32 ms = static_cast<Uint32>((frame - elapsed) * 1000.0);
        if (ms > 0) SDL_Delay(ms);
    }
    lastFrame_ = SDL_GetPerformanceCounter();
}

}  // namespace engine
