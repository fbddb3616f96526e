#pragma once
// The logical screen the game draws on. In a window it follows the window's drawable size; headless and in
// tests it is settable (default: the 1080 x 1920 portrait reference).

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    /// The part of the screen not covered by notches and rounded corners, in pixels from the bottom left.
    static Rect safeArea();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    /// Restores the defaults (tests).
    static void Reset();
};

}  // namespace engine
