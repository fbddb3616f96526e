/*
 * Works out the UI scale from the screen size and writes it to the root canvas on the same object.
 * Apply supplies the screen size and ScaleFor does the arithmetic without changing any state; a
 * disabled scaler leaves the canvas as it was.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // A size of zero or less has no usable logarithm or ratio, so the factor falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Reference 1080x1920 on a 2160x1920 screen gives logW 1 and logH 0; a match of 0.5 then
    // yields 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

void CanvasScaler::Apply() {
    if (!isActiveAndEnabled()) return;
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->scaleFactor = ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::Describe(Reflect<CanvasScaler>& r) {
    r.Base<Behaviour>();
    r.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine
