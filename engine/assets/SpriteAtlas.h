#pragma once
// A sprite atlas: one texture and named rectangles of it. File "<path>.atlas.json" (see FORMAT.md); the
// texture is the picture at the same path unless the file names another.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    /// Sprites in file order.
    std::vector<std::shared_ptr<Sprite>> sprites;

    /// The sprite of that name (the first, when a name repeats), or null; never logs.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    size_t spriteCount() const { return sprites.size(); }
    /// Rebuilds the name table after `sprites` changed.
    void Index();

private:
    std::map<std::string, size_t> byName_;
};

}  // namespace engine
