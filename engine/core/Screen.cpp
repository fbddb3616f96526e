/*
 * Holds one process-wide set of screen measurements behind static getters and setters.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 320;
    bool safeSet = false;
    Rect safe;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
// Until SetSafeArea is called this follows the current size; afterwards the stored area stays as
// set, even across SetSize, until Reset.
Rect Screen::safeArea() {
    if (S().safeSet) return S().safe;
    return Rect{0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}
void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so callers can divide by either dimension.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetSafeArea(Rect area) {
    S().safeSet = true;
    S().safe = area;
}
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
