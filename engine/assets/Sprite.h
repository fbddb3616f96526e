#pragma once
// A rectangle of a texture with its pivot, as drawn by images and sprite renderers.

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // in texture pixels, origin at the top left
    Vector2 pivot{0.5f, 0.5f};  // normalised, (0,0) bottom left
    float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit
    /// Nine-slice borders in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    /// Size in world units.
    Vector2 bounds() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    /// A sprite covering a whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100);
};

}  // namespace engine
