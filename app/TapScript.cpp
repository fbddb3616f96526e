/*
 * Turns a text of timed taps and drags into a list, then plays the list back as mouse input, one
 * step per call. Parsing refuses entries that go back in time, because playback looks only at the
 * entry under next_ and never searches ahead. BeforeFrame keeps its place in next_ and
 * framesHeld_: it waits for the entry's time, presses, moves if it is a drag, then releases and
 * goes on to the next entry.
 */
#include "app/TapScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace tessel {

namespace {
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    // Without this test an empty text would pass as 0: strtod would read nothing and stop at the
    // end, just where a full read stops.
    if (text.empty()) return false;
    // strtod needs a terminating zero, which a view into a longer entry does not have.
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    // The whole text must be used up, so "0.5x" is refused, and so are "inf" and "nan", which
    // strtod accepts.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
    out = static_cast<T>(value);
    return true;
}

bool OnScreen(float v) {
    return v >= 0 && v <= 1;
}

/// "X,Y" as two fractions of the screen.
bool ReadPoint(std::string_view text, float& x, float& y) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    return ReadNumber(text.substr(0, comma), x) && ReadNumber(text.substr(comma + 1), y) && OnScreen(x) &&
           OnScreen(y);
}

/// One "SECONDS@X,Y" or "SECONDS@X,Y>X2,Y2" entry.
bool ReadTap(std::string_view entry, TapScript::Tap& tap) {
    size_t at = entry.find('@');
    if (at == std::string_view::npos || !ReadNumber(entry.substr(0, at), tap.seconds)) return false;
    if (tap.seconds < 0 || tap.seconds > 3600) return false;
    std::string_view points = entry.substr(at + 1);
    size_t arrow = points.find('>');
    tap.drag = arrow != std::string_view::npos;
    // Without an arrow the position is npos, and substr(0, npos) gives the whole text as the one
    // point.
    if (!ReadPoint(points.substr(0, arrow), tap.x, tap.y)) return false;
    return !tap.drag || ReadPoint(points.substr(arrow + 1), tap.toX, tap.toY);
}

engine::Vector2 ScreenPoint(float x, float y) {
    return {x * static_cast<float>(engine::Screen::width()),
            y * static_cast<float>(engine::Screen::height())};
}

std::string Pixels(engine::Vector2 at) {
    return std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y));
}
}  // namespace

std::optional<TapScript> TapScript::Parse(std::string_view text, std::string* error) {
    TapScript script;
    std::istringstream in{std::string(text)};
    for (std::string entry; in >> entry;) {
        Tap tap;
        if (!ReadTap(entry, tap)) {
            if (error)
                *error = "\"" + entry +
                         "\" is not SECONDS@X,Y or SECONDS@X,Y>X2,Y2 (seconds 0 to 3600, X and Y 0 to 1)";
            return std::nullopt;
        }
        // Equal times are allowed: the second entry is then pressed in a later frame, once the
        // first is released.
        if (!script.taps_.empty() && tap.seconds < script.taps_.back().seconds) {
            if (error) *error = "\"" + entry + "\" comes before the tap in front of it";
            return std::nullopt;
        }
        script.taps_.push_back(tap);
    }
    return script;
}

std::optional<TapScript> TapScript::FromEnvironment(std::string* error) {
    const char* text = std::getenv(kVariable);
    if (!text || !*text) return std::nullopt;
    return Parse(text, error);
}

void TapScript::Attach(engine::World& world) {
    // The handler captures nothing, so it does not depend on this script staying alive.
    world.sceneLoaded.Add([](engine::Scene scene, engine::LoadSceneMode) {
        engine::Log::Write(engine::LogLevel::Info, "[App] scene " + scene.name);
    });
}

void TapScript::BeforeFrame() {
    if (framesHeld_ >= 0) {
        const Tap& held = taps_[next_];
        ++framesHeld_;
        // With kDragMoves at 3, the three calls after the press move to 1/3, 2/3 and 3/3 of the
        // way, and the fourth releases. A plain tap skips this branch and releases on the first
        // call after its press.
        if (held.drag && framesHeld_ <= kDragMoves) {
            float k = static_cast<float>(framesHeld_) / kDragMoves;
            engine::InputDevice::MouseMove(
                ScreenPoint(held.x + (held.toX - held.x) * k, held.y + (held.toY - held.y) * k));
            return;
        }
        engine::InputDevice::MouseButton(0, false);
        framesHeld_ = -1;
        ++next_;
        // Returning here keeps a release and the next press in separate frames, even if the next
        // entry is already due.
        return;
    }
    if (next_ >= taps_.size() || engine::Time::realtimeAsDouble() < taps_[next_].seconds) return;
    const Tap& tap = taps_[next_];
    engine::Vector2 at = ScreenPoint(tap.x, tap.y);
    engine::Log::Write(engine::LogLevel::Info, tap.drag ? "[App] drag from " + Pixels(at) + " to " +
                                                              Pixels(ScreenPoint(tap.toX, tap.toY))
                                                        : "[App] tap at " + Pixels(at));
    engine::InputDevice::MouseMove(at);
    engine::InputDevice::MouseButton(0, true);
    framesHeld_ = 0;
}

}  // namespace tessel
