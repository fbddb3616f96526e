#pragma once
// The optional sidecar of a picture, "<path>.sprite.json": {"pivot": [x, y], "border": [left, bottom, right,
// top], "pixelsPerUnit": n}. When it is there, the sprite of that picture takes its values; a picture
// without one keeps the defaults (centre pivot, no border, 100 pixels per unit).

#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteSettings : public Asset {
public:
    std::optional<Vector2> pivot;
    std::optional<Rect> border;  // x = left, y = bottom, width = right, height = top, in pixels
    std::optional<float> pixelsPerUnit;
};

}  // namespace engine
