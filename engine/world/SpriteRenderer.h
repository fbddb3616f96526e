#pragma once
// SpriteRenderer: draws a sprite at its object, pivot on the object's origin, one sprite pixel being
// 1 / pixelsPerUnit world units. Sliced drawing stretches the sprite to `size` keeping its nine-slice
// borders. Flipping mirrors the picture about the pivot.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/world/Renderer2D.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

template <>
struct EnumNames<SpriteDrawMode> {
    static std::vector<std::pair<long long, std::string>> Get() { return {{0, "Simple"}, {1, "Sliced"}}; }
};

class SpriteRenderer : public Renderer2D {
public:
    std::shared_ptr<Sprite> sprite;  // null draws nothing
    Color color = Color::white();    // tinted into the sprite; tweens fade it by the name "color"
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, for sliced drawing

    static void Describe(Reflect<SpriteRenderer>& r);
    void Draw(const ViewProjection& view, RenderQueue& queue) const override;
};

}  // namespace engine
