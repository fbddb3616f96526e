#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::Solid(int w, int h, uint32_t rgba8) {
    auto t = std::make_shared<Texture2D>();
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < t->rgba.size(); i += 4) {
        t->rgba[i] = static_cast<uint8_t>(rgba8 >> 24);
        t->rgba[i + 1] = static_cast<uint8_t>(rgba8 >> 16);
        t->rgba[i + 2] = static_cast<uint8_t>(rgba8 >> 8);
        t->rgba[i + 3] = static_cast<uint8_t>(rgba8);
    }
    return t;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->rect = Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    s->name = texture->name;
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine
