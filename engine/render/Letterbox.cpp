/*
 * Fits a logical screen centred into an output of another shape and maps window points back to it.
 */
#include "engine/render/Letterbox.h"

namespace engine {

Letterbox Letterbox::Fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight) {
    Letterbox box;
    box.logicalWidth = logicalWidth;
    box.logicalHeight = logicalHeight;
    box.outputWidth = outputWidth;
    box.outputHeight = outputHeight;
    if (logicalWidth <= 0 || logicalHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    float sx = static_cast<float>(outputWidth) / static_cast<float>(logicalWidth);
    float sy = static_cast<float>(outputHeight) / static_cast<float>(logicalHeight);
    // The smaller ratio keeps everything visible: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8,
    // with 240-pixel bars left and right.
    box.scale = std::min(sx, sy);
    box.offsetX = (static_cast<float>(outputWidth) - logicalWidth * box.scale) * 0.5f;
    box.offsetY = (static_cast<float>(outputHeight) - logicalHeight * box.scale) * 0.5f;
    return box;
}

Vector2 Letterbox::WindowToScreen(Vector2 window) const {
    float x = (window.x - offsetX) / scale;
    float yFromTop = (window.y - offsetY) / scale;
    // Flips y so that 0 is the bottom row: with height 600, the top row maps to 599. Points in the
    // bars fall outside the logical area and are not clamped.
    return {x, static_cast<float>(logicalHeight) - 1 - yFromTop};
}

}  // namespace engine
