/*
 * Averages the frame rate over short windows of real time. Start opens the first window, Update
 * counts and closes windows, and OnGUI only reads the last result, so until the first window
 * closes it shows 0.00 in red.
 */
#include "ui/utility/ShowFPS.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"

namespace BrindleUtility {

using namespace engine;

void ShowFPS::Start() {
    style = LabelStyle{};
    lastInterval = Time::realtimeSinceStartup();
    frames = 0;
}

void ShowFPS::Update() {
    ++frames;
    float now = Time::realtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        // Divides by the time really elapsed, not by updateInterval: 7 frames in 0.125 s give 56.
        fps = static_cast<float>(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
    }
}

void ShowFPS::OnGUI() {
    float h = static_cast<float>(Screen::height());
    float a = h / 640.0f;
    style.fontSize = static_cast<int>(a * static_cast<float>(fontSize));
    style.textColor = fps < 30 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    char text[48];
    std::snprintf(text, sizeof text, "fps %.2f", static_cast<double>(fps));
    GUI::Label(Rect{a * 100, h - 100, a * 100, a * 20}, text, style.fontSize, style.textColor);
}

}  // namespace BrindleUtility
