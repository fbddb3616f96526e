#pragma once
// How the logical screen (the 1080 x 1920 portrait reference) sits in an output of another size: scaled
// uniformly to fit, centred, with bars on the sides or at top and bottom. The same maths places the picture
// when drawing and maps window pointer positions back to screen coordinates.

#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    int outputWidth = 1080;
    int outputHeight = 1920;
    float scale = 1;    // output pixels per logical pixel
    float offsetX = 0;  // left edge of the picture in output pixels
    float offsetY = 0;  // top edge of the picture in output pixels

    /// Fits a logical size into an output size. Degenerate sizes give scale 1 and no offset.
    static Letterbox Fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight);

    /// A queue point (logical pixels, origin top left) in output pixels.
    Vector2 ToOutput(Vector2 logical) const {
        return {logical.x * scale + offsetX, logical.y * scale + offsetY};
    }
    /// A window point (output pixels, origin top left) on the screen (logical pixels, origin bottom left):
    /// x = (wx - offsetX) / scale, y = logicalHeight - 1 - (wy - offsetY) / scale, so the top row of the
    /// picture is row height - 1 as the input contract says. Points over the bars map outside the screen.
    Vector2 WindowToScreen(Vector2 window) const;
    /// The picture's rectangle in output pixels (origin top left).
    Rect viewport() const { return {offsetX, offsetY, logicalWidth * scale, logicalHeight * scale}; }
};

}  // namespace engine
