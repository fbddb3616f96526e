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
    if (text.empty()) return false;
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
    out = static_cast<T>(value);
    return true;
}

/// One "SECONDS@X,Y" entry.
bool ReadTap(std::string_view entry, TapScript::Tap& tap) {
    size_t at = entry.find('@'), comma = entry.find(',');
    if (at == std::string_view::npos || comma == std::string_view::npos || comma < at) return false;
    if (!ReadNumber(entry.substr(0, at), tap.seconds) || !ReadNumber(entry.substr(at + 1, comma - at - 1), tap.x) ||
        !ReadNumber(entry.substr(comma + 1), tap.y))
        return false;
    return tap.seconds >= 0 && tap.seconds <= 3600 && tap.x >= 0 && tap.x <= 1 && tap.y >= 0 && tap.y <= 1;
}
}  // namespace

std::optional<TapScript> TapScript::Parse(std::string_view text, std::string* error) {
    TapScript script;
    std::istringstream in{std::string(text)};
    for (std::string entry; in >> entry;) {
        Tap tap;
        if (!ReadTap(entry, tap)) {
            if (error) *error = "\"" + entry + "\" is not SECONDS@X,Y (seconds 0 to 3600, X and Y 0 to 1)";
            return std::nullopt;
        }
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
    world.sceneLoaded.Add([](engine::Scene scene, engine::LoadSceneMode) {
        engine::Log::Write(engine::LogLevel::Info, "[App] scene " + scene.name);
    });
}

void TapScript::BeforeFrame() {
    if (pressed_) {
        engine::InputDevice::MouseButton(0, false);
        pressed_ = false;
        ++next_;
        return;
    }
    if (next_ >= taps_.size() || engine::Time::realtimeAsDouble() < taps_[next_].seconds) return;
    const Tap& tap = taps_[next_];
    engine::Vector2 at{tap.x * static_cast<float>(engine::Screen::width()),
                       tap.y * static_cast<float>(engine::Screen::height())};
    engine::Log::Write(engine::LogLevel::Info, "[App] tap at " + std::to_string(static_cast<int>(at.x)) + ", " +
                                                   std::to_string(static_cast<int>(at.y)));
    engine::InputDevice::MouseMove(at);
    engine::InputDevice::MouseButton(0, true);
    pressed_ = true;
}

}  // namespace tessel
