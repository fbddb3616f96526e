#pragma once
// CanvasScaler: chooses the scale factor of the root canvas on its object. "Scale with screen size" fits a
// reference resolution, blending the width and height ratios in log space by `matchWidthOrHeight` (0 keeps
// the width's ratio, 1 the height's); "constant pixel size" uses `scaleFactor` as it is.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    static void Describe(Reflect<CanvasScaler>& r);

    /// The factor for a screen of the given size.
    float ScaleFor(float screenWidth, float screenHeight) const;
    /// Writes the factor into the Canvas on this object (the canvas update calls it).
    void Apply();

    void OnEnable() override { Apply(); }
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"}};
    }
};

}  // namespace engine
